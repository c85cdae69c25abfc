// The back key on each screen of the offline road: on the first screens it asks whether to quit, a second
// press or the question's no takes it back, and its yes closes the app; on the offline settings it steps
// back to the sign-up screen; over a hint it only closes the hint; at the table it opens and closes the
// table's settings, and over a hand's score sheet it deals on. Going to the background and back on a screen
// keeps the screen and its music.

#include <gtest/gtest.h>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "screens/start/KRMSplashController.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "tests/journeys/Journey.h"

namespace dovrin::test {
namespace {

class BackKeyJourney : public testing::Test {
 protected:
  void SetUp() override { Journey::forgetStoredChoices(); }
  void TearDown() override { Journey::forgetStoredChoices(); }
};

bool quitAsked(Journey& journey) {
  KRMPopupView* dialog = journey.root().getQuitDialog();
  return dialog != nullptr && shownOnScreen(dialog) &&
         journey.app().shows(localizedText(TextId::ConfirmQuit));
}

/// A first press asks whether to quit, a second takes the question back, and the screen stays.
template <class Screen>
void expectBackTogglesTheQuitQuestion(Journey& journey, const char* screen) {
  SCOPED_TRACE(screen);
  journey.app().pressBack();
  EXPECT_TRUE(quitAsked(journey)) << "on screen: " << journey.onScreen();
  journey.app().pressBack();
  EXPECT_FALSE(quitAsked(journey));
  EXPECT_TRUE(journey.on<Screen>());
}

TEST_F(BackKeyJourney, OnEachScreenOfTheOfflineRoad) {
  Journey journey;
  ASSERT_TRUE(journey.on<KRMSplashController>());
  expectBackTogglesTheQuitQuestion<KRMSplashController>(journey, "splash");
  ASSERT_NO_FATAL_FAILURE(journey.startFromSplash());
  expectBackTogglesTheQuitQuestion<KRMSignUpScreenController>(journey, "sign-up");
  journey.app().pressBack();
  ASSERT_TRUE(quitAsked(journey));
  journey.app().tap(localizedImagePath(ImageId::NoButton));
  EXPECT_FALSE(quitAsked(journey)) << "no keeps the app";

  ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
  journey.app().pressBack();
  EXPECT_TRUE(journey.reach<KRMSignUpScreenController>()) << "back from the offline settings";

  ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
  ASSERT_NO_FATAL_FAILURE(journey.createGame());
  ASSERT_EQ(journey.hintShown(), 9);
  journey.app().pressBack();
  EXPECT_EQ(journey.hintShown(), 5) << "back closes the welcome, which leads to the tricks bar's hint";
  journey.app().pressBack();
  EXPECT_EQ(journey.hintShown(), std::nullopt);
  EXPECT_TRUE(journey.atTable());

  // At the table the key opens the table's settings, and a second press closes them.
  journey.app().pressBack();
  journey.app().step();
  EXPECT_TRUE(journey.atTable()) << "the back key left the table";
  KRMSettingsPopup* settings = journey.findShown<KRMSettingsPopup>(journey.scene());
  EXPECT_NE(settings, nullptr) << "back at the table opened no settings";
  journey.app().pressBack();
  journey.app().step();
  EXPECT_EQ(journey.findShown<KRMSettingsPopup>(journey.scene()), nullptr);
  EXPECT_TRUE(journey.playCards()) << "the game stopped after the back key; on screen: "
                                   << journey.onScreen();

  // Over a hand's score sheet the key deals on, as the sheet's close button does.
  const auto sheetShown = [&] { return shownOnScreen(journey.scene()->getScoreSheetHolder()); };
  ASSERT_TRUE(journey.playUntil(sheetShown)) << "no hand ended; on screen: " << journey.onScreen();
  journey.app().pressBack();
  EXPECT_FALSE(sheetShown());
  EXPECT_TRUE(journey.playCards()) << "no deal after the sheet; on screen: " << journey.onScreen();
}

TEST_F(BackKeyJourney, OnTheWelcomeScreenAfterAFailedLogin) {
  Journey journey;
  // No touch leads here offline: the welcome screen follows a failed login on the splash.
  navigate(action::kLoginError, {{"message", "Login failed"}, {"errorType", "LoginType"}});
  ASSERT_TRUE(journey.reach<KRMLetsPlayScreenController>()) << "on screen: " << journey.onScreen();
  journey.app().tap(localizedImagePath(ImageId::CloseButton));
  EXPECT_EQ(journey.root().getCurrentMessagePopup(), nullptr) << "the failure's message stayed";
  expectBackTogglesTheQuitQuestion<KRMLetsPlayScreenController>(journey, "welcome");
  journey.app().tap(localizedImagePath(ImageId::LetsPlayButton));
  EXPECT_TRUE(journey.reach<KRMSignUpScreenController>());
}

TEST_F(BackKeyJourney, YesToTheQuitQuestionClosesTheApp) {
  {
    Journey journey;
    journey.app().pressBack();
    ASSERT_TRUE(quitAsked(journey));
    journey.app().tap(localizedImagePath(ImageId::YesButton));
    EXPECT_TRUE(
        journey.app().stepUntil([&] { return journey.app().host().isClosing(); }, Journey::kStepSeconds))
        << "the app stayed open";
  }
  // The Java machine outlives the app; the next app of this process starts afresh.
  Journey next;
  next.app().step();
  EXPECT_FALSE(next.app().host().isClosing()) << "a new app closed at once";
}

TEST_F(BackKeyJourney, TheBackgroundKeepsTheScreenAndItsMusic) {
  Journey journey;
  ASSERT_NO_FATAL_FAILURE(journey.startFromSplash());
  KRMSoundManager* sound = KRMSoundManager::getInstance();
  ASSERT_TRUE(journey.app().stepUntil([&] { return sound->isMusicPlaying(); }, Journey::kStepSeconds))
      << "the sign-up screen plays no music";
  journey.app().goToBackground();
  EXPECT_FALSE(sound->isMusicPlaying());
  journey.app().comeToForeground();
  EXPECT_TRUE(sound->isMusicPlaying());
  EXPECT_TRUE(journey.on<KRMSignUpScreenController>());
  ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
}

}  // namespace
}  // namespace dovrin::test
