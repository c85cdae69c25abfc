/*
 * Cuts a text into fields that own their characters, joins fields with commas, and reads a field
 * as a number, giving an empty result rather than an exception on bad input.
 */
#include "platform/service/game/MessageFields.h"

#include <charconv>

namespace dovrin::service::game {

Fields splitFields(std::string_view text, char separator) {
  Fields fields;
  // Without this, the loop would return one empty field.
  if (text.empty()) return fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    fields.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::string joinFields(const Fields& fields, std::size_t first) {
  std::string text;
  for (std::size_t at = first; at < fields.size(); ++at) {
    if (at > first) text += ',';
    text += fields[at];
  }
  return text;
}

std::optional<std::int64_t> numberAt(const Fields& fields, std::size_t index) {
  if (index >= fields.size()) return std::nullopt;
  const std::string& field = fields[index];
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // Parsing stops at the first non-digit, so "12x" leaves the end short of the field; a value
  // beyond 64 bits sets the error.
  if (error != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
  return value;
}

}  // namespace dovrin::service::game
