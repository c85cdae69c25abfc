// WiFi play from the running app, as far as one device goes: the offline settings' WiFi tile opens the local
// main menu; hosting opens the room server and a listening server on the WiFi port and builds the table;
// leaving it, as guest or member, leaves nothing listening and hosting works again; joining lists a game
// that discovery found and connects to it as a client only; failures that repeat end in a message.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <typeinfo>

#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "rules/room/ELocalRouter.h"
#include "screens/menus/KRMJoinWifiList.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/setup/KRMCreateGameViewController.h"
#include "screens/setup/KRMJoinGameViewController.h"
#include "screens/setup/KRMOfflineSettingsView.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "services/bridges/KRMWifiPlayBridge.h"
#include "services/jni/JavaCall.h"
#include "services/lobby/KRMLobby.h"
#include "services/model/KRMModel.h"
#include "services/socket/KRMEFSocket.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

/// The class of the screen shown, for a failure's message.
std::string shownScreen(KRMDovrinUILayer& root) {
  KRMBaseController* controller = root.getCurrentController();
  return controller != nullptr ? typeid(*controller).name() : "no screen";
}

int freePort();
void setJavaProperty(const std::string& name, const std::string& value);

/// Discovery on the loopback interface, so that this process hears its own advertisement, and a port of
/// this test's own, so that tests run side by side do not meet.
App::Options wifiOptions(int port) {
  return App::Options{
      .settings = {{"dovrin.wifi.address", "127.0.0.1"}, {"dovrin.wifi.port", std::to_string(port)}}};
}

void setJavaProperty(const std::string& name, const std::string& value) {
  jni::JavaStaticMethod("java/lang/System", "setProperty",
                        "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")
      .callString(name, value);
}

/// Frames until `done` holds; false when `seconds` of real time pass first. Discovery and the Java side's
/// sockets work in real time, however fast the frame clock runs.
bool settle(App& app, const std::function<bool()>& done, double seconds = 30) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    app.step();
  }
  return true;
}

/// A socket bound to the loopback address and port, listening or not; -1 when it cannot be made.
int bindLoopback(int port, bool listen) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  (!listen || ::listen(socket, 1) == 0);
  if (ok) return socket;
  ::close(socket);
  return -1;
}

/// A port that nothing uses now, as the system hands one out.
int freePort() {
  const int socket = bindLoopback(0, /*listen=*/false);
  sockaddr_in address{};
  socklen_t size = sizeof address;
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(socket);
  return ntohs(address.sin_port);
}

/// Whether a server listens on the port: the port is taken when it cannot be bound.
bool listening(int port) {
  const int socket = bindLoopback(port, /*listen=*/false);
  if (socket >= 0) ::close(socket);
  return socket < 0;
}

/// The offline settings' WiFi tile, as the player taps it.
void openWifiMenu(App& app) {
  KRMDovrinUILayer& root = rootOf();
  root.gotoView(root.getOfflineSettingsController());
  app.step();
  auto* settings = dynamic_cast<KRMOfflineSettingsView*>(root.getCurrentView());
  ASSERT_NE(settings, nullptr);
  NavigationLog log;
  app.tap(*settings->getWifiButton()->getMenuItem());
  ASSERT_TRUE(log.saw(action::kLocalPlay)) << ::testing::PrintToString(log.actions());
  ASSERT_NE(currentScreen<KRMMainMenuViewController>(), nullptr)
      << shownScreen(root) << ::testing::PrintToString(log.actions());
  EXPECT_TRUE(root.getMainMenuController()->getIsLocal());
  ASSERT_NE(root.getLobby(), nullptr);
  EXPECT_TRUE(root.getLobby()->getGameSettings().isWifi);
  EXPECT_EQ(root.getLobby()->getSocket(), nullptr) << "the menu alone opens no connection";
}

KRMMainMenuView& menuView() {
  auto* menu = dynamic_cast<KRMMainMenuView*>(rootOf().getCurrentView());
  EXPECT_NE(menu, nullptr);
  return *menu;
}

/// Create on the local menu, then the wizard's request: the host's table, seen over the menus.
void hostTable(App& app, int port) {
  KRMDovrinUILayer& root = rootOf();
  NavigationLog log;
  app.tap(*menuView().getCreateButton()->getMenuItem());
  ASSERT_NE(currentScreen<KRMCreateGameViewController>(), nullptr);
  ASSERT_TRUE(settle(app, [&] { return log.saw(action::kLobbyReady); }));
  KRMLobby* lobby = root.getLobby();
  ASSERT_NE(lobby->getSocket(), nullptr);
  EXPECT_TRUE(lobby->getSocket()->IsServer());
  EXPECT_NE(lobby->getRouter(), nullptr);
  EXPECT_TRUE(listening(port));
  EXPECT_FALSE(app.shows(localizedText(TextId::InitiatingLocalGame)));
  navigate(action::kCreateGame, {{"score", "31"},
                                 {"backgroundId", "0"},
                                 {"timer", ""},
                                 {"isPrivate", "0"},
                                 {"friends", "0"},
                                 {"password", "8062"}});
  ASSERT_TRUE(settle(app, [&] { return !root.getUIHolder()->isVisible(); }))
      << ::testing::PrintToString(app.texts());
  EXPECT_NE(root.getLobby()->getFacade(), nullptr);
  EXPECT_TRUE(root.getPopupStack().empty())
      << "no login error, no message: " << ::testing::PrintToString(app.texts());
  EXPECT_NE(currentScreen<KRMMainMenuViewController>(), nullptr) << "the menu waits under the table";
}

