#include "platform/service/game/GameTable.h"

#include <algorithm>

#include "platform/service/GameLocations.h"
#include "platform/service/StoreCatalogue.h"
#include "rules/protocol/Escaping.h"

namespace dovrin::service::game {
namespace {

constexpr int kOwnerSeat = 0;
constexpr int kBasicComputer = 404;
/// The turn time of a table whose creator named none, and the range a creator may name.
constexpr int kDefaultTurnTime = 20;
constexpr int kShortestTurnTime = 5, kLongestTurnTime = 120;
/// The first hello of a member carries "-1" where the later one carries its spectator id.
constexpr std::string_view kFirstHello = "-1";
constexpr std::size_t kFullHelloFields = 12;
constexpr std::size_t kCreatorFlagField = 4, kTurnTimeField = 9, kBackgroundField = 10;
/// Engine messages that stay inside the service: the engine's spectator list and the echo of a spectator's
/// arrival. (Its answer to what it could not use has no code and is dropped as well.)
constexpr TableCode kInternalCodes[] = {TableCode::Spectators, TableCode::SpectatorJoined};
/// Room messages after which everybody gets the seats and ready flags again.
constexpr TableCode kSeatingCodes[] = {TableCode::TakeSeat, TableCode::ComputerSeated, TableCode::StandUp,
                                       TableCode::RemoveFromSeat, TableCode::SeatReady};

std::string number(std::int64_t value) { return std::to_string(value); }

bool isCode(const std::string& message, TableCode code) {
  const Fields fields = splitFields(message);
  return numberAt(fields, 0) == static_cast<int>(code);
}

bool holdsCode(const std::string& batch, TableCode code) {
  for (const std::string& message : splitFields(batch, ';')) {
    if (isCode(message, code)) return true;
  }
  return false;
}

bool isSeat(std::optional<std::int64_t> seat) { return seat && *seat >= 0 && *seat < kSeatCount; }

}  // namespace

GameTable::GameTable(const TableSetup& setup, TableLedger& ledger, Send send, Schedule schedule)
    : gameId_(setup.gameId),
      ownerId_(setup.owner.id),
      targetScore_(setup.targetScore),
      isPrivate_(setup.isPrivate),
      turnTime_(kDefaultTurnTime),
      ledger_(ledger),
      send_(std::move(send)),
      schedule_(std::move(schedule)) {
  // The owner sits at seat 0, ready, from the start.
  engine_.Start(targetScore_, static_cast<int>(ownerId_));
  promised_[ownerId_] = kOwnerSeat;
}

int GameTable::freeSeat() const {
  const auto promisedToOther = [this](int seat) {
    return std::any_of(promised_.begin(), promised_.end(),
                       [seat](const auto& promise) { return promise.second == seat; });
  };
  for (int seat = 1; seat < kSeatCount; ++seat) {
    if (engine_.getHandler().getFlashPlayer(seat).isEmpty() && !promisedToOther(seat)) return seat;
  }
  for (const int seat : standIns_) {
    if (!promisedToOther(seat)) return seat;
  }
  return kNoSeat;
}

bool GameTable::expects(std::int64_t memberId) const {
  return present_.contains(memberId) || promised_.contains(memberId);
}

void GameTable::onMessage(const Participant& member, const Fields& fields) {
  using T = GameTable;
  using C = TableCode;
  static constexpr Handler kHandlers[] = {
      {C::Hello, 4, &T::onHello},
      {C::TakeSeat, 3, &T::onTakeSeat},
      {C::StandUp, 2, &T::onStandUp},
      {C::SeatReady, 2, &T::onReady},
      {C::ComputerSeated, 2, &T::onComputer},
      {C::ComputerLevelSeated, 3, &T::onComputerLevel},
      {C::BotMessage, 3, &T::onBotMessage},
      {C::RemoveFromSeat, 2, &T::onRemove},
      {C::PlayerQuit, 3, &T::onQuit},
      {C::BidMade, 3, &T::onMove},
      {C::TrumpNamed, 3, &T::onMove},
      {C::CardPlayed, 3, &T::onMove},
      {C::Claim, 2, &T::onClaim},
      {C::NextHand, 2, &T::onNextHand},
      {C::TurnExpired, 3, &T::onTurnExpired},
      {C::Chat, 3, &T::onChat},
      {C::EntryFee, 5, &T::onEntryFee},
      {C::VoteDraw, 2, &T::onVote},
      {C::VoteRestartHand, 2, &T::onVote},
      {C::VoteRestartGame, 2, &T::onVote},
  };
  const std::optional<std::int64_t> code = numberAt(fields, 0);
  if (!code || (*code != static_cast<int>(C::Hello) && !present_.contains(member.id))) return;
  for (const Handler& handler : kHandlers) {
    if (static_cast<int>(handler.code) == *code && fields.size() >= handler.fields) {
      (this->*handler.handle)(member, fields);
      return;
    }
  }
}

// Arriving and seating.

/// The first hello brings the member in as a spectator, with the table; the creator's second one names the
/// turn time and the location.
void GameTable::onHello(const Participant& member, const Fields& fields) {
  if (numberAt(fields, 2) != member.id || numberAt(fields, 3) != gameId_) return;
  if (fields[1] == kFirstHello) {
    if (present_.contains(member.id) || !promised_.contains(member.id)) return;
    present_[member.id] = member;
    if (seatOf(member.id) == kNoSeat) {
      engine("61," + number(member.id));
    } else {
      promised_.erase(member.id);
    }
    sendTo(member.id, welcome() + ";81," + number(member.id));
    return;
  }
  if (fields.size() < kFullHelloFields || member.id != ownerId_ || configured_ ||
      fields[kCreatorFlagField] != "1")
    return;
  configured_ = true;
  // The wizard names none (0): the table keeps its own.
  const std::int64_t turn = numberAt(fields, kTurnTimeField).value_or(0);
  if (turn > 0)
    turnTime_ = static_cast<int>(std::clamp<std::int64_t>(turn, kShortestTurnTime, kLongestTurnTime));
  location_ = findLocationByBackground(numberAt(fields, kBackgroundField).value_or(0));
  for (const auto& [id, present] : present_)
    sendTo(id, "19," + number(turnTime_) + ";" + backgroundMessage());
}

/// A spectator takes an empty seat, or one the computer player holds, that was promised to nobody else.
void GameTable::onTakeSeat(const Participant& member, const Fields& fields) {
  const std::optional<std::int64_t> seat = numberAt(fields, 2);
  if (numberAt(fields, 1) != member.id || !isSeat(seat) || seatOf(member.id) != kNoSeat) return;
  const int place = static_cast<int>(*seat);
  const auto promise = promised_.find(member.id);
  const bool promisedHere = promise != promised_.end() && promise->second == place;
  if (!promisedHere && freeSeat() != place) return;
  promised_.erase(member.id);
  if (holdsMachine(place)) {
    engine("66," + number(place));  // the computer player gives the seat, and its hand, to the member
    standIns_.erase(place);
  }
  if (!engine_.getHandler().getFlashPlayer(place).isEmpty()) return;
  levels_[place] = 0;
  const bool inGame = gameOn();
  play("62," + number(member.id) + "," + number(place));
  if (!inGame) return;
  // A game in play does not wait for the newcomer's ready: it gets its hand and the move it owes.
  sendTo(member.id, welcome());
  play("68," + number(place));
}

void GameTable::onStandUp(const Participant& member, const Fields& fields) {
  if (!ownSeat(member, fields, 1)) return;
  const int seat = seatOf(member.id);
  if (gameOn()) return takeOver(seat);
  play("64," + number(seat));
}

void GameTable::onReady(const Participant& member, const Fields& fields) {
  if (ownSeat(member, fields, 1)) play("68," + fields[1]);
}

void GameTable::onComputer(const Participant& member, const Fields& fields) {
  const std::optional<std::int64_t> seat = numberAt(fields, 1);
  if (!isOwner(member) || !isSeat(seat) || !engine_.getHandler().getFlashPlayer(int(*seat)).isEmpty()) return;
  levels_[*seat] = kBasicComputer;
  play("63," + number(*seat));
}

/// A computer player of a level the owner has.
void GameTable::onComputerLevel(const Participant& member, const Fields& fields) {
  const std::optional<std::int64_t> level = numberAt(fields, 2), seat = numberAt(fields, 1);
  if (!level || !isSeat(seat) || !ownsComputerPlayer(member.orvekLevel, *level)) return;
  onComputer(member, fields);
  if (holdsMachine(int(*seat)) && levels_[*seat] == kBasicComputer) {
    levels_[*seat] = static_cast<int>(*level);
    for (const auto& [id, present] : present_) sendTo(id, seatIds());
  }
}

/// The owner's reminder that seats are empty: the computer player takes the one it names.
void GameTable::onBotMessage(const Participant& member, const Fields& fields) {
  if (numberAt(fields, 1) != gameId_ || numberAt(fields, 2) == kOwnerSeat) return;
  onComputer(member, {fields[0], fields[2]});
}

/// The owner takes the computer player off a seat, or sends a member away from the table.
void GameTable::onRemove(const Participant& member, const Fields& fields) {
  const std::optional<std::int64_t> seat = numberAt(fields, 1);
  if (!isOwner(member) || !isSeat(seat) || *seat == kOwnerSeat) return;
  const EClient& occupant = engine_.getHandler().getFlashPlayer(int(*seat));
  if (occupant.isHuman()) {
    const std::int64_t kicked = occupant.memberId;
    for (const auto& [id, present] : present_) sendTo(id, "66," + number(*seat) + ";67," + number(kicked));
    return leave(kicked);
  }
  if (!occupant.isMachine()) return;
  levels_[*seat] = 0;
  standIns_.erase(int(*seat));
  play("66," + number(*seat));
}

void GameTable::onQuit(const Participant& member, const Fields& fields) {
  if (numberAt(fields, 1) == gameId_ && numberAt(fields, 2) == member.id) leave(member.id);
}

void GameTable::leave(std::int64_t memberId) {
  promised_.erase(memberId);
  if (!present_.erase(memberId)) return;
  if (vote_) closeVote(false);
  const int seat = seatOf(memberId);
  if (seat == kNoSeat) return forget(memberId);
  if (std::any_of(present_.begin(), present_.end(),
                  [this](const auto& each) { return seatOf(each.first) != kNoSeat; })) {
    takeOver(seat);
    if (memberId == ownerId_) fillEmptySeats();
  } else {
    engine("64," + number(seat));
  }
  forget(memberId);
}

/// The engine keeps a member who stood up among its spectators until told that it left.
void GameTable::forget(std::int64_t memberId) { engine("71," + number(gameId_) + "," + number(memberId)); }

void GameTable::fillEmptySeats() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const bool promised = std::any_of(promised_.begin(), promised_.end(),
                                      [seat](const auto& promise) { return promise.second == seat; });
    if (engine_.getHandler().getFlashPlayer(seat).isEmpty() && !promised) {
      standIns_.insert(seat);
      levels_[seat] = kBasicComputer;
      play("63," + number(seat));
    }
  }
}

