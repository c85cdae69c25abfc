/*
 * Answers which cards have gone by scanning the tricks from the first up to a given index. Every
 * scan takes its end from lastIndex, so kCurrentRound and a finished hand are handled in one
 * place.
 */
#include "rules/game/EHistoryManager.h"

#include <algorithm>

namespace dovrin {

int EHistoryManager::lastIndex(int last) const {
  // After the last trick the round number can be 13, which is cut to 12; -1 stays -1, so the loops
  // cover no trick.
  return std::min(last == kCurrentRound ? roundNumber_ : last, kTricksPerHand - 1);
}

int EHistoryManager::getSuitCount(int suit) const {
  int count = 0;
  for (int index = 0; index <= lastIndex(kCurrentRound); ++index) count += rounds_[index].getSuitCount(suit);
  return count;
}

bool EHistoryManager::cardWasPlayed(const ECard& card, int last) const {
  if (card.Bit()) {
    uint64_t played = 0;
    for (int index = 0; index <= lastIndex(last); ++index) played |= rounds_[index].getPlayedBits();
    return (played & card.Bit()) != 0;
  }
  for (int index = 0; index <= lastIndex(last); ++index) {
    if (rounds_[index].CardWasPlayed(card)) return true;
  }
  return false;
}

ECard EHistoryManager::getStrongestCardNotPlayed(int suit, int last) const {
  if (last == -1) return {suit, kAce};
  for (int value = kAce; value >= kLowestValue; --value) {
    if (!cardWasPlayed(ECard(suit, value), last)) return {suit, value};
  }
  // With the whole suit gone the lowest card is returned although it has been played.
  return {suit, kLowestValue};
}

ECard EHistoryManager::getSecondStrongestCardNotPlayed(int suit, int last) const {
  if (last == -1) return {suit, kKing};
  const ECard strongest = getStrongestCardNotPlayed(suit, last);
  for (int value = kAce; value >= kLowestValue; --value) {
    // With the ace and queen gone, the king is the strongest, so this skips it and returns the
    // jack.
    if (value != strongest.value && !cardWasPlayed(ECard(suit, value), last)) return {suit, value};
  }
  return {suit, kLowestValue};
}

}  // namespace dovrin