TEST(WifiRoad, AGuestOrAMemberHostsLeavesAndHostsAgain) {
  struct Player {
    const char* name;
    bool guest;
    const char* advertised;
  };
  // A guest's model holds the blank name " " until a member's name comes; first, since an advertisement may
  // still be heard after its app has gone.
  const Player players[] = {{" ", true, "Dovrin Game At Guest"},
                            {"", true, "Dovrin Game At Guest"},
                            {"Ali", false, "Dovrin Game At Ali"}};
  for (const Player& player : players) {
    SCOPED_TRACE(player.advertised);
    const int port = freePort();
    App app(wifiOptions(port));
    KRMDovrinUILayer& root = rootOf();
    KRMDovrinUILayer::sharedModel()->getuserModel()->setDisplayName(player.name);
    if (player.guest) navigate(action::kPlayOffline1);
    ASSERT_EQ(root.isGuest(), player.guest);
    openWifiMenu(app);
    hostTable(app, port);
    EXPECT_TRUE(settle(app, [&] {
      return KRMWifiPlayBridge::getDeviceListJSONString("Dovrin Game At").find(player.advertised) !=
             std::string::npos;
    }));

    navigate(action::kQuitGame);
    EXPECT_TRUE(root.getUIHolder()->isVisible());
    ASSERT_NE(currentScreen<KRMMainMenuViewController>(), nullptr) << shownScreen(root);
    ASSERT_NE(root.getLobby(), nullptr);
    EXPECT_TRUE(root.getLobby()->getGameSettings().isWifi);
    EXPECT_EQ(root.getLobby()->getSocket(), nullptr);
    EXPECT_TRUE(settle(
        app, [port] { return !listening(port); }, 5))
        << "the server closes with the table";
    ASSERT_NE(currentScreen<KRMMainMenuViewController>(), nullptr);

    hostTable(app, port);
    navigate(action::kQuitGame);
    EXPECT_TRUE(settle(
        app, [port] { return !listening(port); }, 5));
  }
}

TEST(WifiRoad, TheBackKeyFromTheHostsWizardClosesItsServer) {
  const int port = freePort();
  App app(wifiOptions(port));
  openWifiMenu(app);
  NavigationLog log;
  app.tap(*menuView().getCreateButton()->getMenuItem());
  ASSERT_TRUE(settle(app, [&] { return log.saw(action::kLobbyReady); }));
  ASSERT_TRUE(listening(port));
  app.pressBack();
  app.step();
  EXPECT_NE(currentScreen<KRMMainMenuViewController>(), nullptr);
  EXPECT_TRUE(settle(
      app, [port] { return !listening(port); }, 5));
  EXPECT_EQ(rootOf().getLobby()->getSocket(), nullptr);
  app.pressBack();
  EXPECT_NE(rootOf().getQuitDialog(), nullptr) << "the back key on the menu asks whether to quit";
}

/// A game that this process advertises stands for a device nearby; nobody listens on its port, so the
/// connection attempt is as far as one device goes.
TEST(WifiRoad, AJoinerPicksAGameFromTheListAndConnectsAsAClientOnly) {
  const int port = freePort();
  App app(wifiOptions(port));
  KRMDovrinUILayer& root = rootOf();
  openWifiMenu(app);
  KRMWifiPlayBridge::createServer("Dovrin Game At Nour");
  ASSERT_TRUE(settle(app, [] {
    return KRMWifiPlayBridge::getDeviceListJSONString("Dovrin Game At").find("Nour") != std::string::npos;
  }));
  NavigationLog log;
  app.tap(*menuView().getJoinButton()->getMenuItem());
  EXPECT_TRUE(root.isJoiningWifi());
  EXPECT_EQ(root.getLobby()->getRouter(), nullptr);
  ASSERT_TRUE(settle(app, [&] { return menuView().getWifiList() != nullptr; }))
      << ::testing::PrintToString(app.texts()) << ::testing::PrintToString(log.actions());
  ASSERT_TRUE(settle(app, [&] { return app.shows("Dovrin Game At Nour"); }));
  app.tap("Dovrin Game At Nour");
  ASSERT_TRUE(log.saw(action::kGotoJoinWifiNotif));
  EXPECT_EQ(log.requests().back()->getString("ipaddress"), "127.0.0.1");
  ASSERT_NE(currentScreen<KRMJoinGameViewController>(), nullptr);
  EXPECT_TRUE(root.getJoinGameController()->isLocal());
  KRMLobby* lobby = root.getLobby();
  ASSERT_NE(lobby->getSocket(), nullptr);
  EXPECT_FALSE(lobby->getSocket()->IsServer()) << "a joiner never opens a server";
  EXPECT_EQ(lobby->getRouter(), nullptr);
  EXPECT_FALSE(listening(port));
}

