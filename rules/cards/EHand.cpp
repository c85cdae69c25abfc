#include "rules/cards/EHand.h"

#include <utility>

#include "rules/cards/EUtilities.h"

namespace dovrin {

int EHand::getCardIndex(const ECard& card) const {
  for (int index = kHandSize - 1; index >= 0; --index) {
    if (cards_[index] == card) return index;
  }
  return -1;
}

int EHand::getSuitCount(int suit) const {
  int count = 0;
  for (const ECard& card : cards_) count += card.suit == suit;
  return count;
}

int EHand::getSum(int suit) const {
  if (suit == kNoSuit) return 0;
  int sum = 0;
  for (const ECard& card : cards_) sum += card.suit == suit ? card.value : 0;
  return sum;
}

void EHand::ToStringHand(std::string& text) const {
  for (int index = 0; index < kHandSize; ++index) {
    if (index > 0) text += ',';
    text += cards_[index].ToStringCard();
  }
}

ECard EHand::getWeakestCard(int suit) const {
  ECard weakest;
  if (suit == kNoSuit) return weakest;
  for (const ECard& card : cards_) {
    if (card.suit == suit && (weakest.IsEmpty() || card.value < weakest.value)) weakest = card;
  }
  return weakest;
}

ECard EHand::getStrongestCard(int suit) const {
  ECard strongest;
  if (suit == kNoSuit) return strongest;
  for (const ECard& card : cards_) {
    if (card.suit == suit && card.value > strongest.value) strongest = card;
  }
  return strongest;
}

ECard EHand::getAverageCard(int suit) const {
  const int count = getSuitCount(suit);
  if (suit == kNoSuit || count == 0) return ECard();
  const int mean = getSum(suit) / count;
  if (IsCardInHand(ECard(suit, mean))) return ECard(suit, mean);
  for (int value = mean + 1; value <= kAce; ++value) {
    if (IsCardInHand(ECard(suit, value))) return ECard(suit, value);
  }
  for (int value = mean - 1; value >= kLowestValue; --value) {
    if (IsCardInHand(ECard(suit, value))) return ECard(suit, value);
  }
  return ECard();
}

int EHand::GetSuitWithLeastCount(int a, int b, int c) const {
  int longest = kNoSuit, most = 0;
  for (int suit = kClubs; suit <= kSpades; ++suit) {
    if (suit == a || suit == b || suit == c) continue;
    const int count = getSuitCount(suit);
    if (count > most) longest = suit, most = count;
  }
  return longest;
}

bool EHand::IsThisOnlySuitInHand(int suit) const {
  for (const ECard& card : cards_) {
    if (!card.IsEmpty() && card.suit != suit) return false;
  }
  return true;
}

int EHand::GetRandomSuitInHand(int excluded) const {
  if (GetSuitWithLeastCount(excluded, kNoSuit, kNoSuit) == kNoSuit) return kNoSuit;
  for (;;) {
    const int suit = EUtilities::RandomInt(kClubs, kSpades);
    if (suit != excluded && getSuitCount(suit) > 0) return suit;
  }
}

void EHand::Sort() {
  std::array<int, kHandSize> numbers;
  for (int index = 0; index < kHandSize; ++index) numbers[index] = cards_[index].ToNumber();
  for (int pass = 0; pass < kHandSize - 1; ++pass) {
    for (int index = 0; index + 1 < kHandSize; ++index) {
      if (numbers[index] > numbers[index + 1]) std::swap(numbers[index], numbers[index + 1]);
    }
  }
  for (int index = 0; index < kHandSize; ++index) cards_[index] = ECard::ToCard(numbers[index]);
}

}  // namespace dovrin
