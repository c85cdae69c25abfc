// The thirteen tricks of the current hand, and what the computer player asks of them: which cards have gone
// and which are the strongest still out.
#pragma once

#include <array>

#include "rules/game/ERound.h"

namespace dovrin {

/// As a trick index: the trick in play.
constexpr int kCurrentRound = -100;

class EHistoryManager {
 public:
  void Reset() { rounds_.fill(ERound()); }

  int getRoundNumber() const { return roundNumber_; }
  void setRoundNumber(int number) { roundNumber_ = number; }
  /// The trick in play, or the last trick once all thirteen are over.
  int getCurrentIndex() const { return roundNumber_ < kTricksPerHand ? roundNumber_ : kTricksPerHand - 1; }

  void setRoundInitiator(int index, int seat) { rounds_.at(index).setRoundInitiator(seat); }
  int getRoundInitiator(int index) const { return rounds_.at(index).getRoundInitiator(); }
  void setPlayerCard(int index, int seat, const ECard& card) { rounds_.at(index).SetPlayerCard(seat, card); }
  ECard getPlayerCard(int index, int seat) const { return rounds_.at(index).getPlayerCard(seat); }
  const ERound& getRound(int index) const { return rounds_.at(index); }
  int getRoundSuit(int index) const { return rounds_.at(index).getLedSuit(); }
  int getRoundWinner(int index, const EDovrin& contract) const {
    return rounds_.at(index).getWinner(contract);
  }
  ECard getWinnerCard(int index, const EDovrin& contract) const {
    return rounds_.at(index).getWinnerCard(contract);
  }

  /// Cards of the suit in the tricks so far, the trick in play included.
  int getSuitCount(int suit) const;
  /// Whether the card lies in one of the tricks 0 to `last` (kCurrentRound: the trick in play).
  bool cardWasPlayed(const ECard& card, int last) const;
  /// The highest card of the suit not in tricks 0 to `last`; with -1, the ace.
  ECard getStrongestCardNotPlayed(int suit, int last) const;
  /// The next highest unplayed card after the strongest; with -1, the king.
  ECard getSecondStrongestCardNotPlayed(int suit, int last) const;

 private:
  /// The last trick index that a query covers, clamped to the tricks that exist.
  int lastIndex(int last) const;

  std::array<ERound, kTricksPerHand> rounds_;
  int roundNumber_ = 0;
};

}  // namespace dovrin
