// The root object's screen switching and popup stack, through the running app.

#include <gtest/gtest.h>

#include "foundation/kit/KRMBaseController.h"
#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Actions.h"
#include "platform/engine/scene/Director.h"
#include "screens/friends/KRMFriendsList.h"
#include "screens/help/KRMHowToPlayViewController.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "screens/start/KRMSplashController.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

/// The one screen view on show is the current controller's, active, under the screen tag (which the
/// splash lacks when the app starts).
void expectShown(KRMDovrinUILayer& root, KRMBaseController* controller, bool tagged = true) {
  ASSERT_EQ(root.getCurrentController(), controller);
  KRMBaseView* view = controller->getView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(root.getCurrentView(), view);
  // The tag is looked up only when asked for, but the checks on the view itself hold for the
  // splash too.
  if (tagged) {
    EXPECT_EQ(root.getUIHolder()->getChildByTag(KRMDovrinUILayer::kScreenTag), view);
  }
  EXPECT_TRUE(view->isActive());
  // Each child that is a screen view adds 1. A previous screen left behind in the holder would
  // make it 2, even if the current one were correct.
  int screens = 0;
  for (const engine::Ref<engine::Node>& child : root.getUIHolder()->getChildren()) {
    screens += dynamic_cast<KRMBaseView*>(child.get()) != nullptr;
  }
  EXPECT_EQ(screens, 1);
}

TEST(Switching, HistoryGoesForwardAndBackAndViewsLiveOnlyWhileShown) {
  App app;
  KRMDovrinUILayer& root = rootOf();
  KRMBaseController* splash = root.getSplashController();
  expectShown(root, splash, /*tagged=*/false);
  EXPECT_EQ(root.getHistorySize(), 0u);

  root.historyAndGotoView(root.getLetsPlayController());
  root.historyAndGotoView(root.getOfflineSettingsController());
  expectShown(root, root.getOfflineSettingsController());
  // Leaving a screen drops its view while the controller stays, so getView() is null for both
  // screens that are now only in the history.
  EXPECT_EQ(splash->getView(), nullptr);
  EXPECT_EQ(root.getLetsPlayController()->getView(), nullptr);
  // The history holds the screens behind the current one, here the splash and the let's-play
  // screen; the one on show is not counted.
  EXPECT_EQ(root.getHistorySize(), 2u);

  root.gotoPrevScreen();
  expectShown(root, root.getLetsPlayController());
  // Going back does not keep the screen that was left: its view is gone, just as when going
  // forward.
  EXPECT_EQ(root.getOfflineSettingsController()->getView(), nullptr);
  root.gotoPrevScreen();
  expectShown(root, splash);
  // With nothing behind it, the screen stays.
  root.gotoPrevScreen();
  expectShown(root, splash);
}

TEST(Switching, ReplacingTakesTheLastHistoryPlaceAndTheCurrentScreenIsNotReplaced) {
  App app;
  KRMDovrinUILayer& root = rootOf();
  root.historyAndGotoView(root.getLetsPlayController());
  root.historyAndGotoView(root.getOfflineSettingsController());

  // Kept to show by address that replacing a screen with itself neither rebuilds the view nor
  // touches the history.
  KRMBaseView* shown = root.getCurrentView();
  root.replaceCurrentViewWith(root.getOfflineSettingsController());
  EXPECT_EQ(root.getCurrentView(), shown);
  EXPECT_EQ(root.getHistorySize(), 2u);

  // The history goes from splash and let's-play to the splash alone: the new screen takes over the
  // let's-play place, so one step back lands on the splash.
  root.replaceCurrentViewWith(root.getHowToPlayController());
  expectShown(root, root.getHowToPlayController());
  EXPECT_EQ(root.getHistorySize(), 1u);
  root.gotoPrevScreen();
  expectShown(root, root.getSplashController());
}

TEST(Switching, GoingToTheScreenThatIsShownBuildsItAgain) {
  App app;
  KRMDovrinUILayer& root = rootOf();
  root.historyAndGotoView(root.getOfflineSettingsController());
  KRMBaseView* before = root.getCurrentView();
  // Unlike replacing, this goes through with the switch even for the current screen: the same
  // controller gets a new view and also enters the history, which then holds the splash and the
  // settings.
  root.historyAndGotoView(root.getOfflineSettingsController());
  expectShown(root, root.getOfflineSettingsController());
  EXPECT_NE(root.getCurrentView(), before);
  // Back from the rebuilt screen lands on it once more, still working.
  root.gotoPrevScreen();
  expectShown(root, root.getOfflineSettingsController());
  // The settings were in the history once for the rebuild, so it takes a second step back to reach
  // the splash.
  root.gotoPrevScreen();
  expectShown(root, root.getSplashController());
}

