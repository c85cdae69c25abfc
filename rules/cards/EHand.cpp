/*
 * Keeps the thirteen slots in step with a bit set of the cards held and a count per suit, so most
 * questions need no scan. SetCard updates all three when one slot changes, while Sort only
 * rearranges the slots. Card queries answer with an empty card and suit queries with kNoSuit when
 * nothing fits; a kNoSuit passed on to a card query gives an empty card again, so callers can
 * chain them.
 */
#include "rules/cards/EHand.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

#include "rules/cards/EUtilities.h"

namespace dovrin {

void EHand::SetCard(int index, const ECard& card) {
  ECard& slot = cards_.at(index);
  assert(slot == card || !(held_ & card.Bit()));  // a deck holds each card once
  // The old bit is cleared before the new one is set, so writing a card over itself keeps it held.
  held_ = (held_ & ~slot.Bit()) | card.Bit();
  // Empty cards have no bit and are skipped, as their suit is no index into the counts.
  if (slot.Bit()) --suitCounts_[slot.suit];
  if (card.Bit()) ++suitCounts_[card.suit];
  slot = card;
}

int EHand::getCardIndex(const ECard& card) const {
  for (int index = kHandSize - 1; index >= 0; --index) {
    if (cards_[index] == card) return index;
  }
  return -1;
}

int EHand::getSuitCount(int suit) const {
  if (suit >= kClubs && suit <= kSpades) return suitCounts_[suit];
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
    text += cards_[index].Code();
  }
}

uint64_t EHand::SuitBits(int suit) const {
  // Each suit takes thirteen bits, lowest value first, so hearts (suit 2) start at bit 26.
  constexpr uint64_t kSuitBits = (uint64_t{1} << kHandSize) - 1;
  return suit >= kClubs && suit <= kSpades ? (held_ >> (suit * kHandSize)) & kSuitBits : 0;
}

ECard EHand::getWeakestCard(int suit) const {
  const uint64_t bits = SuitBits(suit);
  // With 4 and 7 held the bits are 100100: two trailing zeros give 2 + 2 = 4, and in
  // getStrongestCard a width of six gives 2 + 6 - 1 = 7.
  return bits ? ECard(suit, kLowestValue + std::countr_zero(bits)) : ECard();
}

ECard EHand::getStrongestCard(int suit) const {
  const uint64_t bits = SuitBits(suit);
  return bits ? ECard(suit, kLowestValue + std::bit_width(bits) - 1) : ECard();
}

ECard EHand::getAverageCard(int suit) const {
  const int count = getSuitCount(suit);
  if (suit == kNoSuit || count == 0) return ECard();
  // The division rounds down: 4, 6 and 13 give 23 / 3 = 7, which is not held, so the search
  // upwards returns 13.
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
  // Without this test the loop below would never end when no other suit is held.
  if (GetSuitWithLeastCount(excluded, kNoSuit, kNoSuit) == kNoSuit) return kNoSuit;
  for (;;) {
    const int suit = EUtilities::RandomInt(kClubs, kSpades);
    if (suit != excluded && getSuitCount(suit) > 0) return suit;
  }
}

/// Sorts the number forms and writes the cards back: diamonds, clubs, hearts, spades, each ascending.
void EHand::Sort() {
  // The slots are written directly because the set of cards stays the same; going through SetCard
  // would put a card in two slots for a moment and trip its assert.
  std::array<int, kHandSize> numbers;
  for (int index = 0; index < kHandSize; ++index) numbers[index] = cards_[index].ToNumber();
  std::sort(numbers.begin(), numbers.end());
  for (int index = 0; index < kHandSize; ++index) cards_[index] = ECard::ToCard(numbers[index]);
}

}  // namespace dovrin
