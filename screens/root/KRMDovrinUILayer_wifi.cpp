// WiFi play: a local lobby for the menus, hosting (advertising, the room server and the listening server),
// joining a host that discovery found, the host's answer to a join request, and the Java side's reports.
// Nothing here asks the web service: a player without an account plays under the name "Guest".
#include <string>
#include <vector>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "rules/cards/EUtilities.h"
#include "rules/room/ELocalRouter.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/setup/KRMCreateGameViewController.h"
#include "screens/setup/KRMJoinGameViewController.h"
#include "services/bridges/KRMGoogleAnalyticsBridge.h"
#include "services/bridges/KRMWifiPlayBridge.h"
#include "services/lobby/KRMLobby.h"
#include "services/model/KRMModel.h"

namespace dovrin {
namespace {

constexpr char kAdvertisedPrefix[] = "Dovrin Game At ";
constexpr char kGuestName[] = "Guest";
/// The host's own server: an address of this device keeps the room server.
constexpr std::string_view kLoopback = "127.0.0.1";
constexpr char kOnline[] = "1";
/// The lobby of WiFi play is opened with this gender and computer level.
constexpr int kWifiGender = 1;
constexpr int kWifiOrvekLevel = 0;
/// The Java side is asked again after a failure this many times; then the player is told.
constexpr int kWifiRetries = 2;
/// A join record: peer, "200", player name, level; without the name there is nothing to ask.
constexpr std::size_t kJoinNameField = 2;

std::vector<std::string> splitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (std::string::size_type comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(text.substr(start, comma - start));
  fields.push_back(text.substr(start));
  return fields;
}

}  // namespace

struct KRMDovrinUILayer::WifiActions {
  static void localPlay(KRMDovrinUILayer& root, const Request&) {
    KRMGoogleAnalyticsBridge::logEvents("Main Menu play wifi", "button_click");
    root.gotoWifiLobby();
  }
  static void gotoJoinWifiNotif(KRMDovrinUILayer& root, const Request& request) {
    root.gotoJoinWifiLobby(request.text("ipaddress"), request.number("portnumber"));
  }
  static void showWifiJoinRequestPopup(KRMDovrinUILayer& root, const Request& request);
  static void addWifiPlayer(KRMDovrinUILayer& root, const Request& request) {
    if (root.lobby_ && root.lobby_->getRouter()) root.lobby_->sendLocalMessage(request.text("joinMessage"));
  }
  static void rejectWifiPlayer(KRMDovrinUILayer& root, const Request& request) {
    if (root.lobby_ && root.lobby_->getRouter()) {
      const engine::Ref<ELocalRouter> router(root.lobby_->getRouter());
      router->rejectNewPlayer(request.text("joinMessage"));
    }
  }
  static void disconnectWifiClient(KRMDovrinUILayer&, const Request& request) {
    KRMWifiPlayBridge::closeClient(request.text("message"));
  }
  static void wifiHostQuitGame(KRMDovrinUILayer& root, const Request&) {
    root.showMessage(localizedText(TextId::GameDisconnected));
  }

