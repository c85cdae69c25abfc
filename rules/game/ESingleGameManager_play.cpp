// Bidding, the trump choice and trick play: one step of the stage machine per move.
#include <iostream>

#include "rules/cards/EUtilities.h"
#include "rules/game/EServerFront.h"
#include "rules/game/ESingleGameManager.h"

namespace dovrin {

namespace {
constexpr int kFirstClaimRound = 6, kLastClaimRound = 11;  // a claim is offered after tricks 6 to 11
// Reported in the closing GameOver message only; it is not added to the totals.
constexpr int kClaimBonus = 50;
}  // namespace

/// A seat holding ten cards of one suit is asked for nothing less than all thirteen tricks.
int ESingleGameManager::MinimumBidFor(int seat) const {
  return players_[seat].HasTenOrMoreCards() ? kGrandBid : minimumBid_;
}

void ESingleGameManager::EmitBidRequest() { Emit(TableCode::BidRequest, current_, MinimumBidFor(current_)); }

void ESingleGameManager::EmitPlayRequest() {
  // The hand is queued first, so a person has the current cards before being asked to play one.
  EmitHand(current_);
  Emit(TableCode::PlayRequest, current_, players_[current_].getLegalSuit());
}

void ESingleGameManager::TakeBid() {
  const int bid = front_->getBetInput();
  // A refused bid changes nothing, so the same seat stays on turn. After a bid of 9 the minimum is
  // 10: another 9 is refused, while 10 to 13 and a pass are accepted.
  if (bid != kPass && (bid < minimumBid_ || bid > kGrandBid)) {
    EmitPlain(TableCode::BidRefused);
    return;
  }
  Emit(TableCode::BidMade, current_, bid);
  EBetHistory& bets = players_[current_].getBets();
  bets.lastBid = bets.currentBid = bid;
  if (bid != kPass) minimumBid_ = bid + 1;
  // No higher bid could follow, so the auction ends without waiting for the other seats.
  if (bid == kGrandBid) return MakeDeclarer(current_);

  int passes = 0;
  for (const EPlayer& player : players_) passes += player.getBets().lastBid == kPass;
  if (passes == kSeatCount) {
    // A void hand leaves the totals alone but still gets its history row, which keeps rows and
    // hand numbers in step.
    scores_.UpdateScores(contract_, handNumber_, /*isVoid=*/true);
    EmitScores();
    stage_ = kNewHandDue;
    EmitPlain(TableCode::AllPassed);
    return;
  }
  // Seats that have passed are skipped for the rest of the auction. The fourth step comes back to
  // the bidder itself, which is needed when the other three have already passed; fewer than four
  // passes means a seat is always found.
  for (int step = 1; step <= kSeatCount; ++step) {
    const int seat = NextSeat(current_, step);
    if (players_[seat].getBets().lastBid != kPass) {
      current_ = seat;
      break;
    }
  }
  // Bidding ends when three seats have passed after a bid.
  if (passes == kSeatCount - 1 && players_[current_].getBets().lastBid != kNotYetBid)
    return MakeDeclarer(current_);
  EmitBidRequest();
}

// The seat's lastBid becomes the contract value, so TakeBid has to store the bid before calling
// this. The suit stays open until TakeTrump.
void ESingleGameManager::MakeDeclarer(int seat) {
  leader_ = current_ = seat;
  history_.setRoundInitiator(0, seat);
  contract_.value = players_[seat].getBets().lastBid;
  contract_.owner = seat;
  Emit(TableCode::TrumpRequest, seat);
  stage_ = kTrumpChoice;
}

/// The declarer names trump and leads the first trick.
void ESingleGameManager::TakeTrump() {
  const int suit = front_->getBetSuit();
  // The stage stays at kTrumpChoice, so the next answer is handled here again.
  if (suit < kClubs || suit > kSpades) return Emit(TableCode::TrumpRequest, current_);
  contract_.suit = suit;
  const std::string_view letter = EUtilities::ToStringSuit(suit);
  Emit(TableCode::TrumpNamed, current_, letter);
  stage_ = kTrickPlay;
  Emit(TableCode::Contract, current_, contract_.value, letter);
  Emit(TableCode::PlayRequest, current_, "A");
  EmitHand(current_);
}

void ESingleGameManager::TakeCard() {
  // A claim brings no card, and the slot may still hold an earlier one, so the flag is tested
  // before the slot is read.
  if (claim_) return Claim();
  const ECard card = front_->getCardInput();
  if (card.IsEmpty()) std::cout << "Empty Card!!" << std::endl;
  const int played = players_[current_].PlayCard(card);
  // Any negative result refuses the card: -1 is reported as 0, other negatives as 1. Turn and
  // history stay as they were.
  if (played < 0) return Emit(TableCode::CardRefused, current_, played == -1 ? 0 : 1);

  Emit(TableCode::CardPlayed, current_, card.ToStringCard());
  history_.setPlayerCard(history_.getRoundNumber(), current_, card);
  // Playing a card gives up the offer, so a claim can only come before the winner leads to the
  // next trick.
  if (claimOffer_ == current_) claimOffer_ = kNoSeat;
  current_ = NextSeat(current_);
  // The turn is back at the leader once all four seats have played. CompleteTrick then moves
  // current_ to the winner, who receives the play request below.
  if (current_ == leader_) {
    CompleteTrick();
    if (history_.getRoundNumber() == kTricksPerHand) return EndHand(0);
  }
  EmitPlayRequest();
}

void ESingleGameManager::CompleteTrick() {
  const int round = history_.getRoundNumber();
  const int winner = history_.getRoundWinner(round, contract_);
  scores_.addTricks(SideOf(winner), 1);
  EmitPlain(TableCode::TrickNumber, round + 1);
  EmitPlain(TableCode::TricksTaken, scores_.getTricks(0), scores_.getTricks(1));
  Emit(TableCode::TrickWinner, winner);
  std::string cards;
  history_.getRound(round).PrintCards(cards);
  // This message needs the old leader, so it is queued before leader_ is overwritten.
  EmitPlain(TableCode::TrickCompleted, cards, winner, leader_);
  leader_ = current_ = winner;
  history_.setRoundNumber(round + 1);
  // Rounds count from 0: round 5 is the sixth trick and the first that can bring an offer, with
  // seven tricks left. After the twelfth there is none.
  if (round + 1 >= kFirstClaimRound && round + 1 <= kLastClaimRound && players_[winner].CanWinEverything()) {
    Emit(TableCode::ClaimOffer, winner);
    claimOffer_ = winner;
  }
  // After round 12 there is no further trick whose initiator could be set.
  if (round + 1 < kTricksPerHand) history_.setRoundInitiator(round + 1, winner);
}

/// The seat on turn takes every trick not yet played.
void ESingleGameManager::Claim() {
  claim_ = false;
  claimOffer_ = kNoSeat;
  Emit(TableCode::Claimed, current_, players_[current_].OutputHand());
  // No card of this round is on the table yet, so the round number equals the tricks completed. A
  // claim at round 8 adds 13 - 8 = 5 tricks.
  const int round = history_.getRoundNumber();
  for (int index = round; index < kTricksPerHand; ++index) history_.setRoundInitiator(index, current_);
  scores_.addTricks(SideOf(current_), kTricksPerHand - round);
  history_.setRoundNumber(kTricksPerHand);
  EmitPlain(TableCode::TricksTaken, scores_.getTricks(0), scores_.getTricks(1));
  Emit(TableCode::TrickWinner, current_);
  EndHand(kClaimBonus);
}

void ESingleGameManager::EmitScores() {
  std::string history;
  scores_.PrintScoreHistory(history);
  // The history text already holds its commas and goes out as one field.
  EmitPlain(TableCode::ScoreHistory, history);
}

void ESingleGameManager::EndHand(int bonus) {
  // The totals have to be updated first, since GameOver compares them with the target.
  scores_.UpdateScores(contract_, handNumber_, /*isVoid=*/false);
  const bool over = GameOver();
  if (over) EmitPlain(TableCode::GameEnded, handNumber_);
  EmitPlain(TableCode::Totals, scores_.getTotal(0), scores_.getTotal(1), scores_.getTargetScore());
  EmitScores();
  if (over) {
    EmitPlain(TableCode::GameOver, handNumber_, scores_.getTotal(0), scores_.getTotal(1), bonus, bonus);
    // The final totals stay readable until the next request to deal, when InitializeGame resets
    // them.
    stage_ = kNewGameDue;
  } else {
    EmitPlain(TableCode::HandOver);
    stage_ = kNewHandDue;
  }
}

}  // namespace dovrin
