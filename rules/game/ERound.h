// One trick: the card each seat put in (empty until it plays) and the seat that led.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/cards/ECard.h"
#include "rules/game/EDovrin.h"

namespace dovrin {

class ERound {
 public:
  void setRoundInitiator(int seat) { initiator_ = seat; }
  int getRoundInitiator() const { return initiator_; }
  ECard getRoundIniticatorCard() const;
  /// The suit of the leader's card, or none while the leader has not played.
  int getLedSuit() const { return getRoundIniticatorCard().suit; }

  void SetPlayerCard(int seat, const ECard& card) {
    cards_.at(seat) = card;
    played_ = 0;
    for (const ECard& played : cards_) played_ |= played.Bit();
  }
  /// The bits of the cards in the trick.
  uint64_t getPlayedBits() const { return played_; }
  const ECard& getPlayerCard(int seat) const { return cards_.at(seat); }

  ECard getHighestCard(int suit) const;
  int getPlayerNumber(const ECard& card) const;
  int getWinner(const EDovrin& contract) const;
  ECard getWinnerCard(const EDovrin& contract) const;
  int getSuitCount(int suit) const;
  bool CardWasPlayed(const ECard& card) const;
  void PrintCards(std::string& text) const;

 private:
  std::array<ECard, kSeatCount> cards_;
  int initiator_ = kNoSeat;
  uint64_t played_ = 0;
};

}  // namespace dovrin
