// The WiFi road's part of the tour, in English and in Arabic, by real touches from the offline settings'
// WiFi tile: the local menu; the list of games nearby while it searches, when it found none and when it
// found one; the instant-play wizard that a listed game opens; the create-game wizard's pages up to its
// location picker; and, at the host's table, the question whether a newcomer may sit down, the chat's
// history, an empty seat's options and the gestures' panel. A game that this process advertises stands for a
// device nearby. `scripts/tour DIR` runs this suite with DOVRIN_SCREENSHOTS=DIR; without it the pictures go
// to the data folder, so that each is still drawn.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "foundation/kit/KRMButton.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "screens/menus/KRMJoinWifiList.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/setup/KRMCreateGameView.h"
#include "screens/setup/KRMJoinGameViewController.h"
#include "screens/setup/KRMOfflineSettingsView.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "services/bridges/KRMWifiPlayBridge.h"
#include "services/lobby/KRMLobby.h"
#include "table/chat/KRMChatHistory.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMPlayerOptions.h"
#include "table/seats/KRMSeatOptionsPopup.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"
#include "tests/support/TouchPlayer.h"
#include "tests/table/support/LoopbackGameService.h"

namespace dovrin::test {
namespace {

/// The WiFi road's pictures follow the table's and come before the online road's.
constexpr int kFirstStep = 31;
/// The host's pictures follow the joiner's.
constexpr int kHostingStep = 37;
/// Long enough for a popup's opening animation to end.
constexpr float kSettleSeconds = 1;
/// Real time within which discovery and the Java side's sockets answer.
constexpr double kRealSeconds = 30;
constexpr const char* kNearbyHost = "Dovrin Game At Nour";
constexpr const char* kChatButton = "Misc/Chat_button.png";
constexpr const char* kGesturesButton = "StoreScene/gestureOpen.png";
/// A seat that nobody took at the host's new table.
constexpr int kEmptySeat = 1;
/// What the host's room server hears from a newcomer named Nour.
constexpr const char* kJoinMessage = "/local#1,200,Nour,1";

class WifiTour : public ::testing::Test {
 protected:
  WifiTour()
      : app_(App::Options{
            .language = language(),
            .settings = {{"dovrin.wifi.address", "127.0.0.1"},
                         {"dovrin.wifi.port", std::to_string(LoopbackGameService::freePort())}}}) {}
  /// The nearby game is advertised no more, so that the next walk finds none at first.
  ~WifiTour() override { KRMWifiPlayBridge::stopServer(); }

  static std::string language() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return name.ends_with("Arabic") ? "ar" : "en";
  }

  /// Saves the screen as the next picture, after letting it settle unless it shows a passing moment.
  void picture(const std::string& name, bool settled = true) {
    if (settled) app_.advance(kSettleSeconds);
    const std::string file = language() + "_" + std::to_string(step_++) + "_" + name;
    EXPECT_TRUE(app_.saveScreenshot(file)) << file;
  }

  /// Frames until `done` holds; false when the real time runs out first, as discovery works in real time.
  bool settle(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRealSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      app_.step();
    }
    return true;
  }

  /// The offline settings' WiFi tile, as a guest who skipped signing up taps it, and the local menu that it
  /// opens.
  KRMMainMenuView& openWifiMenu() {
    KRMDovrinUILayer& root = rootOf();
    navigate(action::kPlayOffline1);
    root.gotoView(root.getOfflineSettingsController());
    app_.step();
    auto* settings = dynamic_cast<KRMOfflineSettingsView*>(root.getCurrentView());
    EXPECT_NE(settings, nullptr);
    if (settings != nullptr) app_.tap(*settings->getWifiButton()->getMenuItem());
    return menu();
  }
  static KRMMainMenuView& menu() {
    auto* view = dynamic_cast<KRMMainMenuView*>(rootOf().getCurrentView());
    EXPECT_NE(view, nullptr) << "the local menu is shown";
    return *view;
  }

  void tapNext(KRMCreateGameView& wizard) {
    ASSERT_TRUE(shownOnScreen(wizard.getNextButton()));
    app_.tap(*wizard.getNextButton()->getMenuItem());
  }

  void walk();
  void host();

  App app_;
  int step_ = kFirstStep;
};

