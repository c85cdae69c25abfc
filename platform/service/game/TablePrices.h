// What a table costs and pays, by its location's background number (the location's index plus one, as
// the app names it at the table): the service's prices, whatever a client names.
#pragma once

#include <cstdint>

namespace dovrin::service::game {

/// Grape leaves a seated member pays when a game at this location starts.
std::int64_t entryFee(int backgroundNumber);
/// Grape leaves each member of the winning side gets.
std::int64_t winnings(int backgroundNumber);

}  // namespace dovrin::service::game
