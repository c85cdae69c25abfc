// The store's pictures in the tour (`scripts/tour` runs the suites named for the tour): each category full
// and empty, and the Orvek level chooser, in English and in Arabic.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/navigation/Navigation.h"
#include "tests/screens/store/StoreFixture.h"

namespace dovrin::test {
namespace {

constexpr char kJson[] = "application/json; charset=utf-8";

class StoreTour : public StoreTest {
 protected:
  static constexpr int kFirstPicture = 91;
  static constexpr int kFirstEmptyPicture = 96;
  /// Long enough for a popup's opening animation to end.
  static constexpr float kSettleSeconds = 1;

  StoreTour() : StoreTest(languageOfThisTest()) {}
  static std::string languageOfThisTest() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return name.ends_with("Arabic") ? "ar" : "en";
  }
  void picture(const std::string& name) {
    app_.advance(kSettleSeconds);
    EXPECT_TRUE(app_.saveScreenshot(languageOfThisTest() + "_" + std::to_string(next_++) + "_" + name));
  }
  /// The real service's catalogue, for a member who has bought a booster, a gesture and the first level.
  void walkFull() {
    startService();
    const std::string me = registerMember("Tourist");
    for (const char* item : {"169", "171"}) {
      const auto bought =
          client_->Post("/v0.1/members/" + me + "/cart/1/items?InstantBuy=true&withCrystals=true",
                        std::string(R"({"ProductId":")") + item + R"(","Attributes":""})", kJson);
      ASSERT_TRUE(bought && bought->status == 200) << item;
    }
    const auto upgraded =
        client_->Post("/v0.1/members/" + me + "/orvekUpgrade",
                      R"({"OrvekLevel":"2","Amount":"100","Unit":"Crystals","SourceAppId":"7"})", kJson);
    ASSERT_TRUE(upgraded && upgraded->status == 200);
    openStore(me);
    const std::pair<int, const char*> categories[] = {{KRMStoreView::kSheeshas, "store_sheeshas"},
                                                      {KRMStoreView::kGestures, "store_gestures"},
                                                      {KRMStoreView::kOrvek, "store_orvek"},
                                                      {KRMStoreView::kMyStuff, "store_my_stuff"}};
    for (const auto& [category, name] : categories) {
      showCategory(category);
      ASSERT_FALSE(view().getTiles().empty()) << name;
      picture(name);
    }
    navigate(action::kShowOrvekMenu, {{"level", "3"}});
    picture("orvek_chooser");
  }
  /// Lists that never come right, and a closet with nothing in it.
  void walkEmpty() {
    next_ = kFirstEmptyPicture;
    serve({{kCloset, R"({"data":{"Items":[]}})"}, {kProfile, profile(0, 0)}});
    openStore();
    const std::pair<int, const char*> categories[] = {{KRMStoreView::kSheeshas, "store_sheeshas_empty"},
                                                      {KRMStoreView::kGestures, "store_gestures_empty"},
                                                      {KRMStoreView::kOrvek, "store_orvek_empty"},
                                                      {KRMStoreView::kMyStuff, "store_my_stuff_empty"}};
    for (const auto& [category, name] : categories) {
      showCategory(category);
      EXPECT_TRUE(view().getTiles().empty()) << name;
      EXPECT_FALSE(view().getLoadingLabel()->isVisible()) << name;
      picture(name);
    }
  }

 private:
  int next_ = kFirstPicture;
};

TEST_F(StoreTour, StoreInEnglish) { walkFull(); }
TEST_F(StoreTour, StoreInArabic) { walkFull(); }
TEST_F(StoreTour, EmptyStoreInEnglish) { walkEmpty(); }
TEST_F(StoreTour, EmptyStoreInArabic) { walkEmpty(); }

}  // namespace
}  // namespace dovrin::test
