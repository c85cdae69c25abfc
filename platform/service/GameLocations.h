// The places a table can be played at: the list the app shows when a member picks one, with what sitting
// there costs and what winning there brings in grape leaves. The game service charges and pays by it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dovrin::service {

struct GameLocation {
  /// The id the app names when it creates a table or looks for one.
  std::int64_t gameTypeId;
  /// The number the table names the location by: its place in the list.
  std::int64_t background;
  /// The number of the location's pictures: its thumb and its table background.
  std::int64_t picture;
  std::string_view name;
  /// Grape leaves each player pays to sit down.
  std::int64_t entryFee;
  /// Grape leaves each winner takes home.
  std::int64_t winnings;
};

/// In the app's order: the first is the default table, the rest are the places a member picks from.
std::span<const GameLocation> gameLocations();
/// Null when no location has that id.
const GameLocation* findLocationByGameType(std::int64_t gameTypeId);
/// Null when no location has that number at the table.
const GameLocation* findLocationByBackground(std::int64_t background);

/// The list as the app reads it: a JSON array of flat objects of texts, written without blanks.
std::string gameLocationsJson();

}  // namespace dovrin::service
