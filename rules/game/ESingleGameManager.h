// Runs one game by the rules. Its server front stores the latest move and calls `ModerateGame`, which
// performs one step of the stage machine and writes its table messages; `ActOnModeratorMsgs` then passes them
// to the front's outgoing batch and lets the computer player move at once for every machine seat that is
// asked. One call of the front therefore returns everything up to the next move of a person.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/game/EDovrin.h"
#include "rules/game/EHistoryManager.h"
#include "rules/game/EPlayer.h"
#include "rules/game/EScoreKeeper.h"
#include "rules/protocol/TableCode.h"
#include "rules/protocol/TableMessage.h"

namespace dovrin {

class EServerFront;

enum GameStage_e : int32_t {
  kNewGameDue = 0,
  kNewHandDue = 1,
  kBidding = 2,
  kTrumpChoice = 3,
  kTrickPlay = 4,
};

constexpr int kDeckSize = 52;
constexpr int kShuffleExchanges = 30;

class ESingleGameManager {
 public:
  ESingleGameManager();

  void setFlashHandlerRef(EServerFront* front) { front_ = front; }
  void ModerateGame();
  void ActOnModeratorMsgs();
  /// Appends the messages that describe the whole table (the flag is not used).
  void WelcomePacket(std::string& text, bool flag = false) const;
  void InvokeMachinePlayerAI(int seat);
  bool GameOver() const;

  EPlayer& getPlayer(int seat) { return players_.at(seat); }
  const EPlayer& getPlayer(int seat) const { return players_.at(seat); }
  EScoreKeeper& getScoreKeeper() { return scores_; }
  const EScoreKeeper& getScoreKeeper() const { return scores_; }
  const EHistoryManager& getHistoryManager() const { return history_; }
  const EDovrin& getDovrin() const { return contract_; }
  int getRoundNumber() const { return history_.getRoundNumber(); }
  int getStage() const { return stage_; }
  int getCurrentSeat() const { return current_; }
  int getHandNumber() const { return handNumber_; }
  void setClaimFlag(bool claim) { claim_ = claim; }
  /// Whether the seat holds a standing offer to claim the remaining tricks.
  bool HasClaimOffer(int seat) const { return seat != kNoSeat && claimOffer_ == seat; }

  /// Asks the seat on turn again for the move that the game waits for (after the table lost and regained a
  /// player); a computer player on that seat moves at once.
  void RepeatPendingRequest();

  void InitializeGame();
  void InitializeFattiyyeh();
  void InitializeCardDeck();
  void Shuffle(int exchanges);
  void Deal(int dealer);
  bool HandIsValid(const EHand& hand) const;
  int PickFirstDealer() const;

 private:
  struct Message {
    TableCode code;
    int seat;          // the first field, for the requests that name a seat
    std::string text;  // empty for a hand, which is written out only when it is passed on
  };

  template <class... Fields>
  void Emit(TableCode code, int seat, const Fields&... fields) {
    moderation_.push_back({code, seat, TableMessage(code, seat, fields...)});
  }
  template <class... Fields>
  void EmitPlain(TableCode code, const Fields&... fields) {
    moderation_.push_back({code, kNoSeat, TableMessage(code, fields...)});
  }

  /// A hand message is written when it is passed on: a computer seat's hand is never written at all, and
  /// nothing moves between its emission and its passing on.
  void EmitHand(int seat) { moderation_.push_back({TableCode::Hand, seat, {}}); }
  void TakeBid();
  void TakeTrump();
  void TakeCard();
  void Claim();
  void CompleteTrick();
  void EndHand(int bonus);
  void MakeDeclarer(int seat);
  void EmitBidRequest();
  void EmitPlayRequest();
  void EmitScores();
  int MinimumBidFor(int seat) const;
  /// A machine seat's move: chooses, stores it in the front and runs the next step.
  void MoveForMachine(const Message& request);
  std::vector<Message> TakeSpareBuffer();

  bool claim_ = false;
  int32_t handNumber_ = 0;
  int32_t minimumBid_ = kLowestBid;
  int32_t fixedDeck_ = 0;
  double shuffleCounter_ = 0;
  std::vector<Message> moderation_;
  std::vector<std::vector<Message>> spareBuffers_;  // emptied message buffers, kept for their storage
  std::array<ECard, kDeckSize> deck_;
  std::array<EPlayer, kSeatCount> players_;
  EScoreKeeper scores_;
  EHistoryManager history_;
  EDovrin contract_;
  EServerFront* front_ = nullptr;
  int32_t stage_ = kNewGameDue;
  int32_t dealer_ = kNoSeat, leader_ = kNoSeat, current_ = kNoSeat;
  int32_t claimOffer_ = kNoSeat;
  int32_t backgroundNumber_ = 0, turnTime_ = -1;
};

}  // namespace dovrin
