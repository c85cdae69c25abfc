// Builds one table message: the code, then each field, joined by ",".
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "rules/protocol/TableCode.h"

namespace dovrin {

namespace detail {
inline void appendField(std::string& text, int value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}
inline void appendField(std::string& text, std::string_view value) { text.append(value); }
}  // namespace detail

/// `TableMessage(TableCode::BidRequest, 2, 7)` is "21,2,7".
template <class... Fields>
std::string TableMessage(TableCode code, const Fields&... fields) {
  std::string text;
  detail::appendField(text, static_cast<int>(code));
  ((text += ',', detail::appendField(text, fields)), ...);
  return text;
}

}  // namespace dovrin
