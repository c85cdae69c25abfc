// Reading and writing the fields of one table message: a field that is missing or not a number reads as 0,
// so that no message a server sends can make the table read past its end. And the two sides of the table.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/protocol/TableCode.h"

namespace dovrin {

/// The leading decimal number of a text ("12abc" is 12), 0 when there is none.
inline int toNumber(std::string_view text) {
  int value = 0;
  const char* begin = text.data();
  if (!text.empty() && text.front() == '+') ++begin;
  std::from_chars(begin, text.data() + text.size(), value);
  return value;
}

inline int numberAt(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? toNumber(fields[index]) : 0;
}

inline std::string textAt(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

/// A number, or a message code, as a field.
inline std::string field(int value) { return std::to_string(value); }
inline std::string field(TableCode code) { return std::to_string(static_cast<int>(code)); }

/// Seats 0 and 2 are the red side, seats 1 and 3 the blue side; any other seat (a spectator's) is neither.
inline bool isRedSeat(int seat) { return seat == 0 || seat == 2; }
inline bool isBlueSeat(int seat) { return seat == 1 || seat == 3; }

}  // namespace dovrin
