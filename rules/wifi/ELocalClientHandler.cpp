/*
 * Splits one input into messages, turns them into seat changes or game moves, and then decides
 * whether the game may take a step. ServerModerator drives this: the messages are routed first,
 * and only afterwards are the ready seats counted and the state looked at. Three flags link the
 * parts: coreFlag_ says that this input held an accepted move, movePending_ carries a move over
 * while seats are missing, and interrupted_ recalls that a hand in play lost a ready seat. The
 * replies of the messages come first in the returned text, those of the game step after them.
 */
#include "rules/wifi/ELocalClientHandler.h"

#include <algorithm>
#include <iostream>

#include "rules/cards/EUtilities.h"
#include "rules/game/ESingleGameManager.h"
#include "rules/protocol/TableMessage.h"

namespace dovrin {

namespace {

/// Room codes that the engine takes but has nothing to do for.
constexpr int kOtherRoomCodes[] = {1004, 65, 60, 72, 73, 601, 602, 603, 74, 75, 76};
/// A game code with no move behind it: always an argument error.
constexpr int kUnsupportedGameCode = 70;
// Messages with these codes go to AcceptMove. A code found neither here nor among the room codes
// ends the whole input in CheckAndRouteClientsMsgs.
constexpr TableCode kGameCodes[] = {TableCode::BidMade, TableCode::TrumpNamed, TableCode::CardPlayed,
                                    TableCode::Claim,   TableCode::NextHand,   TableCode::TurnExpired};

// A code with an entry in kRoomHandlers must also be listed in this switch, or its messages never
// reach the handler. The codes in kOtherRoomCodes pass so that they do not cut the input short.
bool IsRoomCode(int code) {
  switch (static_cast<TableCode>(code)) {
    case TableCode::SpectatorJoined:
    case TableCode::TakeSeat:
    case TableCode::StandUp:
    case TableCode::ComputerSeated:
    case TableCode::RemoveFromSeat:
    case TableCode::Hello:
    case TableCode::SeatReady:
    case TableCode::Chat:
    case TableCode::PlayerQuit:
      return true;
    default:
      return std::find(std::begin(kOtherRoomCodes), std::end(kOtherRoomCodes), code) !=
             std::end(kOtherRoomCodes);
  }
}

// The unsupported code counts as a game code so that ActOnCoreMsg can answer it with an argument
// error and the rest of the input is still handled.
bool IsGameCode(int code) {
  return code == kUnsupportedGameCode || std::find(std::begin(kGameCodes), std::end(kGameCodes),
                                                   static_cast<TableCode>(code)) != std::end(kGameCodes);
}

/// A seat field: one digit from 0 to 3, else kNoSeat (also when the field is missing).
int SeatField(const std::vector<std::string>& fields, size_t index = 1) {
  if (index >= fields.size()) return kNoSeat;
  const std::string& field = fields[index];
  // The length is tested first, so an empty field is never indexed and "12" gives kNoSeat instead
  // of seat 1.
  return field.size() == 1 && field[0] >= '0' && field[0] <= '3' ? field[0] - '0' : kNoSeat;
}

// Puts split fields back into one message for the echo. The comma depends on the text being
// non-empty, which works because the first field is the message code.
std::string Join(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& field : fields) {
    if (!text.empty()) text += ',';
    text += field;
  }
  return text;
}

}  // namespace

// An empty seat does not count even if its ready flag is set; computers count like people.
int ELocalClientHandler::getNumberOfReadyPlayers() const {
  int ready = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const EClient& client = getFlashPlayer(seat);
    ready += (client.isHuman() || client.isMachine()) && client.ready;
  }
  return ready;
}

// Appends to the text: spectators 7 and 12 give "2,7,12", and an empty room gives "0".
void ELocalClientHandler::PrintFlashSpectatorsIds(std::string& text) const {
  text += std::to_string(spectators_.size());
  for (const EClient& spectator : spectators_) text += ',' + std::to_string(spectator.memberId);
}

std::string ELocalClientHandler::ServerModerator(const std::string& input) {
  std::string reply = CheckAndRouteClientsMsgs(input);
  // Counted after routing, so a seat taken, readied or given up in this very input already matters
  // here.
  const bool fourReady = getNumberOfReadyPlayers() == kSeatCount;
  const int stage = manager().getStage();
  const bool midHand = stage >= kBidding;
  if (state_ == kWaitingForPlayers) {
    if (coreFlag_)
      std::cout << "ERROR! clients are sending core msgs while the server is in WaitForPlayersState!\n";
    if (fourReady) {
      std::cout << "The Room has 4 ready players, The Game is about to begin..." << std::endl;
      Resume(reply);
      state_ = kPlaying;
    }
  } else if (state_ == kPlaying) {
    if (coreFlag_ && fourReady) {
      RunStep(reply);
    } else if (coreFlag_) {
      std::cout << "The Game needs players to continue..." << std::endl;
      // The move was accepted but cannot be played with a seat missing. Going back to waiting
      // makes the test below keep it as pending, and the next Resume plays it.
      state_ = kWaitingForPlayers;
    } else if (fourReady && interrupted_) {
      // A seat lost without a move leaves the state at kPlaying, so interrupted_ is the only sign
      // that the table has to be prompted again.
      Resume(reply);
    }
  } else {
    std::cout << "Unsupported server State: " << state_ << std::endl;
  }
  // Has to follow the state changes above, since a move that arrives while playing is pending only
  // if the branch above has just switched to waiting.
  if (coreFlag_ && state_ == kWaitingForPlayers) movePending_ = true;
  if (!fourReady && midHand) interrupted_ = true;
  return reply;
}

