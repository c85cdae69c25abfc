// The computer player's bid and trump, and the test that a seat holds nothing but winners.
#include <algorithm>

#include "rules/game/EPlayer.h"

namespace dovrin {

namespace {
constexpr int kLongTrumpRun = 7;  // a trump suit longer than this, with the ace, counts its low cards too
constexpr int kLowTrumpCards = 3;
constexpr int kBidsAboveEstimate = 3;
constexpr int kPartnerSupport = 5;  // a partner's bid above this one adds to the estimate
}  // namespace

/// As trump, every card high enough to outlast the others counts; a long suit headed by the ace counts its
/// low cards too, less one without the king. As a side suit: the ace, a guarded king, a twice-guarded queen.
int EPlayer::NumWinsForSuit(int suit, bool asTrump) const {
  const int count = hand_.getSuitCount(suit);
  const bool ace = hand_.IsCardInHand({suit, kAce}), king = hand_.IsCardInHand({suit, kKing});
  if (!asTrump) return ace + (king && count > 1) + (hand_.IsCardInHand({suit, kQueen}) && count > 2);
  int high = 0;
  for (int value = kAce; value > kAce - count && value >= kLowestValue; --value) {
    high += hand_.IsCardInHand({suit, value});
  }
  const int low = count - high;
  if (low > kLowTrumpCards && count > kLongTrumpRun && ace) return high + low - (king ? 0 : 1);
  return high;
}

int EPlayer::ChooseTrump() const {
  int best = 0, trump = kClubs;
  for (int suit = kClubs; suit <= kSpades; ++suit) {
    int total = NumWinsForSuit(suit, true);
    for (int step = 1; step < kSuitCount; ++step) total += NumWinsForSuit((suit + step) % kSuitCount, false);
    if (total > best) best = total, trump = suit;
  }
  return trump;
}

void EPlayer::otlob(int partnerBid, int leftOpponentBid, int rightOpponentBid) {
  const int a = partnerBid, b = leftOpponentBid, c = rightOpponentBid;
  const int trump = ChooseTrump();
  int tricks = NumWinsForSuit(trump, true);
  for (int step = 1; step < kSuitCount; ++step) tricks += NumWinsForSuit((trump + step) % kSuitCount, false);

  int bid = a <= kPartnerSupport ? tricks + kBidsAboveEstimate : a + tricks - kBidsAboveEstimate;
  bid = std::min(bid, kGrandBid);
  if (bid <= a || bid <= b || bid <= c || bid < kLowestBid) bid = kPass;
  const int highest = std::max({a, b, c});
  if (highest < bid && highest > kLowestBid) bid = highest + 1;  // overcall by one, not the full estimate
  if (a > kLowestBid && a > b && a > c) bid = bid > a + 1 ? a + 1 : kPass;
  if (b == kPass && c == kPass && a >= kLowestBid) bid = kPass;  // the partner holds it already
  bets_.currentBid = bid;
  bets_.currentBidSuit = trump;
}

/// Every other trump is gone, and in each suit held nothing above this seat's lowest card is still out.
bool EPlayer::CanWinEverything() const {
  const int trump = contract_->suit;
  if (hand_.getSuitCount(trump) < kTricksPerHand - history_->getSuitCount(trump)) return false;
  for (int suit = kClubs; suit <= kSpades; ++suit) {
    if (!IAmOutOfSuit(suit) && !IHaveAllDominatingCards(suit)) return false;
  }
  return true;
}

bool EPlayer::IHaveAllDominatingCards(int suit) const {
  const ECard lowest = getMyWeakestCard(suit);
  for (int value = lowest.value + 1; value <= kAce; ++value) {
    const ECard card(suit, value);
    if (!WasPlayed(card) && !hand_.IsCardInHand(card)) return false;
  }
  return true;
}

}  // namespace dovrin
