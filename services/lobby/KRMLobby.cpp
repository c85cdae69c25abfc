/*
 * Sets up and runs one player's connection or offline game. The mode is chosen first, then
 * initWithHost builds the socket and the invitation store, connect opens the link and OnConnected
 * sends the handshake; offline, initOfflineLobby goes straight to the table. Outgoing text leaves
 * through the socket, except that on the WiFi host local messages enter the room server, whose
 * output comes back through the router callbacks to the socket.
 */
#include "services/lobby/KRMLobby.h"

#include <ctime>

#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "rules/cards/EUtilities.h"
#include "rules/protocol/Escaping.h"
#include "rules/room/ELocalRouter.h"
#include "services/lobby/KRMLobbyXMessageController.h"
#include "services/model/KRMModel.h"
#include "services/socket/KRMEFSocket.h"
// The lobby makes the table of each game: this include points from the services back to the table.
#include "table/client/KRMDovrinFacade.h"

namespace dovrin {
namespace {

/// The last field of the handshake: the version of the lobby protocol that this client speaks.
constexpr const char* kProtocolVersion = "7";
// Marks an absent push: it is both the default when nothing was stored and the value written back
// once the push is used.
constexpr int kNoPush = -1;

}  // namespace

std::vector<std::string> KRMLobby::handshakeFields(int memberId, const std::string& memberName,
                                                   const std::tm& local) {
  // std::tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 2 give 2024 and 3.
  // Numbers are not padded: minute 5 goes out as "5".
  return {std::to_string(kHandshake),       std::to_string(memberId),
          cleanField(memberName),           std::to_string(local.tm_year + 1900),
          std::to_string(local.tm_mon + 1), std::to_string(local.tm_mday),
          std::to_string(local.tm_hour),    std::to_string(local.tm_min),
          std::to_string(local.tm_sec),     kProtocolVersion};
}

KRMLobby::KRMLobby() = default;

KRMLobby::~KRMLobby() {
  // The table uses the lobby to say that it leaves, so it ends first.
  endTable();
  // The observer's lambda holds a bare pointer to this lobby, so it must be gone before the object
  // is.
  engine::NotificationCenter::getInstance().removeObserver(this, notification::kGameInvitation);
  cancelCreationTimeOut();
}

void KRMLobby::setupOnlineMode() {
  settings_.isOffline = false;
  settings_.isWifi = false;
}

void KRMLobby::setupOfflineMode() {
  settings_.isOffline = true;
  settings_.isWifi = false;
}

void KRMLobby::setupLocalMode() {
  settings_.isWifi = true;
  settings_.isOffline = false;
  router_ = ELocalRouter::create();
  pendingUserId_ = false;
}

void KRMLobby::setRouter(ELocalRouter* router) { router_ = engine::Ref<ELocalRouter>(router); }

bool KRMLobby::initWithHost(const std::string& host, int port, int memberId, const std::string& memberName,
                            engine::LayerColor* viewPort, bool isGuest, int gender, int orvekLevel) {
  if (settings_.isWifi) {
    settings_.gender = gender;
    navigate(action::kLobbyConnecting);
  }
  isGuestAccount_ = isGuest;
  // Online, a member who is not a guest keeps the gender already in the settings; on WiFi it was
  // set above.
  if (isGuest) settings_.gender = gender;
  memberId_ = memberId;
  memberName_ = memberName;
  orvekLevel_ = orvekLevel;
  // On WiFi the room server tells host from client: a client has cleared it through setRouter,
  // which must therefore happen before this call, and takes the other branch like an online
  // player.
  if (settings_.isWifi && router_) {
    socket_ = KRMEFSocket::createServer(this, host, port);
  } else {
    socket_ = KRMEFSocket::Create(this, host, port, settings_.isWifi);
  }
  socket_->SetIsLocal(settings_.isWifi);
  invitationStore_ = KRMLobbyXMessageController::create(memberId);
  engine::NotificationCenter::getInstance().addObserver(
      this, std::string(notification::kGameInvitation),
      [this](engine::Object* payload) { gameInvitationHandler(dynamic_cast<engine::Dictionary*>(payload)); });
  viewPort_ = engine::Ref<engine::LayerColor>(viewPort);
  return true;
}

void KRMLobby::connect() {
  if (!settings_.isWifi) navigate(action::kLobbyConnecting);
  if (socket_) socket_->Connect();
}

void KRMLobby::initOfflineLobby(int score, const std::string& name, int gender,
                                engine::LayerColor* viewPort) {
  settings_.scoreToWin = score;
  settings_.seat = 0;
  settings_.gender = gender;
  settings_.offlineName = name;
  settings_.backgroundId = 0;
  viewPort_ = engine::Ref<engine::LayerColor>(viewPort);
  openTable();
}

void KRMLobby::openTable() {
  facade_ = KRMDovrinFacade::create();
  facade_->setModel(model_.get());
  facade_->initWithGameSettings(settings_, this);
}

void KRMLobby::setModel(KRMModel* model) { model_ = engine::Ref<KRMModel>(model); }

void KRMLobby::quitGame() {
  if (!facade_) return;
  // The facade may be ending its table from inside the table's own tick: keep both alive until it returns.
  const engine::Ref<KRMLobby> keep(this);
  endTable();
}

void KRMLobby::endTable() {
  // The member is emptied first, so a nested quitGame finds no table and returns, while the local
  // Ref holds the facade until its own quitGame is done. The destructor comes here directly
  // because quitGame takes a Ref to the lobby, which must not happen during destruction.
  if (const engine::Ref<KRMDovrinFacade> ending = std::move(facade_)) ending->quitGame();
}

std::string KRMLobby::getMemberID() const { return std::to_string(memberId_); }

void KRMLobby::setMemberId(const std::string& id) { memberId_ = EUtilities::GetIntVal(id); }

engine::Ref<engine::Dictionary> KRMLobby::invitations() const {
  return invitationStore_ ? engine::Ref<engine::Dictionary>(&invitationStore_->getInvitations()) : nullptr;
}

void KRMLobby::parsePushNotification(const engine::Ref<engine::Dictionary>& notification) {
  if (!invitationStore_ || !notification) return;
  // Wraps the push as a core message: field 0 is "8", field 1 the notification itself.
  const engine::Ref<engine::Array> fields = engine::Array::create();
  fields->add(std::to_string(kPushInvitationCore));
  fields->add(notification);
  invitationStore_->parseCoreMessage({}, *fields);
}

// The fields "102" and "42" become "102,42*", and an empty list becomes "*". A comma or star
// inside a field is not escaped here, so free text must be cleaned beforehand.
void KRMLobby::sendMessage(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (index > 0) text += ',';
    text += fields[index];
  }
  sendStringMessage(text + "*");
}

