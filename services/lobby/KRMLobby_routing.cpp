// Received text: the WiFi filter, the split of a batch into pieces, and for each piece the choice between
// the lobby (the "-10" mark) and the table client; on the WiFi host, peers' texts go to the room server.
#include <algorithm>
#include <string_view>

#include "foundation/navigation/Navigation.h"
#include "platform/engine/platform/Log.h"
#include "rules/cards/EUtilities.h"
#include "rules/room/ELocalRouter.h"
#include "services/lobby/KRMLobby.h"
#include "services/lobby/KRMLobbyXMessageController.h"
// The lobby hands table messages to the table client: these includes point from the services back to the
// table.
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"

namespace dovrin {
namespace {

constexpr int kLobbyMarkValue = -10;
/// The room server's codes as they reach the lobby: a join request (behind the peer's address) or the id
/// it gave this device, a refusal of this device, someone leaving.
constexpr std::string_view kJoinCode = "200", kLeaveCode = "71";
constexpr int kJoinCodeValue = 200;
constexpr std::string_view kRejectedPrefix = "202,";
/// A leave of the host itself, as the last field of a leave message.
constexpr std::string_view kHostLeft = "5000;";
/// Peers' texts reach the host behind "/" and the peer's address.
constexpr char kPeerMark = '/';
/// Client messages end with this; a WiFi client drops what the host's server passes on of them.
constexpr char kClientEnd = '*';
constexpr char kBatchSeparator = ';';
/// Lobby texts that only the host acts on.
constexpr std::string_view kHostOnlyTexts[] = {"-10,550", "-10,553,-1"};

/// Splits on the separator, keeping empty fields, except an empty last one.
std::vector<std::string> splitKeepingEmpty(std::string_view text, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    fields.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

std::string join(const std::vector<std::string>& fields, std::size_t first = 0) {
  std::string text;
  for (std::size_t index = first; index < fields.size(); ++index) {
    if (index > first) text += ',';
    text += fields[index];
  }
  return text;
}

int intValue(std::string_view text) { return EUtilities::GetIntVal(text); }

}  // namespace

KRMGameEngine* KRMLobby::gameEngine() const { return facade_ ? facade_->getGameEngine() : nullptr; }

void KRMLobby::OnData(KRMEFSocket* /*socket*/, const std::string& text) {
  std::string received = text;
  if (settings_.isWifi && !filterWifiText(received)) return;
  // The lobby may be released by what a piece leads to (leaving the table, for one).
  const engine::Ref<KRMLobby> keep(this);
  for (const std::string& piece : splitKeepingEmpty(received, ';')) parseMessage(piece);
}

bool KRMLobby::filterWifiText(std::string& text) {
  const bool host = isWifiHost();
  if (!host && text.size() >= 2 && text.find(kClientEnd) != std::string::npos) return false;
  const std::vector<std::string> fields = splitKeepingEmpty(text, ',');
  if (fields.size() >= 2) {
    const bool fromPeer = text.front() == kPeerMark;
    // A field never holds ";": a peer's text that does would smuggle a message of the host's. (The host's
    // own broadcasts that its server hands back behind an address are of no use to the room either.)
    if (host && fromPeer && text.find(kBatchSeparator) != std::string::npos) return false;
    if (host && fields[1] == kJoinCode) {
      KRMGameEngine* engine = gameEngine();
      if (!engine || router_->isMember(fields[0])) return false;
      engine->showWifiJoinRequest(text);
    }
    if (fromPeer && fields[1] == kLeaveCode) {
      const bool hostLeft = fields.size() > 3 && fields[3] == kHostLeft;
      if (hostLeft && !host) {
        if (facade_) navigate(action::kQuitGame);
        return false;
      }
      if (!hostLeft) {
        if (host) sendLocalMessage(text);
        return false;
      }
    }
    // The room server learns from the address which member speaks, and cuts it off itself.
    if (fromPeer && fields[1] != kJoinCode) {
      if (host) sendLocalMessage(text);
      return false;
    }
  }
  if (!host) {
    for (const std::string_view hostOnly : kHostOnlyTexts) {
      if (text.starts_with(hostOnly)) return false;
    }
  }
  return true;
}

void KRMLobby::parseMessage(const std::string& piece) {
  const std::size_t mark = piece.find(kLobbyMark);
  if (mark == std::string::npos) {
    parseForGameEngine(piece, nullptr);
    return;
  }
  std::vector<std::string> fields = splitKeepingEmpty(piece, ',');
  if (mark == 0) {
    fields.erase(fields.begin());
  } else {
    // Online a lobby message may come behind a game id ("9001,-10,852"). A WiFi table message has no game
    // id, so a -10 in its second field is a value of the table ("3,-10,5,31", a score).
    const bool behindGameId =
        !settings_.isWifi && fields.size() > 1 && intValue(fields[1]) == kLobbyMarkValue;
    const bool lobby = behindGameId || (!fields.empty() && intValue(fields[0]) == kLobbyMarkValue);
    if (!lobby) {
      parseForGameEngine(piece, &fields);
      return;
    }
  }
  executeMessage(fields);
  if (invitationStore_) invitationStore_->parseMessage(fields);
}

void KRMLobby::parseForGameEngine(const std::string& piece, const std::vector<std::string>* fields) {
  engine::log("Message is for Game Engine {}", piece);
  std::vector<std::string> idFields;
  if (settings_.isWifi && piece.size() > 2) {
    if (piece.starts_with(kJoinCode)) {
      idFields = splitKeepingEmpty(piece, ',');
      fields = &idFields;
      if (intValue(idFields[0]) == kJoinCodeValue) {
        if (isWifiClient() && idFields.size() > 1) memberId_ = intValue(idFields[1]);
        pendingUserId_ = true;
      }
    }
    if (KRMGameEngine* engine = gameEngine(); engine && pendingUserId_ && fields && !fields->empty()) {
      engine->setUserId(memberId_);
      pendingUserId_ = false;
    }
    if (piece.starts_with(kRejectedPrefix)) {
      navigate(action::kShowRejected);
      cancelCreationTimeOut();
    }
  }
  KRMGameEngine* engine = gameEngine();
  if (!engine) return;
  const std::vector<std::string> parts = splitKeepingEmpty(piece, ',');
  if (settings_.isWifi) {
    if (!parts.empty()) engine->addMessageToQueue(join(parts));
  } else if (parts.size() >= 2 && intValue(parts[0]) == settings_.gameId) {
    engine->addMessageToQueue(join(parts, 1));
  }
}

}  // namespace dovrin