  static constexpr Route kRoutes[] = {
      {action::kLocalPlay, &localPlay},
      {action::kGotoJoinWifiNotif, &gotoJoinWifiNotif},
      {action::kShowWifiJoinRequestPopup, &showWifiJoinRequestPopup},
      {action::kAddWifiPlayer, &addWifiPlayer},
      {action::kRejectWifiPlayer, &rejectWifiPlayer},
      {action::kDisconnectWifiClient, &disconnectWifiClient},
      {action::kWifiHostQuitGame, &wifiHostQuitGame},
  };
};

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::wifiRoutes() { return WifiActions::kRoutes; }

/// The host is asked whether the newcomer may sit down; unanswered, the popup closes on its own.
void KRMDovrinUILayer::WifiActions::showWifiJoinRequestPopup(KRMDovrinUILayer& root, const Request& request) {
  root.removeCurrentViewActivity();
  root.closeMessagePopup();
  const std::string join = request.text("joinMessage");
  const std::vector<std::string> fields = splitFields(join);
  if (fields.size() <= kJoinNameField) return;
  const std::string question = localizedText(TextId::Allow) + " " + fields[kJoinNameField] + " " +
                               localizedText(TextId::ToJoinQuestion);
  root.showPopup(KRMPopupView::kYesNo, question, action::kAddWifiPlayer, action::kRejectWifiPlayer)
      ->setMemberRequest(join);
}

std::string KRMDovrinUILayer::playerName() const {
  // A guest's model holds a blank name, which would leave the plate and the room's greetings without one.
  const std::string& name = model_->getuserModel()->getDisplayName();
  const bool blank = name.find_first_not_of(' ') == std::string::npos;
  return blank ? kGuestName : name;
}

/// The menus in local mode, over a local lobby with its room server.
void KRMDovrinUILayer::gotoWifiLobby() {
  mainMenu_->setIsLocal(true);
  gotoView(mainMenu_.get());
  restartWifiLobby();
}

void KRMDovrinUILayer::restartWifiLobby() {
  KRMWifiPlayBridge::stopWifiPlay();
  if (lobby_ && lobby_->getRouter()) KRMWifiPlayBridge::stopServer();
  dropLobby();
  openLocalLobby();
}

void KRMDovrinUILayer::openLocalLobby() {
  const engine::Ref<KRMLobby> lobby = KRMLobby::create();
  lobby_ = lobby;
  lobby->setModel(model_.get());
  lobby->setupLocalMode();
}

/// Hosting: a fresh room server, then the Java side is asked to get ready; `onWifiReady` goes on.
void KRMDovrinUILayer::gotoCreateWifiLobby() {
  joiningWifi_ = false;
  if (!lobby_) {
    openLocalLobby();
  } else if (!lobby_->getRouter()) {
    lobby_->setupLocalMode();
  }
  KRMWifiPlayBridge::initiateWifiCom(this);
  navigate(action::kLobbyConnecting);
}

/// A joiner is a client of the host and never opens a server, so the room server goes first.
void KRMDovrinUILayer::gotoJoinWifiLobby(const std::string& address, int port) {
  if (!lobby_) openLocalLobby();
  lobby_->setRouter(nullptr);
  historyAndGotoView(joinGame_.get());
  navigate(action::kLobbyConnecting);
  KRMUserModel& member = *model_->getuserModel();
  lobby_->initWithHost(address, port, EUtilities::GetIntVal(member.getMemberID()), playerName(),
                       lobbyViewPort_.get(), guest_, kWifiGender, kWifiOrvekLevel);
  member.setOnlineStatus(kOnline);
  lobby_->connect();
  offlineGame_ = false;
}

void KRMDovrinUILayer::onWifiReady() {
  wifiErrors_ = 0;
  if (joiningWifi_) {
    if (KRMMainMenuView* menu = mainMenu_->getMenuView()) menu->addWifiList();
    joinGame_->setIsLocal(true);
    return;
  }
  KRMWifiPlayBridge::createServer(kAdvertisedPrefix + playerName());
  onServerCreated(std::string(kLoopback), KRMWifiPlayBridge::getGamePort());
}

void KRMDovrinUILayer::onServerCreated(const std::string& address, int port) {
  if (!lobby_) return;
  if (address.compare(0, kLoopback.size(), kLoopback) != 0) lobby_->setRouter(nullptr);
  lobby_->initWithHost(address, port, kWifiHostId, playerName(), lobbyViewPort_.get(), guest_, kWifiGender,
                       kWifiOrvekLevel);
  model_->getuserModel()->setOnlineStatus(kOnline);
  lobby_->connect();
  offlineGame_ = false;
}

/// A failure is retried a few times; one that keeps coming ends the attempt, back on the menu, with a
/// message.
void KRMDovrinUILayer::onWifiError() {
  if (!lobby_) return;
  KRMWifiPlayBridge::stopWifiPlay();
  if (++wifiErrors_ <= kWifiRetries) {
    KRMWifiPlayBridge::initiateWifiCom(this);
    return;
  }
  wifiErrors_ = 0;
  removeCurrentViewActivity();
  closeMessagePopup();
  restartWifiLobby();
  if (current_.get() == createGame_.get() || current_.get() == joinGame_.get()) gotoPrevScreen();
  showMessage(localizedText(TextId::WifiDisabled));
}

void KRMDovrinUILayer::onClientConnected(const std::string& /*peer*/) {}

}  // namespace dovrin
