// One seat of the game: its hand, its bids and, when the computer player holds it, the choices of bid,
// trump and card. The computer player sees only this seat's hand, the bids and the cards played.
#pragma once

#include <string>

#include "rules/cards/EHand.h"
#include "rules/game/EBetHistory.h"
#include "rules/game/EDovrin.h"
#include "rules/game/EHistoryManager.h"

namespace dovrin {

/// A seat holding this many cards of one suit is asked for nothing less than all thirteen tricks; no hand
/// is dealt with more.
constexpr int kLongestSuit = 10;

class EPlayer {
 public:
  void Reset(int seat, const EHistoryManager* history, const EDovrin* contract);

  int getPartner() const { return PartnerOf(seat_); }
  /// Plays right after this seat.
  int getROpponent() const { return NextSeat(seat_, 1); }
  /// Plays right before this seat.
  int getLOpponent() const { return NextSeat(seat_, 3); }
  /// This seat's place in the trick: 1 when it led, then 2, 3 or 4.
  int getMYTurn(const ERound& trick) const;

  bool IAmOutOfSuit(int suit) const { return hand_.getSuitCount(suit) == 0; }
  bool HasTenOrMoreCards() const;
  /// The leader may play anything, and so may a seat out of the led suit; trumping is never required.
  bool CardToPlayIsLegal(const ECard& card) const;
  /// 1 when played, -1 when no slot holds the card, -2 when it may not be played.
  int PlayCard(const ECard& card);
  /// "A" when any card may be played, else the led suit's letter.
  std::string getLegalSuit() const;
  std::string OutputHand() const;

  void SortHand() { hand_.Sort(); }
  EHand& getHand() { return hand_; }
  const EHand& getHand() const { return hand_; }
  EBetHistory& getBets() { return bets_; }
  const EBetHistory& getBets() const { return bets_; }
  const ECard& getCardUnderSpotLight() const { return spotlight_; }

  // Bidding and the claim test.
  void otlob(int partnerBid, int leftOpponentBid, int rightOpponentBid);
  int NumWinsForSuit(int suit, bool asTrump) const;
  /// The suit that would take the most tricks as trump, the lower suit on ties.
  int ChooseTrump() const;
  bool CanWinEverything() const;
  bool IHaveAllDominatingCards(int suit) const;

  // Card choice.
  void PickCardToPlay();
  ECard PickCardToPlayAI() const;

  ECard getMyWeakestCard(int suit) const { return hand_.getWeakestCard(suit); }
  ECard getMyStrongestCard(int suit) const { return hand_.getStrongestCard(suit); }
  ECard getMyAverageCard(int suit) const { return hand_.getAverageCard(suit); }
  bool PlayerOutOfSuit(int seat, int suit) const;
  bool PlayerDidVelkan(int seat, int trick) const;
  int PickRandomSuitIHave(int excluded) const { return hand_.GetRandomSuitInHand(excluded); }
  int GetMySuitWithLeastCount(int a, int b, int c) const { return hand_.GetSuitWithLeastCount(a, b, c); }
  bool IHaveDominatingCard(int suit) const;
  int GetMySuitWithDominatingCard(int excluded) const;
  int GetSuitIHaveAndPartnerOutOf(int excluded) const;
  bool PartnersCardDominatesSuit(const ECard& card) const;
  bool PlayerHasStrongestCard(int seat, int suit) const;
  int GetMyDovrinStrength() const { return GetSuitStrength(contract_->suit); }
  int GetSuitStrength(int suit) const;
  int getNumberofOtherPlayersWithSuit(int suit) const;
  ECard Barely2i3la(const ECard& card) const;

 private:
  struct TrickView;
  ECard Lead(const TrickView& trick) const;
  ECard PlaySecond(const TrickView& trick) const;
  ECard PlayThird(const TrickView& trick) const;
  ECard PlayLast(const TrickView& trick) const;
  ECard WeakestOfRandomSuit(int excluded) const { return getMyWeakestCard(PickRandomSuitIHave(excluded)); }
  ECard Discard() const;
  bool WasPlayed(const ECard& card) const { return history_->cardWasPlayed(card, kCurrentRound); }

  int seat_ = kNoSeat;
  EHand hand_;
  ECard spotlight_;
  EBetHistory bets_;
  const EHistoryManager* history_ = nullptr;
  const EDovrin* contract_ = nullptr;
};

}  // namespace dovrin