void KRMLobby::sendStringMessage(const std::string& text) {
  if (socket_) socket_->SendData(text);
}

void KRMLobby::sendLocalMessage(const std::string& text) {
  if (router_) {
    // Holds the room server until sendData returns, even if router_ is cleared in the meantime.
    const engine::Ref<ELocalRouter> keep = router_;
    keep->sendData(this, text);
  } else {
    sendStringMessage(text);
  }
}

void KRMLobby::onRouterError() {}

void KRMLobby::onRouterConnected(ELocalRouter* /*router*/) {}

void KRMLobby::onRouterData(ELocalRouter* /*router*/, const std::string& text) {
  if (settings_.isWifi && socket_) socket_->SendData(text);
}

void KRMLobby::onUnicastRouterData(ELocalRouter* /*router*/, const std::string& peer,
                                   const std::string& text) {
  if (socket_) socket_->SendUnicastData(peer, text);
}

void KRMLobby::OnConnected(KRMEFSocket* /*socket*/) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The handshake goes out before the ready action, so nothing which that action triggers can be
  // sent ahead of it.
  sendMessage(handshakeFields(memberId_, memberName_, local));
  navigate(action::kLobbyReady);
  engine::Settings& stored = engine::Settings::getInstance();
  const int pushedGame = stored.getIntegerForKey(setting::kGameIdPush, kNoPush);
  if (pushedGame == kNoPush) return;
  // Cleared before the post, so that a reconnect does not answer the same push again. The member
  // id can stay, as it is read here only after a game id was found.
  stored.setIntegerForKey(setting::kGameIdPush, kNoPush);
  const int pushedMember = stored.getIntegerForKey(setting::kMemberIdPush, kNoPush);
  const engine::Ref<engine::Dictionary> invitation =
      engine::Dictionary::create({{"gameID", std::to_string(pushedGame)},
                                  {"memberID", std::to_string(pushedMember)},
                                  {"result", "yes"}});
  // Comes back to this lobby's own gameInvitationHandler through the observer added in
  // initWithHost.
  engine::NotificationCenter::getInstance().post(notification::kGameInvitation, invitation.get());
}

/// The Java side ends each attempt once, failed or lost, table or not; the next attempt is the player's,
/// from the popup that the report brings, so that a service that is down is not asked again and again.
void KRMLobby::OnError() { navigate(action::kLobbyDisconnection); }

}  // namespace dovrin
