/*
 * Answers questions about one trick by scanning the card slot of each seat, where a seat that has
 * not played holds an empty card. The winner is found in two steps: getWinnerCard picks a card
 * through getHighestCard, and getWinner turns it back into a seat through getPlayerNumber. Nothing
 * here changes the trick.
 */
#include "rules/game/ERound.h"

namespace dovrin {

ECard ERound::getRoundIniticatorCard() const { return initiator_ == kNoSeat ? ECard() : cards_[initiator_]; }

ECard ERound::getHighestCard(int suit) const {
  ECard highest;
  for (const ECard& card : cards_) {
    // Asking for kNoSuit yields the empty card, so a contract without trump makes getWinnerCard
    // fall back to the led suit.
    if (suit != kNoSuit && card.suit == suit && card.value > highest.value) highest = card;
  }
  return highest;
}

int ERound::getPlayerNumber(const ECard& card) const {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (cards_[seat] == card) return seat;
  }
  return kNoSeat;
}

/// The highest trump wins; with none, the highest card of the led suit.
ECard ERound::getWinnerCard(const EDovrin& contract) const {
  const ECard trump = getHighestCard(contract.suit);
  return trump.IsEmpty() ? getHighestCard(getLedSuit()) : trump;
}

int ERound::getWinner(const EDovrin& contract) const {
  const ECard best = getWinnerCard(contract);
  // An empty card is stopped here because getPlayerNumber could match it to a seat that has not
  // played.
  return best.IsEmpty() ? kNoSeat : getPlayerNumber(best);
}

int ERound::getSuitCount(int suit) const {
  int count = 0;
  for (const ECard& card : cards_) count += !card.IsEmpty() && card.suit == suit;
  return count;
}

bool ERound::CardWasPlayed(const ECard& card) const {
  for (const ECard& played : cards_) {
    if (played == card) return true;
  }
  return false;
}

void ERound::PrintCards(std::string& text) const {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat > 0) text += ',';
    text += cards_[seat].ToStringCard();
  }
}

}  // namespace dovrin
