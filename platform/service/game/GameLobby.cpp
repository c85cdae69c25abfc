#include "platform/service/game/GameLobby.h"

#include <algorithm>

namespace dovrin::service::game {
namespace {

constexpr std::string_view kLobbyMark = "-10";
constexpr std::string_view kHandshake = "102";
constexpr int kCreate = 802, kInstantPlay = 800, kJoin = 551, kRelay = 504, kGesture = 503;
constexpr int kCreateGranted = 550, kNewTableGranted = 552, kInstantGranted = 553;
constexpr std::string_view kCreateGrantedText = "CreateGameGranted";
/// The table message that seats the computer player at a level the owner has bought.
constexpr std::int64_t kComputerLevel = 103;
/// The target scores a table may play to; instant play asks for any with -1.
constexpr int kTargetScores[] = {21, 31, 51};
constexpr int kAnyScore = -1, kInstantScore = 31;
/// Relayed core messages a member may send another: an invitation and the answer to one.
constexpr int kInvitationCore = 7, kAnswerCore = 11;
/// Where the relay carries its core code and the sender's id.
constexpr std::size_t kRelayCoreField = 3, kRelaySenderField = 5;
/// A gesture: the recipient count, the recipients, a closing field, the payload.
constexpr std::size_t kGestureFixedFields = 4;
constexpr std::size_t kLargestGestureCount = 4;

std::string seatField(int seat) { return seat < 0 ? std::to_string(seat) : "Seat" + std::to_string(seat); }

bool validScore(std::int64_t score) {
  return std::find(std::begin(kTargetScores), std::end(kTargetScores), score) != std::end(kTargetScores);
}

}  // namespace

void GameLobby::onMessage(Peer& peer, const std::string& text) {
  // A field never holds ";": a message that does would put messages of its own into other members' batches.
  if (text.empty() || text.find(';') != std::string::npos) return;
  const Fields fields = splitFields(text);
  const auto caller = callers_.find(&peer);
  if (caller == callers_.end()) {
    if (fields.front() == kHandshake) onHandshake(peer, fields);
    return;
  }
  if (fields.front() == kLobbyMark) {
    onLobbyMessage(caller->second, Fields(fields.begin() + 1, fields.end()));
  } else {
    onTableMessage(caller->second, fields);
  }
}

/// The handshake names a member of the store; a second connection of the same member takes its place.
void GameLobby::onHandshake(Peer& peer, const Fields& fields) {
  const std::optional<std::int64_t> id = numberAt(fields, 1);
  if (!id || *id <= 0) return;
  const std::optional<Member> member = members_.findById(*id);
  if (!member) return;
  if (const auto earlier = peers_.find(*id); earlier != peers_.end()) {
    Peer* old = earlier->second;
    leaveTable(callers_.at(old));
    callers_.erase(old);
    old->close();
  }
  callers_[&peer] = Caller{Participant{*id, member->screenName, static_cast<int>(member->orvekLevel)}};
  peers_[*id] = &peer;
}

void GameLobby::onClosed(Peer& peer) {
  const auto caller = callers_.find(&peer);
  if (caller == callers_.end()) return;
  leaveTable(caller->second);
  peers_.erase(caller->second.member.id);
  callers_.erase(caller);
}

void GameLobby::onLobbyMessage(Caller& caller, const Fields& fields) {
  static constexpr Handler kHandlers[] = {
      {kCreate, 4, &GameLobby::onCreate},   {kInstantPlay, 4, &GameLobby::onInstantPlay},
      {kJoin, 2, &GameLobby::onJoin},       {kRelay, 6, &GameLobby::onRelay},
      {kGesture, 2, &GameLobby::onGesture},
  };
  const std::optional<std::int64_t> code = numberAt(fields, 0);
  for (const Handler& handler : kHandlers) {
    if (code == handler.code && fields.size() >= handler.fields)
      return (this->*handler.handle)(caller, fields);
  }
}

/// A table message behind its game id, for the table the member is at.
void GameLobby::onTableMessage(Caller& caller, const Fields& fields) {
  GameTable* table = tableOf(caller);
  if (!table || numberAt(fields, 0) != table->gameId() || fields.size() < 2) return;
  // A level bought since the member connected counts: the store is asked as the level is used.
  if (numberAt(fields, 1) == kComputerLevel) {
    if (const std::optional<Member> member = members_.findById(caller.member.id))
      caller.member.orvekLevel = static_cast<int>(member->orvekLevel);
  }
  table->onMessage(caller.member, Fields(fields.begin() + 1, fields.end()));
  if (!table->expects(caller.member.id)) {
    const int gameId = caller.gameId;
    caller.gameId = 0;
    closeIfEmpty(gameId);
  }
}

// Tables.

void GameLobby::onCreate(Caller& caller, const Fields& fields) {
  const std::optional<std::int64_t> score = numberAt(fields, 3);
  if (numberAt(fields, 1) != caller.member.id) return;
  leaveTable(caller);
  if (!score || !validScore(*score)) {
    sendLobby(caller, std::to_string(kCreateGranted) + "," + std::string(kCreateGrantedText) + ",-1");
    return;
  }
  const bool isPrivate = fields.size() > 4 && fields[4] == "1";
  GameTable& table = openTable(caller.member, static_cast<int>(*score), isPrivate);
  caller.gameId = table.gameId();
  sendLobby(caller, std::to_string(kCreateGranted) + "," + std::string(kCreateGrantedText) + "," +
                        std::to_string(table.gameId()));
}

/// A seat at an open table of that target score, else a table of the member's own.
void GameLobby::onInstantPlay(Caller& caller, const Fields& fields) {
  const std::optional<std::int64_t> score = numberAt(fields, 3);
  if (numberAt(fields, 1) != caller.member.id || !score || (*score != kAnyScore && !validScore(*score)))
    return;
  leaveTable(caller);
  for (auto& [gameId, table] : tables_) {
    const bool fits = *score == kAnyScore || table->targetScore() == *score;
    const int seat = table->freeSeat();
    if (table->isPrivate() || !fits || seat == kNoSeat) continue;
    table->promise(caller.member.id, seat);
    caller.gameId = gameId;
    return sendLobby(caller,
                     std::to_string(kInstantGranted) + "," + std::to_string(gameId) + "," + seatField(seat));
  }
  GameTable& table =
      openTable(caller.member, *score == kAnyScore ? kInstantScore : static_cast<int>(*score), false);
  caller.gameId = table.gameId();
  sendLobby(caller, std::to_string(kNewTableGranted) + "," + std::to_string(table.gameId()) + ",Seat0");
}

/// Joining the table of an invitation: a free seat, or a place among the spectators.
void GameLobby::onJoin(Caller& caller, const Fields& fields) {
  const std::optional<std::int64_t> gameId = numberAt(fields, 1);
  leaveTable(caller);
  const auto table = gameId ? tables_.find(static_cast<int>(*gameId)) : tables_.end();
  if (table == tables_.end()) return sendLobby(caller, std::to_string(kJoin) + ",-1,-1");
  const int seat = table->second->freeSeat();
  table->second->promise(caller.member.id, seat);
  caller.gameId = table->first;
  // The app reads the grant's table and seat from the second and third fields after the code.
  sendLobby(caller, std::to_string(kJoin) + ",1," + std::to_string(table->first) + "," + seatField(seat));
}

GameTable& GameLobby::openTable(const Participant& owner, int targetScore, bool isPrivate) {
  const int gameId = nextGameId_++;
  auto table = std::make_unique<GameTable>(
      TableSetup{gameId, owner, targetScore, isPrivate}, ledger_,
      [this](std::int64_t memberId, const std::string& batch) { sendTo(memberId, batch); },
      [this, gameId](std::chrono::milliseconds delay, int turn) {
        schedule_(delay, [this, gameId, turn] {
          // A table closed meanwhile is gone from the list; its ids are never given again.
          if (const auto table = tables_.find(gameId); table != tables_.end())
            table->second->onTurnDeadline(turn);
        });
      });
  GameTable& opened = *table;
  tables_[gameId] = std::move(table);
  tableCount_ = static_cast<std::int64_t>(tables_.size());
  return opened;
}

GameTable* GameLobby::tableOf(const Caller& caller) {
  const auto table = tables_.find(caller.gameId);
  return table == tables_.end() ? nullptr : table->second.get();
}

void GameLobby::leaveTable(Caller& caller) {
  GameTable* table = tableOf(caller);
  const int gameId = caller.gameId;
  caller.gameId = 0;
  if (!table) return;
  table->leave(caller.member.id);
  closeIfEmpty(gameId);
}

void GameLobby::closeIfEmpty(int gameId) {
  const auto table = tables_.find(gameId);
  if (table == tables_.end() || table->second->hasMembers()) return;
  tables_.erase(table);
  tableCount_ = static_cast<std::int64_t>(tables_.size());
}

// Between members.

/// An invitation, or the answer to one, passed on to the member it names, in the sender's own name.
void GameLobby::onRelay(Caller& caller, const Fields& fields) {
  const std::optional<std::int64_t> core = numberAt(fields, kRelayCoreField);
  const bool known = core && (*core == kInvitationCore || *core == kAnswerCore);
  if (!known || numberAt(fields, kRelaySenderField) != caller.member.id) return;
  const std::optional<std::int64_t> recipient = numberAt(fields, 1);
  if (recipient && *recipient != caller.member.id)
    sendTo(*recipient, std::string(kLobbyMark) + "," + joinFields(fields));
}

/// A gesture goes to the members it names who are at the sender's table, the sender among them when it names
/// itself, so that everybody at the table sees it.
void GameLobby::onGesture(Caller& caller, const Fields& fields) {
  const std::optional<std::int64_t> count = numberAt(fields, 1);
  GameTable* table = tableOf(caller);
  if (!table || !count || *count < 1 || std::size_t(*count) > kLargestGestureCount ||
      fields.size() != std::size_t(*count) + kGestureFixedFields)
    return;
  const std::string& payload = fields.back();
  for (std::size_t at = 2; at < 2 + std::size_t(*count); ++at) {
    const std::optional<std::int64_t> recipient = numberAt(fields, at);
    if (!recipient || !table->isPresent(*recipient)) continue;
    sendTo(*recipient, std::string(kLobbyMark) + "," + std::to_string(kRelay) + "," +
                           std::to_string(*recipient) + "," + std::to_string(caller.member.id) + ",-1,0," +
                           payload);
  }
}

void GameLobby::sendTo(std::int64_t memberId, const std::string& text) {
  if (const auto peer = peers_.find(memberId); peer != peers_.end()) peer->second->send(text);
}

void GameLobby::sendLobby(const Caller& caller, const std::string& text) {
  sendTo(caller.member.id, std::string(kLobbyMark) + "," + text);
}

}  // namespace dovrin::service::game
