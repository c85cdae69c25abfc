// The computer player's card: a fixed decision tree on this seat's place in the trick, on who declared and on
// what the tricks so far have shown. "Weakest of X, else Y" means Y when X gives no card.
#include <iostream>

#include "rules/game/EPlayer.h"

namespace dovrin {

/// What one choice reads at its start.
struct EPlayer::TrickView {
  int index;  // the trick in play
  int led;    // its led suit, none while this seat leads
  int trump;
  int declarer;
  ECard partner, right, left;  // the cards of the partner, the next seat and the seat before
  int winner;                  // the seat winning the trick so far
};

namespace {
// Both arguments are evaluated before the call, so a random fallback uses up draws even when the
// first card is taken. Evaluating it only on demand would change the later draws of a seeded game.
ECard Or(const ECard& first, const ECard& second) { return first.IsEmpty() ? second : first; }
}  // namespace

// Only remembers the choice; the card stays in the hand until PlayCard removes it.
void EPlayer::PickCardToPlay() { spotlight_ = PickCardToPlayAI(); }

// Gathers the state of the trick once and hands it to the function for this seat's place. Reset
// must have set both the history and the contract, as they are read without a check.
ECard EPlayer::PickCardToPlayAI() const {
  const int index = history_->getCurrentIndex();
  const ERound& round = history_->getRound(index);
  const TrickView trick{index,
                        round.getLedSuit(),
                        contract_->suit,
                        contract_->owner,
                        round.getPlayerCard(getPartner()),
                        round.getPlayerCard(getROpponent()),
                        round.getPlayerCard(getLOpponent()),
                        round.getWinner(*contract_)};
  ECard card;
  switch (getMYTurn(round)) {
    case 1:
      card = Lead(trick);
      break;
    case 2:
      card = PlaySecond(trick);
      break;
    case 3:
      card = PlayThird(trick);
      break;
    default:
      card = PlayLast(trick);
      break;
  }
  // An empty choice is only reported and still returned; PlayCard answers it with -1.
  if (card.IsEmpty()) std::cout << "Empty Card caught inside AI logic" << std::endl;
  return card;
}

/// The weakest card of a random suit other than trump; the weakest trump when only trumps are left.
ECard EPlayer::Discard() const {
  const int suit = PickRandomSuitIHave(contract_->suit);
  return suit == kNoSuit ? getMyWeakestCard(contract_->suit) : getMyWeakestCard(suit);
}

ECard EPlayer::Lead(const TrickView& t) const {
  const int right = getROpponent(), left = getLOpponent(), partner = getPartner();
  const bool opponentsOutOfTrump = PlayerOutOfSuit(right, t.trump) && PlayerOutOfSuit(left, t.trump);
  if (t.declarer == seat_) {
    if (IAmOutOfSuit(t.trump)) return WeakestOfRandomSuit(kNoSuit);
    // With no trump left against this side, trumps are saved and the longest side suit is led low.
    if (opponentsOutOfTrump) {
      return Or(getMyWeakestCard(GetMySuitWithLeastCount(t.trump, kNoSuit, kNoSuit)),
                getMyWeakestCard(t.trump));
    }
    if (PlayerHasStrongestCard(partner, t.trump)) return getMyWeakestCard(t.trump);
    // With no trump played yet, ace and king alone weigh 4 + 3 = 7, which is strength 3, so the
    // ace is led; a lone king weighs 3, strength 1, and goes through the average.
    if (GetMyDovrinStrength() > 2) return getMyStrongestCard(t.trump);
    return getMyAverageCard(t.trump);
  }
  // From here on the partner is the declarer; against any other declarer the lead is a low card of
  // a random suit.
  if (t.declarer != partner) return WeakestOfRandomSuit(kNoSuit);
  if (!IAmOutOfSuit(t.trump) && opponentsOutOfTrump) {
    ECard card = getMyStrongestCard(GetMySuitWithDominatingCard(t.trump));
    if (card.IsEmpty()) card = getMyWeakestCard(GetSuitIHaveAndPartnerOutOf(t.trump));
    if (card.IsEmpty()) card = getMyWeakestCard(GetMySuitWithLeastCount(t.trump, kNoSuit, kNoSuit));
    return Or(card, getMyWeakestCard(t.trump));
  }
  if (!IAmOutOfSuit(t.trump)) {
    // A low trump leaves the trick to the partner's strongest one; otherwise this seat leads its
    // own highest.
    return PlayerHasStrongestCard(partner, t.trump) ? getMyWeakestCard(t.trump) : getMyStrongestCard(t.trump);
  }
  ECard card = getMyStrongestCard(GetMySuitWithDominatingCard(kNoSuit));
  if (card.IsEmpty()) card = getMyWeakestCard(GetSuitIHaveAndPartnerOutOf(kNoSuit));
  return card.IsEmpty() ? WeakestOfRandomSuit(kNoSuit) : card;
}

ECard EPlayer::PlaySecond(const TrickView& t) const {
  const bool rightOut = PlayerOutOfSuit(getROpponent(), t.led);
  if (!IAmOutOfSuit(t.led)) {
    const ECard weakest = getMyWeakestCard(t.led);
    if (!rightOut) {
      // Only earlier tricks are asked, so the leader's card still counts as out: if it is the ace,
      // no card here is taken for the top one. In the first trick the index is -1 and the answer
      // is the ace.
      const ECard top = history_->getStrongestCardNotPlayed(t.led, t.index - 1);
      if (hand_.IsCardInHand(top)) return getMyStrongestCard(t.led);
      const ECard above = Barely2i3la(t.left);
      // The king is held back because the ace has not gone in an earlier trick. Over a 9, a hand
      // of 4, jack and king plays the jack, but 4 and king plays the 4.
      return above.IsEmpty() || above.value == kKing ? weakest : above;
    }
    if (!PlayerOutOfSuit(getPartner(), t.led)) {
      // The next seat is out of the led suit, so covering the leader's card is worthwhile only if
      // that seat cannot trump either.
      return PlayerOutOfSuit(getROpponent(), t.trump) ? Or(Barely2i3la(t.left), weakest) : weakest;
    }
    return Or(Barely2i3la(t.left), weakest);
  }
  if (IAmOutOfSuit(t.trump) || !rightOut) {
    return IAmOutOfSuit(t.trump) ? WeakestOfRandomSuit(kNoSuit) : getMyWeakestCard(t.trump);
  }
  // Both seats still to play may hold trumps, so none is spent on purpose; the random suit can
  // still turn out to be trump.
  if (!PlayerOutOfSuit(getROpponent(), t.trump) && !PlayerOutOfSuit(getPartner(), t.trump)) {
    return WeakestOfRandomSuit(kNoSuit);
  }
  return getMyWeakestCard(t.trump);
}

ECard EPlayer::PlayThird(const TrickView& t) const {
  const int right = getROpponent(), left = getLOpponent();
  const bool partnerWinning = t.winner == getPartner();
  const bool rightOutOfLed = PlayerOutOfSuit(right, t.led), rightOutOfTrump = PlayerOutOfSuit(right, t.trump);
  if (!IAmOutOfSuit(t.led)) {
    const ECard weakest = getMyWeakestCard(t.led), strongest = getMyStrongestCard(t.led);
    if (partnerWinning) {
      // The partner led, so both values are in the led suit. Playing high gains nothing if the
      // partner's card is higher, if no card outside this hand can beat it, or if ours is just one
      // above, such as a jack on a 10.
      const bool partnerHolds = t.partner.value > strongest.value || PartnersCardDominatesSuit(t.partner) ||
                                strongest.value == t.partner.value + 1;
      return partnerHolds ? weakest : strongest;
    }
    // Once the seat before has trumped, or its card is at least as high, no card of the led suit
    // wins here, so the lowest goes.
    return PlayerDidVelkan(left, t.index) || strongest.value <= t.left.value ? weakest : strongest;
  }
  if (partnerWinning) {
    if (!rightOutOfLed) {
      // The last seat may still follow suit; if it cannot beat the partner that way, no trump is
      // needed.
      if (PartnersCardDominatesSuit(t.partner)) return Discard();
      return Or(getMyWeakestCard(t.trump), WeakestOfRandomSuit(t.trump));
    }
    if (rightOutOfTrump) return Discard();
    // The last seat may trump the partner's card, so a side card goes first, and the highest trump
    // only when the hand has nothing else.
    return Or(WeakestOfRandomSuit(t.trump), getMyStrongestCard(t.trump));
  }
  const bool rightCanTrump = rightOutOfLed && !rightOutOfTrump;
  if (!PlayerDidVelkan(left, t.index)) {
    // A high trump makes it harder for the last seat to trump over it; if that seat is not
    // expected to trump, the lowest is enough.
    const ECard trump = rightCanTrump ? getMyStrongestCard(t.trump) : getMyWeakestCard(t.trump);
    return Or(trump, WeakestOfRandomSuit(kNoSuit));
  }
  if (rightCanTrump) return Or(getMyStrongestCard(t.trump), WeakestOfRandomSuit(kNoSuit));
  return Or(Barely2i3la(t.left), Discard());
}

ECard EPlayer::PlayLast(const TrickView& t) const {
  const bool partnerWinning = t.winner == getPartner();
  if (!IAmOutOfSuit(t.led)) {
    // The next seat led this trick, so only the seat before can have trumped against this side. If
    // it did, or the partner is winning, a high card of the led suit would be wasted.
    if (partnerWinning || (t.led != t.trump && PlayerDidVelkan(getLOpponent(), t.index))) {
      return getMyWeakestCard(t.led);
    }
    // The trick ends with this card, so the smallest winning margin will do: over a 9, a hand of
    // 6, jack and king plays the jack.
    return Or(Barely2i3la(history_->getWinnerCard(t.index, *contract_)), getMyWeakestCard(t.led));
  }
  if (partnerWinning) return Discard();
  if (IAmOutOfSuit(t.trump)) return WeakestOfRandomSuit(kNoSuit);
  if (t.left.suit == t.trump) return Or(Barely2i3la(t.left), Discard());
  // Reached when the partner is not winning and the seat before played no trump, so there is no
  // trump to beat and the lowest one is enough.
  return getMyWeakestCard(t.trump);
}

}  // namespace dovrin
