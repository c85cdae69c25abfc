// The back key in the running app: on the first screens it opens and closes the quit dialog, over a
// message popup it closes that popup alone, and at an offline table it closes the tips first, then deals on
// from the score sheet and otherwise opens and closes the table's settings.

#include <gtest/gtest.h>

#include <string>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/help/KRMHintsView.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "screens/start/KRMSplashController.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "tests/screens/hints/HintsSupport.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr const char* kQuitQuestion = "Are you sure you want to quit?";
constexpr const char* kNoButton = "NoButtonNormal.png";

// The step after the key gives the app a frame to act on it before the caller looks at the screen.
void pressBack(App& app) {
  app.pressBack();
  app.step();
}

bool quitDialogShown(const App& app) {
  const KRMPopupView* dialog = rootOf().getQuitDialog();
  // A dialog that the root still holds but that has left the scene counts as closed, and so does
  // one whose question is not on screen.
  return dialog && dialog->getParent() && app.shows(kQuitQuestion);
}

TEST(BackKey, OnTheFirstScreensTogglesTheQuitDialog) {
  struct Case {
    const char* name;
    // A function, not a pointer to the screen, because the controllers can be asked for only once
    // the case's own App is running.
    KRMBaseController* (*screen)();
  };
  const Case cases[] = {
      {"splash", [] { return static_cast<KRMBaseController*>(rootOf().getSplashController()); }},
      {"welcome", [] { return static_cast<KRMBaseController*>(rootOf().getLetsPlayController()); }},
      {"sign-up", [] { return static_cast<KRMBaseController*>(rootOf().getSignUpController()); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Each case starts its own app, so no dialog, popup or history is carried from one screen to
    // the next.
    App app(offlineApp());
    KRMBaseController* screen = each.screen();
    if (rootOf().getCurrentController() != screen) rootOf().gotoView(screen);
    app.step();
    pressBack(app);
    EXPECT_TRUE(quitDialogShown(app));
    pressBack(app);
    EXPECT_FALSE(quitDialogShown(app));
    // Besides leaving the screen, the dialog must be forgotten by the root. The third press below
    // then has to bring up a new one.
    EXPECT_EQ(rootOf().getQuitDialog(), nullptr);
    // Opens the dialog once more so that its no button can be tried as the other way to close it.
    pressBack(app);
    app.tap(kNoButton);
    app.step();
    EXPECT_FALSE(quitDialogShown(app)) << "its no button closes it too";
    EXPECT_TRUE(rootOf().getPopupStack().empty());
    EXPECT_EQ(rootOf().getCurrentController(), screen);
  }
}

/// The screens whose own back button steps back: the key does the same.
TEST(BackKey, OnTheOfflineSettingsAndTheAccountFormsStepsBackAScreen) {
  struct Case {
    const char* name;
    KRMBaseController* (*screen)();
  };
  const Case cases[] = {
      {"offline settings",
       [] { return static_cast<KRMBaseController*>(rootOf().getOfflineSettingsController()); }},
      {"login", [] { return static_cast<KRMBaseController*>(rootOf().getLoginController()); }},
      {"e-mail sign-up", [] { return static_cast<KRMBaseController*>(rootOf().getEmailSignUpController()); }},
      {"social sign-up",
       [] { return static_cast<KRMBaseController*>(rootOf().getSocialSignUpController()); }},
      {"avatar", [] { return static_cast<KRMBaseController*>(rootOf().getGenderSelectionController()); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    App app(offlineApp());
    KRMBaseController* splash = rootOf().getSplashController();
    // Records the splash screen in the history before leaving it, which gives the back key
    // somewhere to return to. The history size of 0 checked below shows that the press used up
    // that entry.
    rootOf().historyAndGotoView(each.screen());
    app.step();
    pressBack(app);
    EXPECT_EQ(rootOf().getCurrentController(), splash);
    EXPECT_EQ(rootOf().getHistorySize(), 0u);
    // Stepping back must not also raise the quit question, although the app lands on the splash
    // screen, where a further press would.
    EXPECT_EQ(rootOf().getQuitDialog(), nullptr);
  }
}

/// The help and the settings menu opened on a screen close before the screen steps back.
TEST(BackKey, OnTheOfflineSettingsClosesItsHelpThenItsSettingsMenuFirst) {
  // Three layers are peeled off in turn: the settings menu, then the help, then the screen itself.
  // After each of the first two presses the current controller must be unchanged, which shows that
  // one press does one thing.
  App app(offlineApp());
  KRMBaseController* settingsScreen = rootOf().getOfflineSettingsController();
  rootOf().historyAndGotoView(settingsScreen);
  app.step();
  app.tap("Misc/setting_button.png");
  app.step();
  ASSERT_NE(rootOf().getSettingsPopup(), nullptr);
  ASSERT_TRUE(rootOf().getSettingsPopup()->isVisible());
  pressBack(app);
  // The menu is hidden and stays held by the root, so visibility is the thing to check. The help
  // popup further down is dropped instead, and its getter returns null.
  EXPECT_FALSE(rootOf().getSettingsPopup()->isVisible());
  EXPECT_EQ(rootOf().getCurrentController(), settingsScreen);

  navigate(action::kShowHelpPopup);
  app.step();
  ASSERT_NE(rootOf().getHelpPopup(), nullptr);
  pressBack(app);
  EXPECT_EQ(rootOf().getHelpPopup(), nullptr);
  EXPECT_TRUE(rootOf().getPopupStack().empty());
  EXPECT_EQ(rootOf().getCurrentController(), settingsScreen);
  // With nothing left on top, the same key now leaves the screen for the splash recorded at the
  // start.
  pressBack(app);
  EXPECT_EQ(rootOf().getCurrentController(), rootOf().getSplashController());
}

/// The friends' and the notifications' panels and the Orvek level chooser close one at a time, the topmost
/// first, and the screen under them stays.
TEST(BackKey, ClosesTheTopmostPanelOfFriendsNotificationsAndOrvekFirst) {
  App app(offlineApp());
  KRMBaseController* settingsScreen = rootOf().getOfflineSettingsController();
  rootOf().historyAndGotoView(settingsScreen);
  app.step();
  // Each panel is known by the root's getter for it, which is null while the panel is closed. The
  // order of the array is the order of opening, so the last entry ends up on top.
  struct Panel {
    const char* name;
    void (*open)();
    bool (*isOpen)();
  };
  const Panel panels[] = {
      {"notifications",
       [] {
         navigate(action::kShowInvitations, {{"isInsideGame", "false"}});
       },
       [] { return rootOf().getInvitationPopup() != nullptr; }},
      {"friends at the table", [] { navigate(action::kAddFriendList); },
       [] { return rootOf().getFriendsList() != nullptr; }},
      {"add a friend", [] { navigate(action::kShowFriendsInvitationDialog); },
       [] { return rootOf().getFriendInvitationLayer() != nullptr; }},
      {"own profile", [] { navigate(action::kShowPlayerProfileInformationDialog); },
       [] { return rootOf().getFriendProfilePopup() != nullptr; }},
      {"Orvek levels",
       [] {
         navigate(action::kShowOrvekMenu, {{"level", "3"}});
       },
       [] { return rootOf().getInAppPurchasePopup() != nullptr; }},
  };
  // All five are opened before any is closed. The assertion stops the test if one fails to open,
  // since the closing order would then prove nothing.
  for (const Panel& panel : panels) {
    panel.open();
    app.step();
    ASSERT_TRUE(panel.isOpen()) << panel.name;
  }
  // Walks the array backwards, from the topmost panel down. The first press must close the Orvek
  // levels and leave the other four open, the second must close the profile and leave three.
  for (auto panel = std::rbegin(panels); panel != std::rend(panels); ++panel) {
    pressBack(app);
    EXPECT_FALSE(panel->isOpen()) << panel->name;
    // In a reversed walk the entries after this one were opened earlier, so they lie under it.
    for (auto below = panel + 1; below != std::rend(panels); ++below)
      EXPECT_TRUE(below->isOpen()) << below->name << " closed with " << panel->name;
  }
  EXPECT_TRUE(rootOf().getPopupStack().empty());
  EXPECT_EQ(rootOf().getCurrentController(), settingsScreen);
}

/// Under the message popup a question, over it a closed hint: only the message goes.
TEST(BackKey, ClosesTheMessagePopupOnTopAndNothingElse) {
  App app(offlineApp());
  engine::Ref<KRMPopupView> question = KRMPopupView::create(KRMPopupView::kYesNo, "Below", "a", "b");
  rootOf().addPopup(question.get());
  // Held by a reference of the test's own, so that its parent can still be read after the popup
  // has been removed.
  engine::Ref<KRMPopupView> message =
      KRMPopupView::create(KRMPopupView::kClose, "Message", "removePopupView");
  rootOf().addPopup(message.get());
  // A hint comes up only while hints are on and it has not been seen, so both are stored before
  // asking for one.
  storeHints(true);
  navigate(action::kShowHint, {{"message", "8"}, {"width", "0"}, {"height", "0"}});
  app.step();
  // This touch closes the hint, which hides it but leaves it on the stack above the message. Tip 8
  // leads to no other, so nothing visible covers the message when back is pressed.
  app.tapAt({30, 30});
  app.step();
  KRMHintsView* hint = rootOf().getHintsView();
  ASSERT_NE(hint, nullptr);
  ASSERT_FALSE(hint->isVisible());

  pressBack(app);
  EXPECT_EQ(message->getParent(), nullptr);
  // Order matters in this comparison: the question below, then the hidden hint. The message has
  // gone from between them, so the key must pass over a hidden entry to reach it.
  const std::vector<engine::Ref<engine::Node>> left = {question, engine::Ref<engine::Node>(hint)};
  EXPECT_EQ(rootOf().getPopupStack(), left);
  EXPECT_EQ(rootOf().getQuitDialog(), nullptr);
}

// The table has a settings popup of its own among its direct children, apart from the one the
// root's getter returns. Null when the table has none.
KRMSettingsPopup* tableSettings(const KRMDovrinGameLayer& table) {
  for (const engine::Ref<engine::Node>& child : table.getChildren()) {
    if (auto* popup = dynamic_cast<KRMSettingsPopup*>(child.get())) return popup;
  }
  return nullptr;
}

bool settingsShown(const KRMDovrinGameLayer& table) {
  const KRMSettingsPopup* popup = tableSettings(table);
  // A popup that was never made and one that is hidden both count as closed.
  return popup && popup->isVisible();
}

TEST(BackKey, AtAnOfflineTableDealsOnFromTheSheetElseOpensAndClosesTheSettings) {
  App app(offlineApp());
  storeHints(true);
  navigate(action::kSetupOfflineMode2, {{"score", "31"}, {"displayName", "Me"}, {"gender", "1"}});
  KRMDovrinGameLayer* table = nullptr;
  // Waits for the table to be in the lobby and for the menus' holder to be hidden. The lambda also
  // fills in `table`, so the assertion must hold before the pointer is used.
  ASSERT_TRUE(app.stepUntil([&] {
    table = dynamic_cast<KRMDovrinGameLayer*>(
        rootOf().getLobbyViewPort()->getChildByTag(KRMDovrinUILayer::kTableTag));
    return table && !rootOf().getUIHolder()->isVisible();
  }));
  // Keeps the layer alive for the rest of the test, even if the app were to take it out of the
  // scene.
  const engine::Ref<KRMDovrinGameLayer> keep(table);
  // Counting starts before the first back press, so a deal wrongly asked for by closing a tip or
  // the settings would show in the totals below.
  PostCounter playAgain(notification::kPlayAgain);
  // The welcome tip comes over the table; back closes it and then the one it leads to.
  KRMHintsView* hint = rootOf().getHintsView();
  ASSERT_TRUE(hint && hint->isVisible());
  EXPECT_TRUE(app.saveScreenshot("hint-9-over-the-table"));
  pressBack(app);
  // Asked for again because closing tip 9 brings up tip 5, which need not be the same view.
  hint = rootOf().getHintsView();
  ASSERT_TRUE(hint && hint->isVisible());
  EXPECT_EQ(hint->getIndex(), 5);
  pressBack(app);
  EXPECT_FALSE(hint->isVisible());
  // The press that closed the last tip must not also open the settings.
  EXPECT_FALSE(settingsShown(*table));
  // The table's own tips (bidding, playing) would take the next presses.
  storeHints(false);

  pressBack(app);
  EXPECT_TRUE(settingsShown(*table));
  pressBack(app);
  EXPECT_FALSE(settingsShown(*table));
  // Open, closed, and now open again: the settings have to be up because the score sheet is
  // reached through a button on them.
  pressBack(app);
  ASSERT_TRUE(settingsShown(*table));

  app.tap(*tableSettings(*table)->getScoreSheetButton());
  app.step();
  KRMScoreSheetHolder* sheet = table->getScoreSheetHolder();
  ASSERT_TRUE(sheet->isVisible());
  pressBack(app);
  EXPECT_FALSE(sheet->isVisible());
  // One press does both: it hides the sheet and posts play-again once. The settings must stay
  // closed, so the key did not fall through to its usual job at the table.
  EXPECT_EQ(playAgain.count(), 1);
  EXPECT_FALSE(settingsShown(*table));
  pressBack(app);
  EXPECT_TRUE(settingsShown(*table)) << "a second back opens the settings";
  // Still 1: with the sheet already hidden, back no longer deals on.
  EXPECT_EQ(playAgain.count(), 1);
  EXPECT_EQ(rootOf().getQuitDialog(), nullptr);
}

}  // namespace
}  // namespace dovrin::test
