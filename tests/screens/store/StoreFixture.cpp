#include "tests/screens/store/StoreFixture.h"

#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/platform/Settings.h"
#include "screens/account/KRMLoginController.h"
#include "services/model/KRMModel.h"
#include "services/model/UserModelKeys.h"

namespace dovrin::test {
namespace {

// The ShopType id that the gestures carry here; the boosters keep product's default of 6.
constexpr int kGestureShelf = 7;
constexpr int kGestureUses = 5;

}  // namespace

// The settings are one object for the whole process, so a count, price, balance or level left in
// them would be read by the next test.
StoreTest::~StoreTest() {
  for (int item : KRMStoreViewController::kStockItems) {
    engine::Settings::getInstance().removeKey(setting::ItemCount(item));
    engine::Settings::getInstance().removeKey(setting::ClosetId(item));
    engine::Settings::getInstance().removeKey(setting::Price(item));
  }
  engine::Settings::getInstance().removeKey(setting::kUserCrystals);
  engine::Settings::getInstance().removeKey(setting::kUserOrvekLevel);
}

std::string StoreTest::shelf(const std::string& entries) { return R"({"data":[)" + entries + "]}"; }

std::string StoreTest::product(int id, int price, int quantity, int shelfId) {
  return R"({"Id":)" + std::to_string(id) + R"(,"Name":"Item )" + std::to_string(id) +
         R"(","Description":"A THING","Quantity":)" + std::to_string(quantity) + R"(,"CrystalsPrice":)" +
         std::to_string(price) + R"(,"ShopType":{"Id":)" + std::to_string(shelfId) + "}}";
}

// The balance goes out as JSON text and the level as a number, so a reader of this reply has to
// take both forms.
std::string StoreTest::profile(int crystals, int orvekLevel) {
  return R"({"Id":"12001","ScreenName":"Samir","Crystals":")" + std::to_string(crystals) +
         R"(","GrapeLeaves":"1250","Score":"4300","OrvekLevel":)" + std::to_string(orvekLevel) + "}";
}

std::map<std::string, std::string> StoreTest::fullStore(int crystals, int orvekLevel) {
  std::string sheeshas, gestures;
  // The price is the id less 140, so 168 costs 28 and 183 costs 43, and no two boosters cost the
  // same. The comma goes in front of an entry unless it is the first.
  for (int id : {168, 169, 170, 182, 183}) sheeshas += (sheeshas.empty() ? "" : ",") + product(id, id - 140);
  for (int id : {171, 172, 173, 174, 175, 184, 185})
    gestures += (gestures.empty() ? "" : ",") + product(id, 10, kGestureUses, kGestureShelf);
  // The closet's entries, 12 of product 169 under closet id 91 and 4 of product 171 under 92, are
  // numbers that tests compare with the stored stock and the tiles.
  return {
      {kProfile, profile(crystals, orvekLevel)},
      {kSheeshas, shelf(sheeshas)},
      {kGestures, shelf(gestures)},
      {kLevels, R"({"data":[{"OrvekLevel":1,"MemberId":404,"Name":"Basic Orvek","CrystalsPrice":0},)"
                R"({"OrvekLevel":2,"MemberId":505,"Name":"Genius 1","CrystalsPrice":100},)"
                R"({"OrvekLevel":3,"MemberId":606,"Name":"Genius 2","CrystalsPrice":200},)"
                R"({"OrvekLevel":4,"MemberId":707,"Name":"Genius 3","CrystalsPrice":300},)"
                R"({"OrvekLevel":5,"MemberId":808,"Name":"Genius 4","CrystalsPrice":400}]})"},
      {kCloset,
       R"({"data":{"Items":[{"Id":91,"ProductId":169,"Quantity":12,"Name":"Double Apple",)"
       R"("Description":"3.0x GAME SCORE"},{"Id":92,"ProductId":171,"Quantity":4,"Name":"Face Slap",)"
       R"("Description":"SLAP A PLAYER"}]}})"},
  };
}

KRMStoreView& StoreTest::openStore(const std::string& memberId) {
  engine::Settings::getInstance().setStringForKey(setting::kMemberId, memberId);
  // The settings, the root object and the member's model each hold the id, and they are made to
  // agree before the store opens.
  rootOf().setMemberID(memberId);
  member().setMemberID(memberId);
  member().setDisplayName("Samir");
  navigate(action::kInAppStore);
  app_.step();
  // This method returns a reference, so it can use EXPECT but not ASSERT, which returns without a
  // value.
  EXPECT_NE(currentScreen<KRMStoreViewController>(), nullptr) << "the store is shown";
  // The store's own requests are not enough to wait for: the login controller must have come to
  // rest as well before the balance and level can be relied on.
  EXPECT_TRUE(drainUntil(
      [this] { return store().getRequestsInFlight().empty() && !rootOf().getLoginController()->isBusy(); }));
  app_.step();
  return view();
}

// A failed ASSERT leaves this helper but not the test that called it. For a category whose list is
// already kept, there may be nothing to wait for.
void StoreTest::showCategory(int category) {
  engine::MenuItemSprite* button = view().getCategoryButton(category);
  ASSERT_NE(button, nullptr);
  app_.tap(*button);
  ASSERT_TRUE(drainStore());
  app_.step();
}

bool StoreTest::drainStore() {
  return drainUntil([this] { return store().getRequestsInFlight().empty(); });
}

std::string StoreTest::storedText(const std::string& key) {
  return engine::Settings::getInstance().getStringForKey(key);
}

void StoreTest::tapItem(const engine::Node* item) {
  ASSERT_NE(item, nullptr);
  app_.tap(*item);
}

}  // namespace dovrin::test
