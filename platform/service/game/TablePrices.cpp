#include "platform/service/game/TablePrices.h"

#include <iterator>

namespace dovrin::service::game {
namespace {

/// The level of each location, by background number; the dearer places need higher levels.
constexpr std::int64_t kLocationLevels[] = {0,   0,   1,   3,   4,   7,   12,   27,   30,   44,  82,
                                            124, 147, 277, 350, 520, 700, 1000, 1400, 1700, 2500};
constexpr std::int64_t kFeePerLevel = 10;
/// A win pays back twice the fee, and this much besides, so that the free places pay too.
constexpr std::int64_t kWinBonus = 100;

std::int64_t levelOf(int backgroundNumber) {
  if (backgroundNumber < 0 || backgroundNumber >= static_cast<int>(std::size(kLocationLevels))) return 0;
  return kLocationLevels[backgroundNumber];
}

}  // namespace

std::int64_t entryFee(int backgroundNumber) { return levelOf(backgroundNumber) * kFeePerLevel; }

std::int64_t winnings(int backgroundNumber) { return 2 * entryFee(backgroundNumber) + kWinBonus; }

}  // namespace dovrin::service::game