/// The member stands up and the computer player plays on with its hand.
void GameTable::takeOver(int seat) {
  engine("64," + number(seat));
  standIns_.insert(seat);
  levels_[seat] = kBasicComputer;
  play("63," + number(seat));
}

// The game.

/// A bid, a trump or a card: the fast-play flag of the app stays out of the engine, which takes none.
void GameTable::onMove(const Participant& member, const Fields& fields) {
  if (fields.size() <= 4 && ownSeat(member, fields, 1)) play(joinFields({fields[0], fields[1], fields[2]}));
}

void GameTable::onClaim(const Participant& member, const Fields& fields) {
  if (ownSeat(member, fields, 1)) play("45," + fields[1]);
}

void GameTable::onNextHand(const Participant& member, const Fields& /*fields*/) {
  if (seatOf(member.id) == kOwnerSeat) play("40,0");
}

/// A chat line goes out under its sender's own name.
void GameTable::onChat(const Participant& member, const Fields& fields) {
  if (fields.size() == 3 && !fields[2].empty()) play("69," + cleanField(member.name) + "," + fields[2]);
}

/// A seated member pays the table's fee once per game, when all four seats are ready.
void GameTable::onEntryFee(const Participant& member, const Fields& fields) {
  if (numberAt(fields, 1) != member.id || seatOf(member.id) == kNoSeat || !allReady()) return;
  const std::int64_t fee = location_ ? location_->entryFee : 0;
  const bool paysNow = feePaid_.insert(member.id).second;
  const bool taken = paysNow && fee > 0 && ledger_.chargeFee(member.id, fee);
  sendTo(member.id, "110," + number(member.id) + "," + number(fee) + "," + (taken ? "1" : "0"));
}

