// The contract of a hand: the winning bid, the trump it named and the declarer's seat.
#pragma once

#include <cstdint>

#include "rules/cards/ECard.h"

namespace dovrin {

constexpr int kNoSeat = -1;
constexpr int kSeatCount = 4;
constexpr int kTricksPerHand = 13;

/// Seats 0 and 2 are side A, seats 1 and 3 side B.
constexpr int SideOf(int seat) { return seat % 2; }
constexpr int PartnerOf(int seat) { return (seat + 2) % kSeatCount; }
constexpr int NextSeat(int seat, int steps = 1) { return (seat + steps) % kSeatCount; }

struct EDovrin {
  void Reset() { *this = EDovrin(); }

  int32_t value = 0;
  int32_t suit = kNoSuit;
  int32_t owner = kNoSeat;
};

}  // namespace dovrin
