// What one seat has bid in the current hand, and what the computer player chose for it.
#pragma once

#include <cstdint>

#include "rules/cards/ECard.h"

namespace dovrin {

constexpr int kPass = -1;
constexpr int kNotYetBid = 0;
constexpr int kLowestBid = 7;
constexpr int kGrandBid = 13;  // all thirteen tricks: it decides the game

struct EBetHistory {
  void Reset() { *this = EBetHistory(); }

  int32_t highestBid = 0;  // kept for the record's shape; nothing writes it
  int32_t lastBid = kNotYetBid;
  int32_t currentBid = 0;
  int32_t currentBidSuit = kNoSuit;
};

}  // namespace dovrin
