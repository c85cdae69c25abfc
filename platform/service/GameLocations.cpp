/*
 * Holds the fixed table of places to play and serves it as a span, by lookup on either of two
 * numbers, and as JSON. The table is built at compile time and does not change, so the pointers
 * and the span stay valid for the whole run.
 */
#include "platform/service/GameLocations.h"

#include <algorithm>
#include <iterator>

#include "platform/service/Json.h"

namespace dovrin::service {
namespace {

/// A win pays back twice the fee, and this much besides, so that the free places pay too.
constexpr std::int64_t kWinBonus = 100;

// Derives the id and the winnings: Subway, at(2, 3, "Subway", 10), gets id 3 and winnings 2 * 10 +
// 100 = 120, while a free place pays 100.
constexpr GameLocation at(std::int64_t background, std::int64_t picture, std::string_view name,
                          std::int64_t entryFee) {
  return {background + 1, background, picture, name, entryFee, 2 * entryFee + kWinBonus};
}

// The first number of each row equals its index, and the row order is also the order of the span
// and the JSON list.
constexpr GameLocation kLocations[] = {
    at(0, 0, "Isle of Dovrin", 0), at(1, 1, "Rooftop", 0),   at(2, 3, "Subway", 10),  at(3, 5, "Sheesha", 30),
    at(4, 7, "Stadium", 40),       at(5, 8, "Pyramids", 70), at(6, 10, "Beach", 120), at(7, 12, "F1", 270),
    at(8, 16, "Yacht", 300),       at(9, 19, "Castle", 440),
};

// Field is a pointer to a member of GameLocation, so one search serves both lookups; no match
// gives null.
template <typename Field>
const GameLocation* findBy(Field field, std::int64_t value) {
  const auto found = std::find_if(std::begin(kLocations), std::end(kLocations),
                                  [&](const GameLocation& location) { return location.*field == value; });
  return found == std::end(kLocations) ? nullptr : &*found;
}

JsonReply entryOf(const GameLocation& location) {
  JsonReply entry;
  entry.set("DovrinGameTypeSettingsId", location.gameTypeId).set("Name", location.name);
  entry.set("Background", location.background).set("Picture", location.picture);
  entry.set("EntryGL", location.entryFee).set("WinGL", location.winnings);
  return entry;
}

}  // namespace

std::span<const GameLocation> gameLocations() { return kLocations; }

const GameLocation* findLocationByGameType(std::int64_t gameTypeId) {
  return findBy(&GameLocation::gameTypeId, gameTypeId);
}

const GameLocation* findLocationByBackground(std::int64_t background) {
  return findBy(&GameLocation::background, background);
}

std::string gameLocationsJson() {
  std::vector<JsonReply> entries;
  for (const GameLocation& location : kLocations) entries.push_back(entryOf(location));
  return JsonReply::dumpList(std::move(entries));
}

}  // namespace dovrin::service
