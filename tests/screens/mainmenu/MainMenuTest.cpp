// The main menu, online and local, by real touches: each of its four buttons asks for its step, the local
// menu stays off the network, and the WiFi list is laid over the local menu alone.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/navigation/Actions.h"
#include "foundation/text/LocalizedText.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "tests/screens/mainmenu/WifiListFixture.h"

namespace dovrin::test {
namespace {

class MainMenuTest : public WifiListTest {};

TEST_F(MainMenuTest, EachButtonPostsItsAction) {
  // The join and create buttons wear another picture in local mode, while the offline and shop
  // buttons look the same in both. The action asked for does not depend on the mode.
  struct Case {
    std::string online, local;  // the button's picture in each mode
    std::string_view action;
  };
  const Case kCases[] = {
      {localizedImagePath(ImageId::PlayOnline), "SelectModeScreen/joinWifi.png", action::kGotoJoinGame},
      {localizedImagePath(ImageId::PlayLocal), "SelectModeScreen/hostWifi.png", action::kGotoCreateGame},
      {localizedImagePath(ImageId::PlayOffline), localizedImagePath(ImageId::PlayOffline),
       action::kPlayOffline},
      {localizedImagePath(ImageId::ShopButton), localizedImagePath(ImageId::ShopButton), action::kInAppStore},
  };
  for (const bool local : {true, false}) {
    showMenu(local);
    for (const Case& tapped : kCases) {
      SCOPED_TRACE(std::string(tapped.action) + (local ? " local" : " online"));
      // The log still holds the requests of earlier taps, so a tap is judged by growth of exactly
      // one, and the last entry is then the one it posted.
      const std::size_t before = requests().size();
      app_.tap(local ? tapped.local : tapped.online);
      ASSERT_EQ(requests().size(), before + 1);
      // The whole request is compared, so a further key beside the action fails too.
      EXPECT_EQ(requests().back(), (Request{{"action", std::string(tapped.action)}}));
    }
  }
}

TEST_F(MainMenuTest, TheLocalMenuHoldsTheLocalBarAndTheFourButtonsAlone) {
  KRMMainMenuView& menu = showMenu(/*local=*/true);
  EXPECT_TRUE(menu.getIsLocal());
  ASSERT_NE(menu.getTopInfoView(), nullptr);
  EXPECT_TRUE(menu.getTopInfoView()->isLocal());
  EXPECT_EQ(menu.getContentLayer()->getChildren().size(), 5u) << "the bar and the four buttons";
  EXPECT_TRUE(requests().empty()) << "a local menu asks for nothing when it opens";

  EXPECT_FALSE(showMenu(/*local=*/false).getTopInfoView()->isLocal());
}

TEST_F(MainMenuTest, TheWifiListIsLaidOverTheLocalMenuOnly) {
  KRMMainMenuView& online = showMenu(/*local=*/false);
  online.addWifiList();
  EXPECT_EQ(online.getWifiList(), nullptr);

  KRMMainMenuView& local = showMenu(/*local=*/true);
  local.addWifiList();
  // The weak reference does not keep the list alive. A strong one would hold the replaced list,
  // and the check below that it is gone could not pass.
  const engine::WeakRef<KRMJoinWifiList> first(local.getWifiList());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getParent(), local.getContentLayer());

  local.addWifiList();
  EXPECT_FALSE(first) << "the earlier list is gone";
  EXPECT_NE(local.getWifiList(), nullptr);
  // The bar and the four buttons make five, and one list makes six. Seven would mean that the
  // second list was added beside the first.
  EXPECT_EQ(local.getContentLayer()->getChildren().size(), 6u) << "in place of the earlier one";
}

TEST_F(MainMenuTest, WhileTheListIsShownTheMenuTakesNoTouch) {
  KRMMainMenuView& menu = showMenu(/*local=*/true);
  openList("{}");
  // The taps go to the places of the buttons beneath the list. A local menu posts nothing as it
  // opens, so the log stays empty unless a touch gets through.
  for (KRMButton* button :
       {menu.getJoinButton(), menu.getCreateButton(), menu.getOfflineButton(), menu.getStoreButton()})
    app_.tap(*button->getMenuItem());
  EXPECT_TRUE(requests().empty());
}

}  // namespace
}  // namespace dovrin::test