// With no hand in play, or with a move waiting, the game takes a step. Otherwise the hand stands
// at an open request, which is repeated without stepping the game.
void ELocalClientHandler::Resume(std::string& reply) {
  const bool midHand = manager().getStage() >= kBidding;
  if (!midHand || movePending_) {
    RunStep(reply);
  } else {
    manager().RepeatPendingRequest();
    const std::string batch = TakeBatch();
    // The separator goes in only between two non-empty parts, so the reply neither starts nor ends
    // with a stray ";" here.
    if (!reply.empty() && !batch.empty()) reply += ';';
    reply += batch;
  }
  interrupted_ = false;
}

// The batch is taken after both manager calls, so what they send goes out in this same reply.
// Clearing movePending_ keeps a later Resume from stepping again for a move already played.
void ELocalClientHandler::RunStep(std::string& reply) {
  manager().ModerateGame();
  manager().ActOnModeratorMsgs();
  if (!reply.empty()) reply += ';';
  reply += TakeBatch();
  movePending_ = false;
}

std::string ELocalClientHandler::CheckAndRouteClientsMsgs(const std::string& input) {
  // Reset before the empty check, so that an empty input cannot pass for the move of the previous
  // one.
  coreFlag_ = false;
  if (input.empty()) return "";
  std::vector<std::string> messages;
  EUtilities::Split(input, messages, "*");
  for (const std::string& message : messages) {
    std::vector<std::string> fields;
    EUtilities::Split(message, fields, ",");
    if (fields.empty()) {
      std::cout << "Error - Zero Arguments!" << std::endl;
      continue;
    }
    const int code = EUtilities::GetIntVal(fields[0]);
    if (IsRoomCode(code)) {
      ActOnFlashMsg(fields, message);
    } else if (IsGameCode(code)) {
      ActOnCoreMsg(fields);
    } else {
      std::cout << "CheckAndRouteClientsMsgs - UnRecognized Msg! Msg is: " << message
                << ". Entire Raw Msg is: " << input << std::endl;
      // One unknown code ends the input: later messages are not read, while earlier ones keep
      // their effect on seats, spectators and coreFlag_.
      return "";
    }
  }
  return TakeBatch();
}

// The flag is only ever raised here, so one accepted move is enough for the input, even when a
// later message in it is refused. An ignored move gets no answer.
void ELocalClientHandler::ActOnCoreMsg(const std::vector<std::string>& fields) {
  if (EUtilities::GetIntVal(fields[0]) == kUnsupportedGameCode) return SendMsg(kArgumentError);
  switch (AcceptMove(fields)) {
    case Verdict::BadArguments:
      SendMsg(kArgumentError);
      break;
    case Verdict::Ignored:
      break;
    case Verdict::Accepted:
      coreFlag_ = true;
      break;
  }
}

void ELocalClientHandler::ActOnFlashMsg(const std::vector<std::string>& fields, const std::string& message) {
  using Handler = bool (ELocalClientHandler::*)(const std::vector<std::string>&);
  struct Room {
    TableCode code;
    Handler handler;  // true when the message is to be echoed
  };
  static constexpr Room kRoomHandlers[] = {
      {TableCode::SpectatorJoined, &ELocalClientHandler::onSpectatorJoined},
      {TableCode::TakeSeat, &ELocalClientHandler::onTakeSeat},
      {TableCode::StandUp, &ELocalClientHandler::onStandUp},
      {TableCode::ComputerSeated, &ELocalClientHandler::onComputerSeated},
      {TableCode::RemoveFromSeat, &ELocalClientHandler::onRemoveFromSeat},
      {TableCode::SeatReady, &ELocalClientHandler::onSeatReady},
      {TableCode::Chat, &ELocalClientHandler::onChat},
      {TableCode::PlayerQuit, &ELocalClientHandler::onPlayerQuit},
  };
  const TableCode code = static_cast<TableCode>(EUtilities::GetIntVal(fields[0]));
  for (const Room& room : kRoomHandlers) {
    if (room.code != code) continue;
    // The echo follows whatever the handler sent itself, so after a seat change the new spectator
    // list comes before the echoed message.
    if ((this->*room.handler)(fields)) SendMsg(Join(fields));
    return;
  }
  if (code == TableCode::Hello) {
    std::cout << "ERROR - MSG " << message << " is not supported by the server" << std::endl;
  } else {
    std::cout << "Error: ActOnFlashMsg couldnt recognize this message " << message << std::endl;
  }
}

