// A hand of thirteen slots. Playing a card empties its slot; the other slots keep their places, so a hand's
// text always has thirteen codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/cards/ECard.h"

namespace dovrin {

constexpr int kHandSize = 13;

class EHand {
 public:
  void Reset() {
    cards_.fill(ECard());
    held_ = 0;
    suitCounts_ = {};
  }
  void SetCard(int index, const ECard& card);
  const ECard& getCard(int index) const { return cards_.at(index); }

  /// The last slot that holds an equal card, -1 when none does.
  int getCardIndex(const ECard& card) const;
  bool IsCardInHand(const ECard& card) const {
    return card.Bit() ? (held_ & card.Bit()) != 0 : getCardIndex(card) >= 0;
  }
  void RemoveCardFromHand(int index) { SetCard(index, ECard()); }

  /// The number of slots of a suit; with -1, the empty slots.
  int getSuitCount(int suit) const;
  int getSum(int suit) const;
  void ToStringHand(std::string& text) const;

  ECard getWeakestCard(int suit) const;
  ECard getStrongestCard(int suit) const;
  /// The card nearest the mean value of the suit: that value if held, else the lowest above, else the
  /// highest below.
  ECard getAverageCard(int suit) const;

  /// Among the suits other than a, b and c, the one with the most cards (the lowest suit on ties), -1 when
  /// none of them is held.
  int GetSuitWithLeastCount(int a, int b, int c) const;
  bool IsThisOnlySuitInHand(int suit) const;
  /// A random suit held, other than the excluded one; -1 when no other suit is held.
  int GetRandomSuitInHand(int excluded) const;
  /// Diamonds, clubs, hearts, spades, each ascending. Used on full hands.
  void Sort();

 private:
  /// The values held of a suit, one bit each from the 2 up.
  uint64_t SuitBits(int suit) const;

  std::array<ECard, kHandSize> cards_;
  // The cards of the slots as a set, and how many of each suit: a deck holds each card once.
  uint64_t held_ = 0;
  std::array<int, kSuitCount> suitCounts_{};
};

}  // namespace dovrin
