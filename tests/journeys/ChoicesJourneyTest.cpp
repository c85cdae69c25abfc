// The player's choices outlive the app: Arabic chosen on the sign-up screen, the music muted there and the
// sound effects and vibration switched off in the settings menu are all still so after a restart, on the
// screens and in the sound manager, and the game that follows is in Arabic. The settings menu's language
// button builds the screen and the menu anew in the other language, both ways, and the last choice holds.

#include <gtest/gtest.h>

#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Application.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "tests/journeys/Journey.h"

namespace dovrin::test {
namespace {

constexpr const char* kArabicButton = "العربية";
constexpr const char* kSoundOn = "Misc/soundon.png";
constexpr const char* kSoundOff = "Misc/soundoff.png";
constexpr const char* kTopBarSettings = "Misc/setting_button.png";
/// A point of the screen that no control of the settings menu covers.
constexpr engine::Vec2 kOutsideTheMenu{470, 10};

class ChoicesJourney : public testing::Test {
 protected:
  void SetUp() override { Journey::forgetStoredChoices(); }
  void TearDown() override { Journey::forgetStoredChoices(); }
};

bool arabic() { return engine::Application::getCurrentLanguage() == engine::language::kArabic; }

/// Opens the settings menu from the top bar of the screen shown.
KRMSettingsPopup* openSettingsMenu(Journey& journey) {
  journey.app().tap(kTopBarSettings);
  journey.app().step(2);
  return journey.root().getSettingsPopup();
}

TEST_F(ChoicesJourney, ArabicAndTheSoundSettingsSurviveARestart) {
  {
    Journey journey;
    ASSERT_NO_FATAL_FAILURE(journey.startFromSplash());
    ASSERT_FALSE(arabic());
    journey.app().tap(kArabicButton);
    ASSERT_TRUE(journey.app().stepUntil([&] { return journey.app().shows(arabicImagePath(ImageId::Skip)); },
                                        Journey::kStepSeconds))
        << "the sign-up screen was not built in Arabic; on screen: " << journey.onScreen();
    EXPECT_TRUE(arabic());
    EXPECT_TRUE(journey.on<KRMSignUpScreenController>());

    // The sound picture shows what a tap does: off while the music plays, on once it is muted.
    journey.app().tap(kSoundOff);
    EXPECT_TRUE(KRMSoundManager::getInstance()->isMuted());
    EXPECT_TRUE(journey.app().shows(kSoundOn));

    ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
    KRMSettingsPopup* menu = openSettingsMenu(journey);
    ASSERT_NE(menu, nullptr) << "the top bar's settings button opened nothing";
    journey.app().tap(localizedImagePath(ImageId::MainSoundOff));
    journey.app().tap(localizedImagePath(ImageId::VibrationOff));
    EXPECT_TRUE(KRMSoundManager::getInstance()->isEffectsMuted());
    EXPECT_EQ(App::storedSettings().getStringForKey(setting::kVibrator), "0");
    EXPECT_TRUE(journey.app().saveScreenshot("journey_settings_menu_changed"));
  }

  // The restart: a new app on the same device, started in the device's language.
  Journey journey(App::Options{.language = "en"});
  EXPECT_TRUE(arabic()) << "the stored choice of Arabic was not applied";
  ASSERT_NO_FATAL_FAILURE(journey.startFromSplash());
  EXPECT_TRUE(journey.app().shows(arabicImagePath(ImageId::Skip)));
  EXPECT_TRUE(KRMSoundManager::getInstance()->isMuted());
  EXPECT_TRUE(journey.app().shows(kSoundOn)) << "the sign-up screen shows the music playing";
  ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
  KRMSettingsPopup* menu = openSettingsMenu(journey);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(journey.app().shows(localizedImagePath(ImageId::MainSoundOn)));
  EXPECT_FALSE(journey.app().shows(localizedImagePath(ImageId::MainSoundOff)));
  EXPECT_TRUE(journey.app().shows(localizedImagePath(ImageId::MainMusicOn)));
  EXPECT_TRUE(journey.app().shows(localizedImagePath(ImageId::VibrationOn)));
  EXPECT_TRUE(KRMSoundManager::getInstance()->isEffectsMuted());

  journey.app().tapAt(kOutsideTheMenu);
  ASSERT_NO_FATAL_FAILURE(journey.createGame());
  EXPECT_TRUE(journey.playUntil([&] { return journey.app().shows(arabicImagePath(ImageId::PassButton)); },
                                Journey::kMoveSeconds))
      << "the table is not in Arabic; on screen: " << journey.onScreen();
}

TEST_F(ChoicesJourney, TheSettingsMenuSwitchesTheLanguageBothWays) {
  const auto title = [] { return localizedText(TextId::OfflineGameSettings); };
  {
    Journey journey;
    ASSERT_NO_FATAL_FAILURE(journey.startFromSplash());
    ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
    for (const bool toArabic : {true, false}) {
      SCOPED_TRACE(toArabic ? "to Arabic" : "to English");
      ASSERT_NE(openSettingsMenu(journey), nullptr);
      journey.app().tap(localizedImagePath(ImageId::LanguageSwitch));
      journey.app().step(2);
      EXPECT_EQ(arabic(), toArabic);
      EXPECT_TRUE(journey.on<KRMOfflineSettingsViewController>()) << "on screen: " << journey.onScreen();
      EXPECT_TRUE(journey.app().shows(title())) << "the screen was not built anew in the language";
      EXPECT_TRUE(journey.app().shows(localizedImagePath(ImageId::LanguageSwitch)))
          << "the menu was not built anew in the language";
      journey.app().tapAt(kOutsideTheMenu);
    }
  }
  Journey journey;
  EXPECT_FALSE(arabic()) << "the last choice, English, did not hold";
}

}  // namespace
}  // namespace dovrin::test
