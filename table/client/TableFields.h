// Reading the fields of one table message: a field that is missing or not a number reads as 0, so that no
// message a server sends can make the table read past its end.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace dovrin