/// Each seated member gets its winnings, paid into its balance, before the end of the game.
void GameTable::settleGame(const Fields& gameOver) {
  const std::int64_t totalA = numberAt(gameOver, 2).value_or(0), totalB = numberAt(gameOver, 3).value_or(0);
  const int winner = totalA >= totalB ? 0 : 1;
  for (const auto& [id, member] : present_) {
    const int seat = seatOf(id);
    if (seat == kNoSeat) continue;
    const bool won = SideOf(seat) == winner;
    const std::int64_t leaves = won && location_ ? location_->winnings : 0;
    const std::int64_t experience = std::max<std::int64_t>(0, SideOf(seat) == 0 ? totalA : totalB);
    ledger_.settleGame(id, leaves, experience, won);
    sendTo(id, "117," + number(leaves) + "," + number(experience) + ",0,0," + number(leaves) + "," +
                   number(experience) + ",0");
  }
  feePaid_.clear();
}

// Passing the engine's replies on.

std::string GameTable::engine(const std::string& message) {
  std::string reply;
  engine_.SendMessageToExe(reply, message + "*");
  return reply;
}

void GameTable::play(const std::string& message) { distribute(engine(message)); }

void GameTable::distribute(const std::string& reply) {
  // After a change of seats, everybody gets who sits where before what follows from it.
  std::string batch = reply;
  for (const TableCode code : kSeatingCodes) {
    if (!holdsCode(reply, code)) continue;
    batch = seatState() + ";" + reply;
    break;
  }
  for (const std::string& message : splitFields(reply, ';')) {
    if (isCode(message, TableCode::GameOver)) settleGame(splitFields(message));
  }
  for (const auto& [id, member] : present_) sendTo(id, batch);
  watchTurn(reply);
  continueWithoutOwner();
}

