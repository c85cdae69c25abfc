/*
 * Parses request numbers strictly, giving none for whatever is not wholly a positive decimal.
 */
#include "platform/service/RequestParts.h"

#include <charconv>

namespace dovrin::service {

std::optional<std::int64_t> positiveNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, "12a", "+5", "0" and numbers past 64 bits all end here.
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

std::optional<std::int64_t> pathNumber(const httplib::Request& request, std::size_t index) {
  return request.matches.size() > index ? positiveNumber(request.matches[index].str()) : std::nullopt;
}

}  // namespace dovrin::service
