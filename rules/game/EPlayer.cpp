/*
 * Applies the rules of following suit to one seat's hand. The led suit comes from the history and
 * the cards from the hand, so Reset must have supplied a history before any legality question.
 * PlayCard changes only the hand and does not enter the card in the trick.
 */
#include "rules/game/EPlayer.h"

#include "rules/cards/EUtilities.h"

namespace dovrin {

void EPlayer::Reset(int seat, const EHistoryManager* history, const EDovrin* contract) {
  seat_ = seat;
  hand_.Reset();
  spotlight_.MakeCardEmpty();
  bets_.Reset();
  history_ = history;
  contract_ = contract;
}

int EPlayer::getMYTurn(const ERound& trick) const {
  // Adding kSeatCount keeps the remainder from going negative: seat 0 after a lead by seat 3 gives
  // (0 - 3 + 4) % 4 + 1 = 2.
  return (seat_ - trick.getRoundInitiator() + kSeatCount) % kSeatCount + 1;
}

bool EPlayer::HasTenOrMoreCards() const {
  for (int suit = kClubs; suit <= kSpades; ++suit) {
    if (hand_.getSuitCount(suit) >= kLongestSuit) return true;
  }
  return false;
}

bool EPlayer::CardToPlayIsLegal(const ECard& card) const {
  const ERound& trick = history_->getRound(history_->getCurrentIndex());
  const int led = trick.getLedSuit();
  return trick.getRoundInitiator() == seat_ || led == kNoSuit || IAmOutOfSuit(led) || card.suit == led;
}

int EPlayer::PlayCard(const ECard& card) {
  const int index = hand_.getCardIndex(card);
  // An empty card equals any emptied slot, so the index alone would not reject it.
  if (card.IsEmpty() || index < 0) return -1;
  if (!CardToPlayIsLegal(card)) return -2;
  hand_.RemoveCardFromHand(index);
  return 1;
}

std::string EPlayer::getLegalSuit() const {
  const ERound& trick = history_->getRound(history_->getCurrentIndex());
  const int led = trick.getLedSuit();
  if (trick.getRoundInitiator() == seat_ || led == kNoSuit || IAmOutOfSuit(led)) return "A";
  return std::string(EUtilities::ToStringSuit(led));
}

std::string EPlayer::OutputHand() const {
  std::string text;
  hand_.ToStringHand(text);
  return text;
}

}  // namespace dovrin
