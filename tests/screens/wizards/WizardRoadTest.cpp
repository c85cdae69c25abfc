// The create-game wizard in the running app, on the WiFi host's road: the offline settings' WiFi tile, the
// local menu's create button, then the wizard's own pages by touch up to the host's table; and the back
// key, which steps from the location page back to the sheesha page and from there off the screen.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "foundation/navigation/Actions.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/setup/KRMCreateGameView.h"
#include "screens/setup/KRMCreateGameViewController.h"
#include "screens/setup/KRMOfflineSettingsView.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "services/lobby/KRMLobby.h"
#include "tests/screens/wizards/WizardFixture.h"
#include "tests/support/App.h"
#include "tests/support/FreePort.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

/// Frames until `done` holds; false when `seconds` of real time pass first: the Java side's sockets and
/// discovery work in real time, however fast the frame clock runs.
bool settle(App& app, const std::function<bool()>& done, double seconds = 30) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    app.step();
  }
  return true;
}

class WizardRoadTest : public ::testing::Test {
 protected:
  WizardRoadTest()
      : app_(App::Options{.settings = {{"dovrin.wifi.address", "127.0.0.1"},
                                       {"dovrin.wifi.port", std::to_string(freeLoopbackPort())}}}) {}

  /// The WiFi tile, then create on the local menu: the host's wizard, once the room is up.
  KRMCreateGameView* openHostWizard() {
    KRMDovrinUILayer& root = rootOf();
    root.gotoView(root.getOfflineSettingsController());
    app_.step();
    auto* settings = dynamic_cast<KRMOfflineSettingsView*>(root.getCurrentView());
    if (settings == nullptr) return nullptr;
    app_.tap(*settings->getWifiButton()->getMenuItem());
    auto* menu = dynamic_cast<KRMMainMenuView*>(root.getCurrentView());
    if (menu == nullptr) return nullptr;
    NavigationLog log;
    app_.tap(*menu->getCreateButton()->getMenuItem());
    if (!settle(app_, [&] { return log.saw(action::kLobbyReady); })) return nullptr;
    return dynamic_cast<KRMCreateGameView*>(root.getCurrentView());
  }

  void tap(KRMButton* button) {
    ASSERT_TRUE(onScreen(button));
    app_.tap(*button->getMenuItem());
    app_.step();
  }

  App app_;
};

TEST_F(WizardRoadTest, TheHostWalksThePagesToItsTable) {
  KRMCreateGameView* wizard = openHostWizard();
  ASSERT_NE(wizard, nullptr) << ::testing::PrintToString(app_.texts());
  EXPECT_TRUE(wizard->isLocal());
  EXPECT_FALSE(onScreen(wizard->getPrivatePicker()));
  tap(wizard->getNextButton());
  tap(wizard->getNextButton());
  ASSERT_TRUE(app_.stepUntil([&] { return onScreen(wizard->getBackgroundSelector()); }, 2));
  NavigationLog log;
  tap(wizard->getCreateButton());
  ASSERT_TRUE(log.saw(action::kCreateGame)) << ::testing::PrintToString(log.actions());
  KRMDovrinUILayer& root = rootOf();
  ASSERT_TRUE(settle(app_, [&] { return !root.getUIHolder()->isVisible(); }))
      << ::testing::PrintToString(app_.texts());
  ASSERT_NE(root.getLobby(), nullptr);
  EXPECT_NE(root.getLobby()->getFacade(), nullptr) << "the host sits at its table";
}

TEST_F(WizardRoadTest, TheBackKeyStepsFromTheLocationPageThenLeaves) {
  KRMCreateGameView* wizard = openHostWizard();
  ASSERT_NE(wizard, nullptr) << ::testing::PrintToString(app_.texts());
  tap(wizard->getNextButton());
  tap(wizard->getNextButton());
  ASSERT_TRUE(wizard->isLocationPage());
  app_.pressBack();
  app_.step();
  EXPECT_TRUE(wizard->isSheeshaPage()) << "back on the location page steps back a page";
  EXPECT_NE(currentScreen<KRMCreateGameViewController>(), nullptr);
  app_.pressBack();
  ASSERT_TRUE(app_.stepUntil([] { return currentScreen<KRMCreateGameViewController>() == nullptr; }, 5))
      << "from the sheesha page the back key leaves the wizard";
  EXPECT_NE(currentScreen<KRMMainMenuViewController>(), nullptr);
}

}  // namespace
}  // namespace dovrin::test
