// One online table: the WiFi room's rules engine runs its game, and the table stands between it and the
// members at the table. A member acts only for its own seat and its own id, gets only its own hand, and
// its moves reach the engine in the form the engine takes; when a seated member goes, the computer player
// takes over the seat. The table also keeps what the engine does not: the turn time, the location, the
// computer player's levels, the entry fee and the winnings, and the three votes.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/service/GameLocations.h"
#include "platform/service/game/MessageFields.h"
#include "platform/service/game/TableLedger.h"
#include "rules/wifi/ELocalGameServer.h"

namespace dovrin::service::game {

/// A member at a table, as the lobby knows it from the handshake and the store.
struct Participant {
  std::int64_t id = 0;
  std::string name;
  /// The computer player's level the member owns, as the store keeps it (0, or 2 to 5).
  int orvekLevel = 0;
};

struct TableSetup {
  int gameId = 0;
  Participant owner;
  int targetScore = 0;
  /// Not offered to instant play.
  bool isPrivate = false;
};

class GameTable {
 public:
  /// Sends one batch of table messages to a member; the game id is already in front of each.
  using Send = std::function<void(std::int64_t memberId, const std::string& batch)>;
  /// Calls the table's `onTurnDeadline` with the turn after the delay, unless the table is gone by then.
  using Schedule = std::function<void(std::chrono::milliseconds delay, int turn)>;

  GameTable(const TableSetup& setup, TableLedger& ledger, Send send, Schedule schedule);

  int gameId() const { return gameId_; }
  int targetScore() const { return targetScore_; }
  bool isPrivate() const { return isPrivate_; }
  /// The seat a newcomer would be given: an empty seat from 1 to 3 that nobody was promised, else one a
  /// stand-in holds; -1 when there is none.
  int freeSeat() const;
  /// Promises the seat to a member on its way to the table.
  void promise(std::int64_t memberId, int seat) { promised_[memberId] = seat; }
  /// Whether the member is at the table or on its way to it.
  bool expects(std::int64_t memberId) const;
  /// Whether any member is at the table or on its way to it.
  bool hasMembers() const { return !present_.empty() || !promised_.empty(); }
  bool isPresent(std::int64_t memberId) const { return present_.contains(memberId); }

  /// One table message of a member, without the game id and the "*".
  void onMessage(const Participant& member, const Fields& fields);
  /// The member quit or its connection went: its seat goes to the computer player.
  void leave(std::int64_t memberId);
  /// A member's turn that was awaited this long: unless it was played meanwhile, the table plays it.
  void onTurnDeadline(int turn);

 private:
  struct Handler {
    TableCode code;
    std::size_t fields;  // the least number of fields, the code included
    void (GameTable::*handle)(const Participant&, const Fields&);
  };
  struct Vote {
    TableCode code = TableCode::VoteDraw;
    int requesterSeat = kNoSeat;
    std::set<int> agreed;
  };

  // Arriving and seating.
  void onHello(const Participant& member, const Fields& fields);
  void onTakeSeat(const Participant& member, const Fields& fields);
  void onStandUp(const Participant& member, const Fields& fields);
  void onReady(const Participant& member, const Fields& fields);
  void onComputer(const Participant& member, const Fields& fields);
  void onComputerLevel(const Participant& member, const Fields& fields);
  void onBotMessage(const Participant& member, const Fields& fields);
  void onRemove(const Participant& member, const Fields& fields);
  void onQuit(const Participant& member, const Fields& fields);
  // The game.
  void onMove(const Participant& member, const Fields& fields);
  void onClaim(const Participant& member, const Fields& fields);
  void onNextHand(const Participant& member, const Fields& fields);
  void onTurnExpired(const Participant& member, const Fields& fields);
  void onChat(const Participant& member, const Fields& fields);
  void onEntryFee(const Participant& member, const Fields& fields);
  // Turns (GameTable_turns.cpp).
  /// Counts the moves of a reply, and arms the deadline of the member's turn it leaves awaited.
  void watchTurn(const std::string& reply);
  // Votes (GameTable_votes.cpp).
  void onVote(const Participant& member, const Fields& fields);
  void openVote(TableCode code, int seat, const Participant& member);
  void answerVote(int seat, bool agrees);
  void closeVote(bool passed);
  void passVote(TableCode code);
  void announce(int kind, const std::set<int>& seats, const std::string& after);

  /// Hands one message to the engine; its reply.
  std::string engine(const std::string& message);
  /// Hands one message to the engine and passes its reply on.
  void play(const std::string& message);
  /// Passes a reply of the engine on to every member, each its own part, then what follows from it.
  void distribute(const std::string& reply);
  /// The part of a batch that a member may see, each message behind the game id.
  std::string partFor(std::int64_t memberId, const std::string& batch) const;
  void sendTo(std::int64_t memberId, const std::string& batch) const;
  /// Who sits where and who is ready.
  std::string seatState() const;
  std::string seatIds() const;
  std::string backgroundMessage() const;
  /// The whole table as a member sees it on arriving or on taking a seat in a game.
  std::string welcome() const;
  void settleGame(const Fields& gameOver);
  /// With nobody at seat 0 to ask for the next hand, the table asks for it.
  void continueWithoutOwner();
  void takeOver(int seat);
  void forget(std::int64_t memberId);
  /// Without its owner the table fills its empty seats itself.
  void fillEmptySeats();
  int seatOf(std::int64_t memberId) const;
  bool holdsMachine(int seat) const;
  bool isOwner(const Participant& member) const;
  /// Whether a seat of the member names its own seat.
  bool ownSeat(const Participant& member, const Fields& fields, std::size_t index) const;
  bool gameOn() const;
  bool allReady() const;
  bool anyPersonSeated() const;

  int gameId_;
  std::int64_t ownerId_;
  int targetScore_;
  bool isPrivate_;
  int turnTime_;
  /// The location the creator picked; none for the default table.
  const GameLocation* location_ = nullptr;
  bool configured_ = false;
  ELocalGameServer engine_;
  TableLedger& ledger_;
  Send send_;
  Schedule schedule_;
  std::map<std::int64_t, Participant> present_;
  std::map<std::int64_t, int> promised_;
  /// The level id the computer player shows on a seat (404 to 808).
  std::array<int, kSeatCount> levels_{};
  /// Seats the computer player holds for a member who went.
  std::set<int> standIns_;
  std::set<std::int64_t> feePaid_;
  std::optional<Vote> vote_;
  bool continuing_ = false;
  /// What the table waits for: the hand, the stage and the seat on turn, and the moves made so far.
  struct Turn {
    int hand = 0, stage = 0, seat = kNoSeat, moves = 0;
    bool operator==(const Turn&) const = default;
  };
  Turn watched_;
  int moves_ = 0;
  /// Counts the deadlines armed; only the latest one counts.
  int turn_ = 0;
};

}  // namespace dovrin::service::game
