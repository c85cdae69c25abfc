// The lobby and the game: opening the create-game and instant-play steps, asking the lobby for a table,
// showing the table the lobby built and leaving it, offline games, and the state of the connection to the
// game service. A request that needs the online lobby opens it when there is none, waits until it has
// connected, and without a network or an account is answered with a message or the sign-up screen.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextPattern.h"
#include "platform/engine/base/Dictionary.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/setup/KRMCreateGameViewController.h"
#include "screens/setup/KRMJoinGameViewController.h"
#include "services/bridges/ChartBoostBridge.h"
#include "services/bridges/KRMNetworkConnectionBridge.h"
#include "services/bridges/KRMWifiPlayBridge.h"
#include "services/lobby/KRMLobby.h"
#include "services/model/KRMModel.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreSheetHolder.h"

namespace dovrin {
namespace {

constexpr const char* kWifiDisabledText = "Wifi Disabled";
constexpr const char* kJoinedGameText = "Joined the Game";
/// The game service's lobby is opened with this gender; the member's own is the profile's.
constexpr float kQuitDelay = 0.5f;
constexpr const char* kQuitKey = "quitGameCall";
constexpr int kCreateGameHint = 8;
constexpr int kOfflineGameHint = 9;
/// A table that instant play had to create is shown after the player has read why.
constexpr float kNewTableDelay = 2.0f;
constexpr const char* kShowGameKey = "showGame";
constexpr const char* kCreatorSeat = "0";

bool network() { return KRMNetworkConnectionBridge::isNetworkConnected(); }
std::string text(TextId id) { return localizedText(id); }

/// Numbers come as decimal text; anything else reads as 0.
int toInt(const std::string& number) {
  int value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

}  // namespace

struct KRMDovrinUILayer::LobbyActions {
  static void gotoCreateGame(KRMDovrinUILayer& root, const Request& request);
  static void gotoJoinGame(KRMDovrinUILayer& root, const Request& request);
  static void createGame(KRMDovrinUILayer& root, const Request& request);
  static void createGameNA(KRMDovrinUILayer& root, const Request& request);
  static void lowerLevelSelected(KRMDovrinUILayer& root, const Request& request);
  static void instantPlay(KRMDovrinUILayer& root, const Request& request);
  static void gameReady(KRMDovrinUILayer& root, const Request& request);
  static void lobbyConnecting(KRMDovrinUILayer& root, const Request& request);
  static void lobbyReady(KRMDovrinUILayer& root, const Request& request);
  static void lobbyDisconnection(KRMDovrinUILayer& root, const Request& request);
  static void lobbyReconnect(KRMDovrinUILayer& root, const Request& request);
  static void offlineMode(KRMDovrinUILayer& root, const Request& request);
  static void showRejected(KRMDovrinUILayer& root, const Request& request);
  static void gameCreationError(KRMDovrinUILayer& root, const Request& request);
  static void joinedGame(KRMDovrinUILayer& root, const Request& request);
  static void quitGameWithMessage(KRMDovrinUILayer& root, const Request& request);
  static void scheduleQuitGame(KRMDovrinUILayer& root, const Request& request);
  static void quitGame(KRMDovrinUILayer& root, const Request& request);
  static void setupOfflineMode2(KRMDovrinUILayer& root, const Request& request);
  static void setupOfflineMode(KRMDovrinUILayer& root, const Request& request);
  static void back(KRMDovrinUILayer& root, const Request& request);
  static void hideScoreSheet(KRMDovrinUILayer& root, const Request& request);
  static void unmuted(KRMDovrinUILayer& root, const Request& request);

  /// The current table's settings; those of no game while there is no lobby.
  static GameSettings settings(const KRMDovrinUILayer& root);
  static bool hasAccount(const KRMDovrinUILayer& root);
  /// A new online lobby for the signed-in member, connecting; false, with no lobby, without an account.
  static bool openOnlineLobby(KRMDovrinUILayer& root);
  /// A lobby that talks to a service: the one there is, or a new online one; null, with the player told
  /// why, without a network or an account.
  static KRMLobby* socketLobby(KRMDovrinUILayer& root);
  /// The lobby that takes the request now; null when it waits for the online lobby to be ready, or when
  /// it cannot be sent.
  static KRMLobby* lobbyFor(KRMDovrinUILayer& root, const Request& request);
  static void resetLobbyState(KRMDovrinUILayer& root);
  /// True, after telling the player, in a WiFi game without WiFi.
  static bool wifiMissing(KRMDovrinUILayer& root, const std::string& message);
  /// The waits for a connection, and with `errors` the connection-error popups.
  static void removeConnectionPopups(KRMDovrinUILayer& root, bool errors);
  static void startOfflineGame(KRMDovrinUILayer& root, const Request& request);

