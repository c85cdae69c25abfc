// The tour: a picture of every screen and popup of the offline road, in English and in Arabic, taken the
// way a person comes to each. `scripts/tour DIR` runs every test of the suite `Tour` with
// DOVRIN_SCREENSHOTS=DIR; without it the pictures go to the data folder, so that each is still drawn.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/kit/KRMBasePopup.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/help/KRMHowToPlayViewController.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "tests/journeys/Journey.h"

namespace dovrin::test {
namespace {

constexpr const char* kTopBarSettings = "Misc/setting_button.png";
constexpr const char* kHowToPlayBack = "BackNormal.png";
/// Long enough for a popup's opening animation to end.
constexpr float kSettleSeconds = 1;
/// A point of the screen that no control of the settings menu covers.
constexpr engine::Vec2 kOutsideTheMenu{470, 10};
/// The pictures' numbers have this many digits, so that they sort in the tour's order.
constexpr std::size_t kNumberWidth = 2;

/// One language's tour, through one app after another, and its pictures, numbered in order.
class Tour {
 public:
  explicit Tour(const std::string& language) : language_(language) {}

  /// A new app, in the tour's language; the one before ends first.
  Journey& start() {
    journey_.reset();
    journey_ = std::make_unique<Journey>(App::Options{.language = language_});
    return *journey_;
  }
  Journey& journey() { return *journey_; }
  App& app() { return journey_->app(); }

  /// Lets the screen settle and saves it as the next picture of the tour.
  void picture(const std::string& name) {
    app().advance(kSettleSeconds);
    const std::string number = std::to_string(++count_);
    const std::string file =
        language_ + "_" + std::string(kNumberWidth - number.size(), '0') + number + "_" + name;
    EXPECT_TRUE(app().saveScreenshot(file)) << file;
  }

 private:
  std::string language_;
  std::unique_ptr<Journey> journey_;
  int count_ = 0;
};

/// The welcome screen, which follows a failed login on the splash, and the failure's message. No touch
/// leads there offline.
void tourTheWelcome(Tour& tour) {
  Journey& journey = tour.start();
  navigate(action::kLoginError,
           {{"message", localizedText(TextId::UnableToConnectOnline)}, {"errorType", "LoginType"}});
  ASSERT_TRUE(journey.reach<KRMLetsPlayScreenController>());
  tour.picture("message_popup");
  tour.app().tap(localizedImagePath(ImageId::CloseButton));
  tour.picture("welcome");
  tour.app().pressBack();
  tour.picture("welcome_quit_dialog");
}

/// From the splash to the offline settings.
void tourTheFirstScreens(Tour& tour) {
  Journey& journey = tour.start();
  App& app = tour.app();
  tour.picture("splash");
  app.pressBack();
  tour.picture("splash_quit_dialog");
  app.pressBack();
  ASSERT_NO_FATAL_FAILURE(journey.startFromSplash());
  tour.picture("signup");
  ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
  tour.picture("offline_settings");
}

/// The settings menu from the top bar, its help popup, and the how-to-play screen.
void tourTheMenus(Tour& tour) {
  Journey& journey = tour.journey();
  App& app = tour.app();
  app.tap(kTopBarSettings);
  ASSERT_NE(journey.root().getSettingsPopup(), nullptr);
  tour.picture("settings_menu");
  app.tap(localizedImagePath(ImageId::HowToPlayButton));
  ASSERT_NE(journey.root().getHelpPopup(), nullptr) << "the menu's help button opened nothing";
  tour.picture("help_popup");
  app.tap(KRMBasePopup::kCloseButton);
  app.tapAt(kOutsideTheMenu);

  // No menu of the offline road leads to the how-to-play screen yet.
  navigate(action::kHowToPlay);
  ASSERT_TRUE(journey.reach<KRMHowToPlayViewController>());
  tour.picture("how_to_play");
  app.tap(kHowToPlayBack);
  ASSERT_TRUE(journey.reach<KRMOfflineSettingsViewController>());
}

/// A game to 21: its hints, the table's settings and quit question, a hand's score sheet and game over.
void tourTheTable(Tour& tour) {
  Journey& journey = tour.journey();
  App& app = tour.app();
  ASSERT_NO_FATAL_FAILURE(journey.chooseScore("21"));
  ASSERT_NO_FATAL_FAILURE(journey.createGame());
  for (const int hint : {9, 5}) {
    ASSERT_EQ(journey.hintShown(), hint);
    tour.picture("table_hint_" + std::to_string(hint));
    journey.closeHint();
  }
  ASSERT_TRUE(journey.playUntil([&] { return journey.hintShown().has_value(); }));
  tour.picture("table_hint_" + std::to_string(*journey.hintShown()));
  journey.closeHint();
  tour.picture("table");

  ASSERT_NE(journey.openTableSettings(), nullptr);
  tour.picture("table_settings");
  app.tap(localizedImagePath(ImageId::QuitGameButton));
  tour.picture("table_quit_question");
  app.tap(localizedImagePath(ImageId::NoButton));

  ASSERT_TRUE(journey.playUntil([&] { return shownOnScreen(journey.scene()->getScoreSheetHolder()); }));
  tour.picture("table_score_sheet");
  ASSERT_NO_FATAL_FAILURE(journey.playToGameOver());
  tour.picture("table_game_over");
}

void tour(const std::string& language) {
  Journey::forgetStoredChoices();
  Tour tour(language);
  ASSERT_NO_FATAL_FAILURE(tourTheWelcome(tour));
  ASSERT_NO_FATAL_FAILURE(tourTheFirstScreens(tour));
  ASSERT_NO_FATAL_FAILURE(tourTheMenus(tour));
  ASSERT_NO_FATAL_FAILURE(tourTheTable(tour));
  Journey::forgetStoredChoices();
}

TEST(Tour, OfflineRoadInEnglish) { tour("en"); }

TEST(Tour, OfflineRoadInArabic) { tour("ar"); }

}  // namespace
}  // namespace dovrin::test