void GameTable::continueWithoutOwner() {
  const ELocalClientHandler& handler = engine_.getHandler();
  const int stage = engine_.getGameManager().getStage();
  const bool due = stage == kNewHandDue || stage == kNewGameDue;
  const bool ownerHere = present_.contains(ownerId_) && seatOf(ownerId_) == kOwnerSeat;
  if (continuing_ || !due || ownerHere || handler.getState() != ELocalClientHandler::kPlaying ||
      !anyPersonSeated())
    return;
  continuing_ = true;
  play("40,0");
  continuing_ = false;
}

std::string GameTable::partFor(std::int64_t memberId, const std::string& batch) const {
  const std::string seat = number(seatOf(memberId));
  std::string part;
  for (const std::string& message : splitFields(batch, ';')) {
    const Fields fields = splitFields(message);
    const std::optional<std::int64_t> code = numberAt(fields, 0);
    if (!code) continue;  // an empty message, or the engine's answer to what it could not use
    if (std::any_of(std::begin(kInternalCodes), std::end(kInternalCodes),
                    [&code](TableCode internal) { return *code == static_cast<int>(internal); }))
      continue;
    if (*code == static_cast<int>(TableCode::Hand) && (fields.size() < 2 || fields[1] != seat)) continue;
    if (!part.empty()) part += ';';
    part += number(gameId_) + "," + (*code == static_cast<int>(TableCode::SeatIds) ? seatIds() : message);
  }
  return part;
}

void GameTable::sendTo(std::int64_t memberId, const std::string& batch) const {
  const std::string part = partFor(memberId, batch);
  if (!part.empty()) send_(memberId, part);
}

std::string GameTable::seatIds() const {
  std::string text = "6";
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const EClient& occupant = engine_.getHandler().getFlashPlayer(seat);
    const int shown = occupant.isEmpty()   ? 0
                      : occupant.isHuman() ? occupant.memberId
                      : levels_[seat] != 0 ? levels_[seat]
                                           : kBasicComputer;
    text += "," + number(shown);
  }
  return text;
}

/// The table shows the location's picture by its number plus one; 0 keeps the default table.
std::string GameTable::backgroundMessage() const {
  return "20," + number(location_ ? location_->picture + 1 : 0);
}

std::string GameTable::seatState() const {
  std::string ready;
  engine_.getHandler().generatePlayersReadyStateMessage(ready);
  return seatIds() + ";" + ready;
}

std::string GameTable::welcome() const {
  std::string packet;
  engine_.getGameManager().WelcomePacket(packet);
  std::string table;
  for (const std::string& message : splitFields(packet, ';')) {
    std::string shown = message;
    if (isCode(message, TableCode::TurnTime)) shown = "19," + number(turnTime_);
    if (isCode(message, TableCode::Background)) shown = backgroundMessage();
    table += (table.empty() ? "" : ";") + shown;
  }
  return table;
}

// The seats.

int GameTable::seatOf(std::int64_t memberId) const {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const EClient& occupant = engine_.getHandler().getFlashPlayer(seat);
    if (occupant.isHuman() && occupant.memberId == memberId) return seat;
  }
  return kNoSeat;
}

bool GameTable::holdsMachine(int seat) const { return engine_.getHandler().getFlashPlayer(seat).isMachine(); }

bool GameTable::isOwner(const Participant& member) const {
  return member.id == ownerId_ && seatOf(member.id) == kOwnerSeat;
}

bool GameTable::ownSeat(const Participant& member, const Fields& fields, std::size_t index) const {
  const int seat = seatOf(member.id);
  return seat != kNoSeat && numberAt(fields, index) == seat;
}

bool GameTable::gameOn() const {
  return engine_.getHandler().getState() == ELocalClientHandler::kPlaying ||
         engine_.getGameManager().getStage() >= kBidding;
}

bool GameTable::allReady() const { return engine_.getHandler().getNumberOfReadyPlayers() == kSeatCount; }

bool GameTable::anyPersonSeated() const {
  return std::any_of(present_.begin(), present_.end(),
                     [this](const auto& member) { return seatOf(member.first) != kNoSeat; });
}

}  // namespace dovrin::service::game
