// What this seat knows of the others: the suits they have shown out of, the cards still out, the strength
// of a suit. Played always means in one of the tricks of this hand so far, the trick in play included.
#include "rules/game/EPlayer.h"

namespace dovrin {

namespace {
constexpr double kTopWeight = 4.0;
/// The sums of weights up to which a suit's strength is 1, 2 and 3; above the last it is 4.
constexpr double kStrengthBands[] = {3, 5, 7};
}  // namespace

/// Another seat is out of a suit when it did not follow a trick led in it, or when every card of the suit
/// still out is in this seat's hand. A seat that has not yet played to a trick has not shown out.
bool EPlayer::PlayerOutOfSuit(int seat, int suit) const {
  if (seat == seat_) return IAmOutOfSuit(suit);
  for (int index = 0; index <= history_->getCurrentIndex(); ++index) {
    const ECard& card = history_->getRound(index).getPlayerCard(seat);
    if (history_->getRoundSuit(index) == suit && !card.IsEmpty() && card.suit != suit) return true;
  }
  return hand_.getSuitCount(suit) == kTricksPerHand - history_->getSuitCount(suit);
}

/// The seat trumped a trick led in another suit.
bool EPlayer::PlayerDidVelkan(int seat, int trick) const {
  const ERound& round = history_->getRound(trick);
  return round.getLedSuit() != contract_->suit && round.getPlayerCard(seat).suit == contract_->suit;
}

bool EPlayer::IHaveDominatingCard(int suit) const {
  return !IAmOutOfSuit(suit) &&
         getMyStrongestCard(suit) == history_->getStrongestCardNotPlayed(suit, kCurrentRound);
}

int EPlayer::GetMySuitWithDominatingCard(int excluded) const {
  for (int suit = kClubs; suit <= kSpades; ++suit) {
    if (suit != excluded && IHaveDominatingCard(suit)) return suit;
  }
  return kNoSuit;
}

int EPlayer::GetSuitIHaveAndPartnerOutOf(int excluded) const {
  for (int suit = kClubs; suit <= kSpades; ++suit) {
    if (suit != excluded && !IAmOutOfSuit(suit) && !PlayerOutOfSuit(getPartner(), suit)) return suit;
  }
  return kNoSuit;
}

/// Nothing above the card can still beat it: an ace, or every higher card is gone or in this hand.
bool EPlayer::PartnersCardDominatesSuit(const ECard& card) const {
  if (card.value == kAce) return true;
  if (card.IsEmpty()) return false;
  for (int value = card.value + 1; value <= kAce; ++value) {
    const ECard higher(card.suit, value);
    if (!WasPlayed(higher) && !hand_.IsCardInHand(higher)) return false;
  }
  return true;
}

/// When the two strongest cards still out are not neighbours, the card between them has gone: the answer is
/// whether the seat's partner played it and won that trick.
bool EPlayer::PlayerHasStrongestCard(int seat, int suit) const {
  const int partner = PartnerOf(seat);
  const ECard first = history_->getStrongestCardNotPlayed(suit, kCurrentRound);
  const ECard second = history_->getSecondStrongestCardNotPlayed(suit, kCurrentRound);
  if (second.value == first.value - 1) return false;
  const ECard between(suit, second.value + 1);
  for (int index = 0; index <= history_->getCurrentIndex(); ++index) {
    const ERound& round = history_->getRound(index);
    if (round.getPlayerCard(partner) == between && round.getWinner(*contract_) == partner) return true;
  }
  return false;
}

/// The highest card still out weighs 4, the next 3, then 2 and 1, then a fraction for each lower one; the
/// weights of the cards held make the strength, 1 to 4.
int EPlayer::GetSuitStrength(int suit) const {
  const double lowWeight = 1.0 / getNumberofOtherPlayersWithSuit(contract_->suit);
  double weight = kTopWeight, sum = 0;
  for (int value = kAce; value >= kLowestValue; --value) {
    const ECard card(suit, value);
    if (hand_.IsCardInHand(card)) sum += weight;
    if (WasPlayed(card)) continue;
    weight = weight > 1.0 ? weight - 1.0 : lowWeight;
  }
  int strength = 1;
  for (const double band : kStrengthBands) {
    if (sum <= band) return strength;
    ++strength;
  }
  return strength;
}

int EPlayer::getNumberofOtherPlayersWithSuit(int suit) const {
  int count = 1;
  for (const int seat : {getROpponent(), getPartner(), getLOpponent()}) count += !PlayerOutOfSuit(seat, suit);
  return count;
}

/// The lowest card of the same suit just above the given one, a king at most.
ECard EPlayer::Barely2i3la(const ECard& card) const {
  if (card.IsEmpty() || card.value == kAce) return ECard();
  for (int value = card.value + 1; value <= kKing; ++value) {
    if (hand_.IsCardInHand(ECard(card.suit, value))) return {card.suit, value};
  }
  return ECard();
}

}  // namespace dovrin
