// The settings menu of the main menus in the running app: its arrangement in both languages, above the
// popups and apart from their stack, and its own buttons: log-out closes it, the language button swaps the
// language and builds the menu again in the new one.

#include <gtest/gtest.h>

#include <string>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "tests/screens/hints/HintsSupport.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr const char* kToArabic = "MainSettings/arabicBtn.png";
constexpr const char* kToEnglish = "MainSettings/englishBtn.png";

// Gives the root's menu as it stands after one frame, or null if none came up, so callers check it
// first. The pointer is not owned and goes stale once the menu is closed or built again.
KRMSettingsPopup* openMenu(App& app) {
  navigate(action::kShowMainMenuSettings);
  app.step();
  return rootOf().getSettingsPopup();
}

bool oneOfPairShown(const KRMSettingsPopup::Pair& pair) {
  // True for exactly one visible picture. Both shown at once fails just as both hidden does.
  return pair.whileOn->isVisible() != pair.whileOff->isVisible();
}

TEST(SettingsMenu, ShowsTheMenusArrangementAboveThePopupsAndApartFromTheirStack) {
  for (const char* language : {"en", "ar"}) {
    SCOPED_TRACE(language);
    App app(offlineApp(language));
    KRMSettingsPopup* menu = openMenu(app);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), rootOf().getAppHolder());
    EXPECT_EQ(menu->getZOrder(), KRMDovrinUILayer::kSettingsPopupZ);
    // The menu shares its class with the table's settings, so these buttons exist here too and
    // must be hidden, not absent.
    for (const KRMButton* tableOnly :
         {menu->getDrawButton(), menu->getRestartDealButton(), menu->getRestartGameButton(),
          menu->getQuitButton(), menu->getScoreSheetButton()}) {
      EXPECT_FALSE(tableOnly->isVisible());
    }
    for (const KRMSettingsPopup::Pair* pair : {&menu->getTableSound(), &menu->getTableMusic()}) {
      // Stricter than the check on the menu's own pairs: neither picture may show, whichever way
      // the switch stands.
      EXPECT_FALSE(pair->whileOn->isVisible() || pair->whileOff->isVisible());
    }
    for (const KRMSettingsPopup::Pair* pair :
         {&menu->getMenuMusic(), &menu->getMenuSound(), &menu->getVibration(), &menu->getHints()}) {
      EXPECT_TRUE(oneOfPairShown(*pair));
    }
    EXPECT_TRUE(menu->getHelpButton()->isVisible());
    const bool english = std::string(language) == "en";
    // The language button offers the other language, so the English menu shows the Arabic picture
    // and the Arabic menu the English one.
    for (const char* picture :
         {english ? "MainSettings/logout.png" : "GameSettings/logout_large_button_ar.png",
          english ? "MainSettings/fbConnect.png" : "MainSettings/fbConnectAr.png",
          english ? "MainSettings/helpAndSupport.png" : "MainSettings/helpAndSupportAr.png",
          english ? kToArabic : kToEnglish}) {
      EXPECT_TRUE(app.shows(picture)) << picture;
    }
    EXPECT_TRUE(app.saveScreenshot(std::string("settings-menu-") + language));
    // Clearing the whole stack must leave the menu attached, which proves that it is not kept
    // there.
    rootOf().removeAllPopups();
    EXPECT_EQ(menu->getParent(), rootOf().getAppHolder()) << "not one of the stack's popups";
  }
}

TEST(SettingsMenu, LogOutClosesTheMenuAndAsksToLogOut) {
  App app(offlineApp());
  KRMSettingsPopup* menu = openMenu(app);
  ASSERT_NE(menu, nullptr);
  // Without this reference the menu could be destroyed on closing, and reading its parent below
  // would touch freed memory.
  const engine::Ref<KRMSettingsPopup> keep(menu);
  // Started after the menu is open, so the log holds only what the tap sets off.
  NavigationLog log;
  app.tap("MainSettings/logout.png");
  EXPECT_TRUE(log.saw(action::kPerformLogout));
  EXPECT_EQ(menu->getParent(), nullptr);
  EXPECT_EQ(rootOf().getSettingsPopup(), nullptr);
}

TEST(SettingsMenu, WithoutNetworkSupportAndConnectSayWhyOverTheMenu) {
  for (const char* button : {"MainSettings/helpAndSupport.png", "MainSettings/fbConnect.png"}) {
    SCOPED_TRACE(button);
    // With the network off, both buttons end in the same message. Each gets an app of its own,
    // because the first tap leaves the menu hidden and a message up.
    App app(offlineApp());
    KRMSettingsPopup* menu = openMenu(app);
    ASSERT_NE(menu, nullptr);
    app.tap(button);
    app.step();
    EXPECT_FALSE(menu->isVisible()) << "the menu would cover the message";
    const KRMPopupView* message = rootOf().getCurrentMessagePopup();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->getTitleLabel()->getString(), localizedText(TextId::CouldNotLogIn));
  }
}

// Goes to Arabic and back in one app, so the second round taps a button on the menu that the first
// round built.
TEST(SettingsMenu, TheLanguageButtonSwapsTheLanguageAndBuildsTheMenuAgain) {
  App app(offlineApp());
  openMenu(app);
  struct Step {
    const char* tap;
    const char* then;
    int stored;
  };
  // The stored language is 1 after the switch to Arabic and 0 after the switch back to English.
  for (const Step& step : {Step{kToArabic, kToEnglish, 1}, Step{kToEnglish, kToArabic, 0}}) {
    SCOPED_TRACE(step.tap);
    // Holding the old menu lets its parent be read after the swap. It also keeps its address in
    // use, so a different pointer below really means a new menu and not the same memory used
    // again.
    const engine::Ref<KRMSettingsPopup> before(rootOf().getSettingsPopup());
    NavigationLog log;
    app.tap(step.tap);
    EXPECT_TRUE(log.saw(action::kLanguageChanged1));
    // The action is posted during the tap itself, while the new menu is looked for only after a
    // frame has run.
    app.step();
    ASSERT_NE(rootOf().getSettingsPopup(), before.get());
    EXPECT_TRUE(app.shows(step.then));
    EXPECT_EQ(before->getParent(), nullptr) << "the old menu is gone";
    EXPECT_EQ(App::storedSettings().getIntegerForKey(setting::kLanguage), step.stored);
    // The flag must be set in both directions, also when the switch returns to the language the
    // app began with.
    EXPECT_TRUE(App::storedSettings().getBoolForKey(setting::kLanguageButton));
  }
  // Later apps of this process start in English again.
  App::storedSettings().setBoolForKey(setting::kLanguageButton, false);
  App::storedSettings().flush();
}

}  // namespace
}  // namespace dovrin::test