  static constexpr Route kRoutes[] = {
      {action::kGotoCreateGame, &gotoCreateGame},
      {action::kGotoJoinGame, &gotoJoinGame},
      {action::kCreateGame, &createGame},
      {action::kCreateGameNA, &createGameNA},
      {action::kLowerLevelSelected, &lowerLevelSelected},
      {action::kInstantPlay, &instantPlay},
      {action::kGameReady, &gameReady},
      {action::kLobbyConnecting, &lobbyConnecting},
      {action::kLobbyReady, &lobbyReady},
      {action::kLobbyDisconnection, &lobbyDisconnection},
      {action::kLobbyReconnect, &lobbyReconnect},
      {action::kOfflineMode, &offlineMode},
      {action::kShowRejected, &showRejected},
      {action::kGameCreationError, &gameCreationError},
      {action::kJoinedGame, &joinedGame},
      {action::kQuitGameWithMessage, &quitGameWithMessage},
      {action::kScheduleQuitGame, &scheduleQuitGame},
      {action::kQuitGame, &quitGame},
      {action::kSetupOfflineMode2, &setupOfflineMode2},
      {action::kSetupOfflineMode, &setupOfflineMode},
      {action::kBack, &back},
      {action::kHideScoreSheet, &hideScoreSheet},
      {action::kUnmuted, &unmuted},
  };
};

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::lobbyRoutes() { return LobbyActions::kRoutes; }

// Helpers.

GameSettings KRMDovrinUILayer::LobbyActions::settings(const KRMDovrinUILayer& root) {
  return root.lobby_ ? root.lobby_->getGameSettings() : GameSettings();
}

bool KRMDovrinUILayer::LobbyActions::hasAccount(const KRMDovrinUILayer& root) {
  return !root.serverIp_.empty() && root.hasMember();
}

bool KRMDovrinUILayer::LobbyActions::openOnlineLobby(KRMDovrinUILayer& root) {
  if (!hasAccount(root)) return false;
  root.openOnlineLobby();
  return true;
}

KRMLobby* KRMDovrinUILayer::LobbyActions::socketLobby(KRMDovrinUILayer& root) {
  if (root.lobby_ && root.lobby_->getSocket()) return root.lobby_.get();
  if (!network()) {
    root.showMessage(text(TextId::UnableToConnectOnline));
    return nullptr;
  }
  if (openOnlineLobby(root)) return root.lobby_.get();
  if (root.current_.get() != root.signUp_.get()) root.historyAndGotoView(root.signUp_.get());
  return nullptr;
}

KRMLobby* KRMDovrinUILayer::LobbyActions::lobbyFor(KRMDovrinUILayer& root, const Request& request) {
  KRMLobby* lobby = socketLobby(root);
  if (lobby == nullptr) return nullptr;
  if (lobby->getGameSettings().isWifi || root.lobbyReady_) return lobby;
  root.pendingLobbyRequest_ = engine::Ref<engine::Dictionary>(request.dictionary());
  return nullptr;
}

void KRMDovrinUILayer::LobbyActions::resetLobbyState(KRMDovrinUILayer& root) {
  root.pendingLobbyRequest_.reset();
  root.lobbyReady_ = false;
}

bool KRMDovrinUILayer::LobbyActions::wifiMissing(KRMDovrinUILayer& root, const std::string& message) {
  if (!settings(root).isWifi || KRMNetworkConnectionBridge::isWifiConnected()) return false;
  root.showMessage(message);
  return true;
}

/// The popups of the connection may lie under later ones (the message that the network is down), so they
/// are looked for on the whole stack.
void KRMDovrinUILayer::LobbyActions::removeConnectionPopups(KRMDovrinUILayer& root, bool errors) {
  const std::string waits[] = {text(TextId::ConnectingToGameServers), text(TextId::InitiatingLocalGame)};
  const std::vector<engine::Ref<engine::Node>> popups = root.popups_;
  for (const engine::Ref<engine::Node>& node : popups) {
    auto* popup = dynamic_cast<KRMPopupView*>(node.get());
    if (popup == nullptr) continue;
    const bool wait =
        popup->getType() == KRMPopupView::kActivity && popup->getTitleLabel() &&
        std::find(std::begin(waits), std::end(waits), popup->getTitleLabel()->getString()) != std::end(waits);
    const bool error = popup->getType() == KRMPopupView::kReconnectOrOffline;
    if (wait || (errors && error)) root.removePopup(popup);
  }
}

// Opening the create-game and instant-play steps. A WiFi game is played between devices on the local
// network and needs WiFi, not the internet: only the online steps ask whether the network is there.

void KRMDovrinUILayer::LobbyActions::gotoCreateGame(KRMDovrinUILayer& root, const Request& /*request*/) {
  ChartBoostBridge::showChartBoostAdEvent1();
  if (settings(root).isWifi) {
    if (wifiMissing(root, text(TextId::WifiDisabled))) return;
    logButton("Play Wifi Create game");
    root.joiningWifi_ = false;
    root.lobby_->setRouter(nullptr);
    root.gotoCreateWifiLobby();
    root.createGame_->setIsLocal(true);
    root.historyAndGotoView(root.createGame_.get());
    return;
  }
  if (socketLobby(root) == nullptr) return;
  if (!network()) {
    root.showMessage(text(TextId::UnableToConnectOnline));
    return;
  }
  logButton("Play Online Create game");
  requestHint(kCreateGameHint);
  root.createGame_->setIsLocal(false);
  root.historyAndGotoView(root.createGame_.get());
}

/// A WiFi joiner waits for the Java side to be ready, which brings the list of hosts nearby.
void KRMDovrinUILayer::LobbyActions::gotoJoinGame(KRMDovrinUILayer& root, const Request& /*request*/) {
  if (settings(root).isWifi) {
    if (wifiMissing(root, text(TextId::WifiDisabled))) return;
    logButton("Play Wifi Join game");
    root.lobby_->setRouter(nullptr);
    root.joiningWifi_ = true;
    KRMWifiPlayBridge::initiateWifiCom(&root);
    return;
  }
  if (!network()) {
    root.showMessage(text(TextId::UnableToConnectOnline));
    return;
  }
  logButton("Play Online Join game");
  root.joinGame_->setIsLocal(false);
  root.historyAndGotoView(root.joinGame_.get());
}

// Asking the lobby for a table.

/// {isPrivate} is not read: a table is private when it has a password.
void KRMDovrinUILayer::LobbyActions::createGame(KRMDovrinUILayer& root, const Request& request) {
  if (wifiMissing(root, text(TextId::WifiDisabled))) return;
  KRMLobby* lobby = lobbyFor(root, request);
  if (lobby == nullptr) return;
  lobby->createGame(request.number("score"), request.number("timer"), request.text("password"),
                    request.text("friends"), request.number("backgroundId"),
                    toInt(root.model_->getuserModel()->getGameTypeID()));
  if (root.currentView_) root.currentView_->showActivity(text(TextId::CreatingYourGame));
  // The member's lists are asked for again, so that the table's bell counts what came since the login.
  if (root.hasMember()) {
    root.mainScreen_->setSequentialUpdate(true);
    root.mainScreen_->getFriendNotifications(root.memberId_);
  }
  logButton("Play Online Create game");
}

void KRMDovrinUILayer::LobbyActions::createGameNA(KRMDovrinUILayer& root, const Request& request) {
  root.showMessage(formatText(TextId::NeedMoreGrapeLeaves, {request.text("requiredGrapeLeaves")}));
}

void KRMDovrinUILayer::LobbyActions::lowerLevelSelected(KRMDovrinUILayer& root, const Request& request) {
  root.showMessage(formatText(TextId::LocationLocked, {request.text("requiredLevel")}));
}

void KRMDovrinUILayer::LobbyActions::instantPlay(KRMDovrinUILayer& root, const Request& request) {
  if (wifiMissing(root, kWifiDisabledText)) return;
  KRMLobby* lobby = lobbyFor(root, request);
  if (lobby == nullptr) return;
  lobby->instantPlay(request.number("score"), request.number("timer"), request.text("minPrestige"),
                     request.text("friends"), toInt(root.model_->getuserModel()->getGameTypeID()));
  if (root.currentView_) root.currentView_->showActivity(text(TextId::FindingGame));
}

/// The lobby built a table: it is shown over the menus, which go back to the screen before.
/// Instant play that found no table made one for the player, who is told so before it is shown.
void KRMDovrinUILayer::LobbyActions::gameReady(KRMDovrinUILayer& root, const Request& request) {
  if (request.text("seat") == kCreatorSeat && root.current_.get() == root.joinGame_.get()) {
    if (root.currentView_) root.currentView_->showActivity(text(TextId::NoTableFoundCreatingGame));
    root.showGamePending_ = true;
    root.scheduleOnce(kShowGameKey, kNewTableDelay, &KRMDovrinUILayer::showGame);
    return;
  }
  root.showGame();
  root.removeCurrentViewActivity();
}

// The connection to the game service: only the lobby that the root object holds is followed.

void KRMDovrinUILayer::LobbyActions::lobbyConnecting(KRMDovrinUILayer& root, const Request& /*request*/) {
  if (!root.lobby_) return;
  logAction(action::kLobbyConnecting);
  root.lobbyReady_ = false;
  root.closeMessagePopup();
  const TextId message =
      settings(root).isWifi ? TextId::InitiatingLocalGame : TextId::ConnectingToGameServers;
  root.showPopup(KRMPopupView::kActivity, text(message));
}

/// The wait for the connection ends here, whatever becomes of the closet request and the member's profile,
/// both asked for again; then the request that waited for the lobby goes to it.
void KRMDovrinUILayer::LobbyActions::lobbyReady(KRMDovrinUILayer& root, const Request& /*request*/) {
  if (!root.lobby_) return;
  logAction(action::kLobbyReady);
  root.lobbyReady_ = true;
  removeConnectionPopups(root, /*errors=*/false);
  navigate(action::kUpdateMyStuffDefaults);
  root.login_->getUpdatedProfileDetails();
  if (const engine::Ref<engine::Dictionary> pending = std::move(root.pendingLobbyRequest_)) {
    root.notificationHandler(pending.get());
  }
}

/// The lobby reports each failed or lost connection once; what comes next is the player's choice.
void KRMDovrinUILayer::LobbyActions::lobbyDisconnection(KRMDovrinUILayer& root, const Request& /*request*/) {
  if (!root.lobby_) return;
  logAction(action::kLobbyDisconnection);
  resetLobbyState(root);
  root.closeMessagePopup();
  removeConnectionPopups(root, /*errors=*/true);
  root.removeCurrentViewActivity();
  const bool wifi = settings(root).isWifi;
  if (!wifi) {
    KRMPopupView* popup = root.showPopup(KRMPopupView::kReconnectOrOffline, text(TextId::ConnectionError),
                                         action::kLobbyReconnect, action::kOfflineMode);
    popup->enableClose("", action::kOfflineMode);
  }
  root.lobby_->quitGame();
  root.showUIView(true);
  if (wifi) {
    root.gotoMainScreen(true);
    root.showMessage(text(TextId::YouGotDisconnected));
  }
  if (!network()) root.showMessage(text(TextId::CheckInternetConnection));
}

void KRMDovrinUILayer::LobbyActions::lobbyReconnect(KRMDovrinUILayer& root, const Request& /*request*/) {
  logAction(action::kLobbyReconnect);
  root.closeMessagePopup();
  removeConnectionPopups(root, /*errors=*/true);
  if (settings(root).isWifi) return;
  if (root.lobby_ && root.lobby_->getSocket()) {
    root.lobby_->connect();
  } else {
    socketLobby(root);
  }
}

/// Playing offline ends the online lobby, so that no attempt and no popup follows.
void KRMDovrinUILayer::LobbyActions::offlineMode(KRMDovrinUILayer& root, const Request& /*request*/) {
  root.closeMessagePopup();
  removeConnectionPopups(root, /*errors=*/true);
  root.mainMenu_->setIsLocal(false);
  root.gotoMainScreen(true);
  root.dropLobby();
}

// Leaving a table.

void KRMDovrinUILayer::LobbyActions::showRejected(KRMDovrinUILayer& root, const Request& /*request*/) {
  root.removeCurrentViewActivity();
  root.closeMessagePopup();
  root.showPopup(KRMPopupView::kClose, text(TextId::RejectedByHost), action::kRemovePopupView)
      ->enableClose("", action::kQuitGame);
  if (root.lobby_) root.lobby_->quitGame();
  root.showUIView(true);
}

void KRMDovrinUILayer::LobbyActions::gameCreationError(KRMDovrinUILayer& root, const Request& /*request*/) {
  logAction(action::kGameCreationError);
  root.removeCurrentViewActivity();
  root.showMessage(text(network() ? TextId::GameCreationError : TextId::UnableToConnectOnline));
}

void KRMDovrinUILayer::LobbyActions::joinedGame(KRMDovrinUILayer& root, const Request& /*request*/) {
  root.showMessage(kJoinedGameText);
}

void KRMDovrinUILayer::LobbyActions::quitGameWithMessage(KRMDovrinUILayer& root, const Request& request) {
  root.closeMessagePopup();
  root.showMessage(request.text("message"));
  quitGame(root, request);
}

/// A second request within the delay starts it again: the table is left once.
void KRMDovrinUILayer::LobbyActions::scheduleQuitGame(KRMDovrinUILayer& root, const Request& /*request*/) {
  root.quitPending_ = true;
  root.scheduleOnce(kQuitKey, kQuitDelay, &KRMDovrinUILayer::quitGameCall);
}

/// After a WiFi game, guest's or member's, WiFi play starts afresh, with nothing left listening or
/// advertised. Otherwise a guest's lobby goes with the table (and with it the mark of an offline game), a
/// member's goes back online after an offline game, and after an online game the menu's friends and the
/// member's profile are asked for again, as the game changed them.
void KRMDovrinUILayer::LobbyActions::quitGame(KRMDovrinUILayer& root, const Request& /*request*/) {
  if (!root.lobby_) return;
  const GameSettings game = root.lobby_->getGameSettings();
  root.lobby_->quitGame();
  root.showUIView(true);
  if (game.isWifi) {
    root.restartWifiLobby();
  } else if (root.guest_) {
    root.guest_ = false;
    root.offlineGame_ = false;
    root.dropLobby();
  } else if (root.offlineGame_) {
    root.dropLobby();
    root.offlineGame_ = false;
    if (network()) openOnlineLobby(root);
  } else {
    root.mainMenu_->setIsInGameList(false);
    root.mainMenu_->getFriendListData(kFriendListRequest);
    root.login_->getUpdatedProfileDetails();
  }
}

// Offline games.

void KRMDovrinUILayer::LobbyActions::startOfflineGame(KRMDovrinUILayer& root, const Request& request) {
  root.dropLobby();
  const engine::Ref<KRMLobby> lobby = KRMLobby::create();
  root.lobby_ = lobby;
  lobby->setModel(root.model_.get());
  lobby->setupOfflineMode();
  lobby->initOfflineLobby(request.number("score"), request.text("displayName"), request.number("gender"),
                          root.lobbyViewPort_.get());
  root.showUIView(false);
  root.offlineGame_ = true;
  requestHint(kOfflineGameHint);
}

/// The offline settings' start: always a game, whoever plays and whatever the network.
void KRMDovrinUILayer::LobbyActions::setupOfflineMode2(KRMDovrinUILayer& root, const Request& request) {
  startOfflineGame(root, request);
}

void KRMDovrinUILayer::LobbyActions::setupOfflineMode(KRMDovrinUILayer& root, const Request& request) {
  if (root.lobby_ || !network()) startOfflineGame(root, request);
}

// The screens and the table.

/// Leaving a wizard of WiFi play ends it: no advertising, no connection and no server are left behind.
void KRMDovrinUILayer::LobbyActions::back(KRMDovrinUILayer& root, const Request& /*request*/) {
  const bool wizard =
      root.current_.get() == root.createGame_.get() || root.current_.get() == root.joinGame_.get();
  if (wizard && settings(root).isWifi) root.restartWifiLobby();
  root.gotoPrevScreen();
}

void KRMDovrinUILayer::LobbyActions::hideScoreSheet(KRMDovrinUILayer& root, const Request& /*request*/) {
  auto* table = dynamic_cast<KRMDovrinGameLayer*>(root.lobbyViewPort_->getChildByTag(kTableTag));
  KRMScoreSheetHolder* holder = table ? table->getScoreSheetHolder() : nullptr;
  if (holder && holder->isVisible()) holder->hide();
}

void KRMDovrinUILayer::LobbyActions::unmuted(KRMDovrinUILayer& root, const Request& /*request*/) {
  if (root.uiHolder_->isVisible()) root.playLoop();
}

}  // namespace dovrin