TEST(PopupStack, TheLayerShowsWhileThereIsAPopupAndRemovingResumesTheDirector) {
  App app;
  KRMDovrinUILayer& root = rootOf();
  EXPECT_FALSE(root.getPopupLayer()->isVisible());
  // The test holds its own references, so the popups can still be examined after the root has let
  // go of them.
  engine::Ref<KRMPopupView> first =
      KRMPopupView::create(KRMPopupView::kClose, "first", action::kRemovePopupView);
  engine::Ref<KRMPopupView> second =
      KRMPopupView::create(KRMPopupView::kOk, "second", action::kRemovePopupView);
  root.addPopup(first.get());
  root.addPopup(second.get());
  EXPECT_TRUE(root.getPopupLayer()->isVisible());
  EXPECT_EQ(root.getPopupStack().size(), 2u);

  // Paused by hand to make the resuming visible. It happens although the second popup is still up,
  // so it does not wait for the stack to empty.
  engine::Director::getInstance().pause();
  // The first popup lies beneath the second, so this removes by identity and not from the top. The
  // layer must stay visible for the one that remains.
  root.removePopup(first.get());
  EXPECT_FALSE(engine::Director::getInstance().isPaused());
  ASSERT_EQ(root.getPopupStack().size(), 1u);
  EXPECT_EQ(root.getPopupStack().back().get(), second.get());
  EXPECT_TRUE(root.getPopupLayer()->isVisible());

  root.removeLastPopup();
  EXPECT_TRUE(root.getPopupStack().empty());
  EXPECT_FALSE(root.getPopupLayer()->isVisible());
  // Leaving the stack also means leaving the scene: the popup no longer has a parent.
  EXPECT_EQ(second->getParent(), nullptr);
  root.removeLastPopup();  // nothing left: nothing happens
  EXPECT_FALSE(root.getPopupLayer()->isVisible());
}

TEST(PopupStack, APopupThatRemovedItselfLeavesTheStack) {
  App app;
  KRMDovrinUILayer& root = rootOf();
  engine::Ref<KRMPopupView> left =
      KRMPopupView::create(KRMPopupView::kClose, "gone", action::kRemovePopupView);
  engine::Ref<KRMPopupView> kept =
      KRMPopupView::create(KRMPopupView::kClose, "kept", action::kRemovePopupView);
  // The order puts "left" on top, so that the entry which goes stale is the one that removing the
  // last would otherwise pick.
  root.addPopup(kept.get());
  root.addPopup(left.get());
  // Taken from its parent directly, without telling the root, so the stack still lists it at this
  // point.
  left->removeFromParent(true);

  // The next change of the stack forgets it, and removing "the last" takes the one still shown.
  root.removeLastPopup();
  // One call has emptied a stack of two: the stale entry was dropped and "kept" was then removed
  // as the last.
  EXPECT_TRUE(root.getPopupStack().empty());
  EXPECT_EQ(kept->getParent(), nullptr);
  EXPECT_FALSE(root.getPopupLayer()->isVisible());
}

/// The table over the online main menu takes the friends strip's touches away, and leaving it gives them
/// back; without a network the strip is left as it is.
TEST(MenusOverTheTable, TheOnlineMenusFriendsStripTakesTouchesOnlyWhileTheMenusShow) {
  // Pairs a network setting with whether hiding the menus is expected to switch the strip's
  // touches off.
  struct Case {
    const char* network;
    bool offWhileHidden;
  };
  for (const Case& each : {Case{"on", true}, Case{"off", false}}) {
    SCOPED_TRACE(each.network);
    // The setting is handed over as the app starts, so each case runs an app of its own.
    App app({.settings = {{"dovrin.network", each.network}}});
    KRMDovrinUILayer& root = rootOf();
    // Set before the switch, which builds the view: the friends strip is looked for on the online
    // menu.
    root.getMainMenuController()->setIsLocal(false);
    root.gotoView(root.getMainMenuController());
    auto* menu = dynamic_cast<KRMMainMenuView*>(root.getCurrentView());
    ASSERT_NE(menu, nullptr);
    KRMFriendsList* strip = menu->getFriendsList();
    ASSERT_NE(strip, nullptr);
    // Both cases must begin with touches on, or the "off" case could not show that hiding leaves
    // them alone.
    ASSERT_TRUE(strip->isTouchEnabled());

    root.showUIView(false);
    EXPECT_FALSE(root.getUIHolder()->isVisible());
    // With the network "on" both the strip and its scroll view must read false here; with it "off"
    // both stay true. They are checked separately because each has its own touch switch.
    EXPECT_EQ(strip->isTouchEnabled(), !each.offWhileHidden);
    EXPECT_EQ(strip->getScrollView()->isTouchEnabled(), !each.offWhileHidden);
    root.showUIView(true);
    EXPECT_TRUE(root.getUIHolder()->isVisible());
    // After the menus return both cases end alike, with touches on, whether or not they were taken
    // away.
    EXPECT_TRUE(strip->isTouchEnabled());
    EXPECT_TRUE(strip->getScrollView()->isTouchEnabled());
  }
}

}  // namespace
}  // namespace dovrin::test
