// A new game and a new hand: the deck, its weak shuffle and the deal.
#include <utility>

#include "rules/cards/EUtilities.h"
#include "rules/game/ESingleGameManager.h"

namespace dovrin {

namespace {
constexpr int kFixedStartSuit = kDiamonds;
}  // namespace

void ESingleGameManager::InitializeGame() {
  InitializeCardDeck();
  for (int seat = 0; seat < kSeatCount; ++seat) players_[seat].Reset(seat, &history_, &contract_);
  scores_.Reset();
  history_.Reset();
  handNumber_ = 0;
  history_.setRoundNumber(0);
  dealer_ = PickFirstDealer();
  leader_ = current_ = NextSeat(dealer_);
  contract_.Reset();
  EmitPlain(TableCode::NewGame);
  stage_ = kNewHandDue;
}

void ESingleGameManager::InitializeFattiyyeh() {
  InitializeCardDeck();
  stage_ = kBidding;
  scores_.setTricks(0, 0);
  scores_.setTricks(1, 0);
  history_.setRoundNumber(0);
  ++handNumber_;
  contract_.Reset();
  dealer_ = NextSeat(dealer_);
  leader_ = current_ = NextSeat(dealer_);
  for (EPlayer& player : players_) {
    player.getBets().Reset();
    player.getHand().Reset();
  }
  history_.Reset();
  minimumBid_ = kLowestBid;
  claimOffer_ = kNoSeat;
  claim_ = false;

  bool valid = false;
  while (!valid) {
    Shuffle(kShuffleExchanges);
    Deal(dealer_);
    valid = true;
    for (int seat = 0; seat < kSeatCount && valid; ++seat) valid = HandIsValid(players_[seat].getHand());
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    players_[seat].SortHand();
    EmitHand(seat);
  }
  EmitPlain(TableCode::NewHand, handNumber_);
  Emit(TableCode::Dealer, dealer_);
  Emit(TableCode::FirstBidder, current_);
  EmitBidRequest();
}

/// Four blocks of thirteen, each one suit ascending, from a random start suit; the draws 0 and 4 both give
/// clubs.
void ESingleGameManager::InitializeCardDeck() {
  const int start = fixedDeck_ > 0 ? kFixedStartSuit : EUtilities::RandomInt(0, kSuitCount) % kSuitCount;
  for (int slot = 0; slot < kDeckSize; ++slot) {
    deck_[slot] = ECard((start + slot / kHandSize) % kSuitCount, kLowestValue + slot % kHandSize);
  }
}

/// A few random exchanges, no more: much of the deck's order survives a shuffle.
void ESingleGameManager::Shuffle(int exchanges) {
  shuffleCounter_ += 1.0;
  if (fixedDeck_ > 0) return;
  for (int exchange = 0; exchange < exchanges; ++exchange) {
    const int first = EUtilities::RandomInt(0, kDeckSize - 1);
    const int second = EUtilities::RandomInt(0, kDeckSize - 1);
    std::swap(deck_[first], deck_[second]);
  }
}

/// Block i of the deck goes to the seat i + 1 places after the dealer.
void ESingleGameManager::Deal(int dealer) {
  for (int block = 0; block < kSeatCount; ++block) {
    EHand& hand = players_[NextSeat(dealer, 1 + block)].getHand();
    hand.Reset();
    for (int slot = 0; slot < kHandSize; ++slot) hand.SetCard(slot, deck_[block * kHandSize + slot]);
  }
}

/// No hand may hold more than ten cards of one suit.
bool ESingleGameManager::HandIsValid(const EHand& hand) const {
  if (fixedDeck_ > 0) return true;
  for (int suit = kClubs; suit <= kSpades; ++suit) {
    if (hand.getSuitCount(suit) > kLongestSuit) return false;
  }
  return true;
}

int ESingleGameManager::PickFirstDealer() const { return EUtilities::RandomInt(0, kSeatCount - 1); }

}  // namespace dovrin