/// On the instant-play screen, seat 0 means that a new table was made for the player, who reads so for two
/// seconds before it is shown; any other seat shows the table at once.
TEST(WifiRoad, ATableMadeForTheJoinerIsShownAfterSayingSo) {
  struct Case {
    const char* seat;
    float wait;
  };
  const Case cases[] = {{"0", 2.0f}, {"2", 0.0f}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.seat);
    App app(wifiOptions(freePort()));
    KRMDovrinUILayer& root = rootOf();
    openWifiMenu(app);
    root.historyAndGotoView(root.getJoinGameController());
    navigate(action::kGameReady, {{"seat", test.seat}});
    if (test.wait > 0) {
      EXPECT_TRUE(app.shows(localizedText(TextId::NoTableFoundCreatingGame)));
      app.advance(test.wait - 0.1f);
      EXPECT_NE(currentScreen<KRMJoinGameViewController>(), nullptr);
      EXPECT_TRUE(root.getUIHolder()->isVisible());
      app.advance(0.2f);
    }
    EXPECT_NE(currentScreen<KRMMainMenuViewController>(), nullptr);
    EXPECT_FALSE(root.getUIHolder()->isVisible());
  }
}

/// The host is asked about a newcomer by name; a record without a name asks nothing, and without a room
/// server neither answer goes anywhere.
TEST(WifiRoad, TheHostIsAskedWhetherANewcomerMaySitDown) {
  struct Case {
    const char* joinMessage;
    const char* question;
  };
  const Case cases[] = {{"/local#1,200,Nour,1", "Allow Nour to Join?"}, {"/local#1,200", nullptr}};
  const int port = freePort();
  App app(wifiOptions(port));
  KRMDovrinUILayer& root = rootOf();
  openWifiMenu(app);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.joinMessage);
    navigate(action::kShowWifiJoinRequestPopup, {{"joinMessage", test.joinMessage}});
    app.step();
    if (test.question == nullptr) {
      EXPECT_EQ(root.getCurrentMessagePopup(), nullptr);
      continue;
    }
    ASSERT_NE(root.getCurrentMessagePopup(), nullptr);
    EXPECT_TRUE(app.shows(test.question)) << ::testing::PrintToString(app.texts());
  }
  root.getLobby()->setRouter(nullptr);
  navigate(action::kRejectWifiPlayer, {{"joinMessage", "/local#1,200,Nour,1"}});
  navigate(action::kAddWifiPlayer, {{"joinMessage", "/local#1,200,Nour,1"}});
  EXPECT_EQ(root.getLobby()->getSocket(), nullptr);
}

/// The port is taken by another program: the host is told once and is not asked again and again.
TEST(WifiRoad, APortThatIsTakenEndsInAMessage) {
  const int port = freePort();
  const int taken = bindLoopback(port, /*listen=*/true);
  ASSERT_GE(taken, 0);
  App app(wifiOptions(port));
  KRMDovrinUILayer& root = rootOf();
  openWifiMenu(app);
  NavigationLog log;
  app.tap(*menuView().getCreateButton()->getMenuItem());
  const std::string disconnected = localizedText(TextId::YouGotDisconnected);
  ASSERT_TRUE(settle(app, [&] { return app.shows(disconnected); })) << ::testing::PrintToString(app.texts());
  EXPECT_NE(currentScreen<KRMMainScreenController>(), nullptr);
  log.clear();
  app.advance(5);
  EXPECT_FALSE(log.saw(action::kLobbyConnecting)) << ::testing::PrintToString(log.actions());
  EXPECT_EQ(root.getPopupStack().size(), 1u);
  ::close(taken);
}

/// The Java side keeps failing: after a few tries the player reads that WiFi is off.
TEST(WifiRoad, AWifiFailureThatKeepsComingEndsInAMessage) {
  const int port = freePort();
  App app(wifiOptions(port));
  KRMDovrinUILayer& root = rootOf();
  openWifiMenu(app);
  root.historyAndGotoView(root.getCreateGameController());
  setJavaProperty("dovrin.wifi", "off");
  root.onWifiError();
  const std::string disabled = localizedText(TextId::WifiDisabled);
  ASSERT_TRUE(settle(app, [&] { return app.shows(disabled); }));
  app.advance(3);
  EXPECT_EQ(root.getPopupStack().size(), 1u);
  EXPECT_EQ(root.getLobby()->getSocket(), nullptr);
  EXPECT_NE(currentScreen<KRMMainMenuViewController>(), nullptr);
  setJavaProperty("dovrin.wifi", "on");
}

}  // namespace
}  // namespace dovrin::test