void ELocalClientHandler::SendSpectators() {
  std::string list = TableMessage(TableCode::Spectators) + ',';
  PrintFlashSpectatorsIds(list);
  SendMsg(list);
}

bool ELocalClientHandler::onSpectatorJoined(const std::vector<std::string>& fields) {
  if (fields.size() < 2) return false;
  // Added before the list goes out, so the newcomer is already in it.
  spectators_.emplace_back(EUtilities::GetIntVal(fields[1]));
  SendSpectators();
  SendMsg(Join(fields));
  std::string welcome;
  manager().WelcomePacket(welcome);
  SendMsg(welcome);
  return false;  // its echo goes before the table, already sent
}

// The fields are the code, the member id and the seat: 15 and 2 put member 15 in seat 2. Only a
// current spectator can sit down, and only in an empty seat; otherwise nothing changes and nothing
// is echoed.
bool ELocalClientHandler::onTakeSeat(const std::vector<std::string>& fields) {
  const int seat = SeatField(fields, 2);
  if (seat == kNoSeat) return false;
  const int memberId = EUtilities::GetIntVal(fields[1]);
  if (!getFlashPlayer(seat).isEmpty()) {
    std::cout << "NOTE - Spectator " << memberId << " cannot become player " << seat
              << " because this seat is already taken!" << std::endl;
    return false;
  }
  const auto spectator =
      std::find_if(spectators_.begin(), spectators_.end(),
                   [memberId](const EClient& client) { return client.memberId == memberId; });
  if (spectator == spectators_.end()) {
    std::cout
        << "Warning - Trying to remove a spectator that can NOT be found in the Spectators List! Msg is "
        << Join(fields) << std::endl;
    return false;
  }
  spectators_.erase(spectator);
  getFlashPlayer(seat) = EClient(memberId);
  SendSpectators();
  return true;
}

bool ELocalClientHandler::onStandUp(const std::vector<std::string>& fields) {
  const int seat = SeatField(fields);
  if (seat == kNoSeat || !getFlashPlayer(seat).isHuman()) return false;
  // The member id has to be copied out before the next line clears the seat.
  spectators_.emplace_back(getFlashPlayer(seat).memberId);
  getFlashPlayer(seat) = EClient();
  SendSpectators();
  return true;
}

bool ELocalClientHandler::onComputerSeated(const std::vector<std::string>& fields) {
  const int seat = SeatField(fields);
  if (seat == kNoSeat) return false;
  EClient& client = getFlashPlayer(seat);
  if (!client.isEmpty()) {
    std::cout << "Warning - the Host is attempting to request an AI to " << seat
              << " but this seat is already taken by " << client.memberId << std::endl;
    return false;
  }
  client.type = EClient::kMachine;
  // A computer sends no ready message, so it counts as ready from the moment it sits down.
  client.ready = true;
  return true;
}

// Works for computer seats only; a person leaves a seat through onStandUp, which also returns them
// to the spectators. A computer was never a spectator, so no list is sent.
bool ELocalClientHandler::onRemoveFromSeat(const std::vector<std::string>& fields) {
  const int seat = SeatField(fields);
  if (seat == kNoSeat || !getFlashPlayer(seat).isMachine()) return false;
  getFlashPlayer(seat) = EClient();
  return true;
}

bool ELocalClientHandler::onSeatReady(const std::vector<std::string>& fields) {
  const int seat = SeatField(fields);
  if (seat == kNoSeat || getFlashPlayer(seat).isEmpty()) return false;
  getFlashPlayer(seat).ready = true;
  return true;
}

/// A chat line: the code, the sender's name and the text.
bool ELocalClientHandler::onChat(const std::vector<std::string>& fields) {
  constexpr size_t kChatFields = 3;
  return fields.size() >= kChatFields;
}

/// A member who left the room (the game id, then the member id) no longer watches it.
bool ELocalClientHandler::onPlayerQuit(const std::vector<std::string>& fields) {
  constexpr size_t kMemberField = 2;
  if (fields.size() <= kMemberField) return false;
  const int memberId = EUtilities::GetIntVal(fields[kMemberField]);
  // Removes every entry with this id. When there is none, the list has not changed and is not
  // sent; seats are not touched either way.
  const auto gone = std::remove_if(spectators_.begin(), spectators_.end(),
                                   [memberId](const EClient& client) { return client.memberId == memberId; });
  if (gone == spectators_.end()) return false;
  spectators_.erase(gone, spectators_.end());
  SendSpectators();
  return false;
}

}  // namespace dovrin
