// What every page of the two wizards looks like, online and at a WiFi table, in both languages: each page
// is drawn to be looked at, and what it shows stands on the screen, clear of the panels and of each other.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/screens/wizards/WizardFixture.h"

namespace dovrin::test {
namespace {

class WizardLookTest : public WizardTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, bool>> {
 protected:
  // The member's figures are fixed here, before the wizard is shown, so that the pictures have
  // known values to draw.
  WizardLookTest() : WizardTest(std::get<0>(GetParam())) {
    member().setDisplayName("Nadia");
    member().setGrapeLeaves("120");
    member().setCrystals("45");
    member().setScore("900");
    member().setLevel("7");
    member().setProgressTillNextLevel("40");
  }
  bool wifi() const { return std::get<1>(GetParam()); }
  // The page "create_options" at a WiFi table in Arabic gives "wizard_create_options_wifi_ar", so
  // no two parameter sets write the same picture.
  std::string name(const std::string& page) const {
    return "wizard_" + page + (wifi() ? "_wifi_" : "_online_") + std::get<0>(GetParam());
  }
  // Expects the wizard on its first page and leaves it on the location page, with one picture
  // taken on each of the three pages.
  void walk(KRMCreateGameView& view, const std::string& wizard) {
    app_.step();
    EXPECT_TRUE(app_.saveScreenshot(name(wizard + "_options")));
    const engine::Rect screen(0, 0, KRMBaseView::kWidth, KRMBaseView::kHeight);
    // The casts give both pointers one type, which a braced list in a range-for needs.
    for (const engine::Node* shown : {static_cast<const engine::Node*>(view.getGameLengthPicture()),
                                      static_cast<const engine::Node*>(view.getScorePicker())}) {
      // The join wizard hides both at a WiFi table, so there is nothing to measure there.
      if (!onScreen(shown)) continue;
      const engine::Rect box = worldBox(*shown);
      // The intersection equals the box only if no part is cut off: a box from -5 to 50 would come
      // back as 0 to 50 and fail.
      EXPECT_TRUE(screen.intersection(box) == box)
          << "wholly on the screen: " << box.minX() << " " << box.maxX();
    }
    tapNext(view);
    EXPECT_TRUE(app_.saveScreenshot(name(wizard + "_sheesha")));
    tapNext(view);
    // Lets time pass before the last picture, since the location strip may still be moving when
    // its page opens.
    app_.advance(1);
    EXPECT_TRUE(app_.saveScreenshot(name(wizard + "_location")));
  }
};

TEST_P(WizardLookTest, CreateGameIsDrawnToBeLookedAt) {
  KRMCreateGameView& view = showCreate(wifi());
  if (!wifi()) {
    turnWheel(*view.getPrivatePicker(), kOption);
    EXPECT_TRUE(app_.saveScreenshot(name("create_private")));
    const engine::Rect password = worldBox(*view.getPasswordLabel());
    const engine::Rect wheel = worldBox(*view.getPrivatePicker());
    // The y axis points up, so "under" means that the password's top edge lies below the wheel's
    // bottom edge; boxes that touch fail too.
    EXPECT_LT(password.maxY(), wheel.minY()) << "the password stands under the wheels";
    // Turns the wheel on from the private choice, so that walk() does not draw the first page in
    // that state.
    turnWheel(*view.getPrivatePicker(), kOption);
  }
  walk(view, "create");
}
TEST_P(WizardLookTest, InstantPlayIsDrawnToBeLookedAt) { walk(showJoin(wifi()), "join"); }

// Two languages by two tables make four runs of each test: enOnline, enWifi, arOnline and arWifi.
INSTANTIATE_TEST_SUITE_P(LanguagesAndTables, WizardLookTest,
                         ::testing::Combine(::testing::Values("en", "ar"), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Wifi" : "Online");
                         });

}  // namespace
}  // namespace dovrin::test