void WifiTour::walk() {
  KRMMainMenuView& wifiMenu = openWifiMenu();
  ASSERT_NE(currentScreen<KRMMainMenuViewController>(), nullptr);
  picture("wifi_menu");

  app_.tap(*wifiMenu.getJoinButton()->getMenuItem());
  ASSERT_TRUE(settle([&] { return wifiMenu.getWifiList() != nullptr; }));
  ASSERT_TRUE(app_.shows(localizedText(TextId::SearchingForDevices)));
  picture("wifi_hosts_searching", /*settled=*/false);
  ASSERT_TRUE(settle([&] { return app_.shows(localizedText(TextId::NoGamesFound)); }));
  picture("wifi_hosts_none");
  KRMWifiPlayBridge::createServer(kNearbyHost);
  ASSERT_TRUE(settle([] {
    return KRMWifiPlayBridge::getDeviceListJSONString(kNearbyHost).find(kNearbyHost) != std::string::npos;
  }));
  app_.tap(localizedText(TextId::Refresh));
  ASSERT_TRUE(settle([&] { return app_.shows(kNearbyHost); })) << "a refresh lists the game nearby";
  picture("wifi_hosts_found");
  app_.tap(kNearbyHost);
  ASSERT_NE(currentScreen<KRMJoinGameViewController>(), nullptr);
  picture("wifi_instant_play");
}

/// The host's wizard page by page, the table it creates, a newcomer's request to sit down at it, and the
/// table's chat history, an empty seat's options and the gestures, each opened by its button.
void WifiTour::host() {
  KRMMainMenuView& wifiMenu = openWifiMenu();
  NavigationLog log;
  app_.tap(*wifiMenu.getCreateButton()->getMenuItem());
  auto* wizard = dynamic_cast<KRMCreateGameView*>(rootOf().getCurrentView());
  ASSERT_NE(wizard, nullptr) << "the create button opens the wizard";
  ASSERT_TRUE(settle([&] { return log.saw(action::kLobbyReady); })) << "the host's server opens";
  picture("wifi_create_options");
  ASSERT_NO_FATAL_FAILURE(tapNext(*wizard));
  picture("wifi_create_sheesha");
  ASSERT_NO_FATAL_FAILURE(tapNext(*wizard));
  picture("wifi_create_location");

  ASSERT_TRUE(shownOnScreen(wizard->getCreateButton()));
  app_.tap(*wizard->getCreateButton()->getMenuItem());
  ASSERT_TRUE(settle([] { return !rootOf().getUIHolder()->isVisible(); })) << "the host's table shows";
  navigate(action::kShowWifiJoinRequestPopup, {{"joinMessage", kJoinMessage}});
  ASSERT_NE(rootOf().getCurrentMessagePopup(), nullptr);
  picture("wifi_join_request");
  app_.tap(localizedImagePath(ImageId::NoButton));
  ASSERT_TRUE(
      app_.stepUntil([&] { return !app_.shows(localizedImagePath(ImageId::NoButton)); }, kSettleSeconds));
  picture("wifi_table");

  app_.tap(kChatButton);
  KRMDovrinGameLayer& scene = *rootOf().getLobby()->getFacade()->getDovrinGame();
  KRMChatHistory* chat = scene.getChatHistory();
  ASSERT_TRUE(shownOnScreen(chat)) << "the chat button opens the chat's history";
  picture("wifi_table_chat_history");
  app_.tap(*chat->getCloseButton()->getMenuItem());
  ASSERT_TRUE(app_.stepUntil([&] { return !shownOnScreen(chat); }, kSettleSeconds));

  KRMPlayerOptions& emptySeat = *scene.getSeatOptions(kEmptySeat);
  app_.tap(*emptySeat.getOptionButton()->getMenuItem());
  ASSERT_NE(emptySeat.getOptionPopUp(), nullptr) << "an empty seat offers its options";
  picture("wifi_table_empty_seat");
  app_.tap(*emptySeat.getOptionPopUp()->getCloseButton()->getMenuItem());
  ASSERT_TRUE(app_.stepUntil([&] { return emptySeat.getOptionPopUp() == nullptr; }, kSettleSeconds));
  app_.tap(kGesturesButton);
  picture("wifi_table_gestures");
}

TEST_F(WifiTour, JoiningInEnglish) { walk(); }
TEST_F(WifiTour, JoiningInArabic) { walk(); }
TEST_F(WifiTour, HostingInEnglish) {
  step_ = kHostingStep;
  host();
}
TEST_F(WifiTour, HostingInArabic) {
  step_ = kHostingStep;
  host();
}

}  // namespace
}  // namespace dovrin::test
