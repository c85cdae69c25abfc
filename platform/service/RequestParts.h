// Reading the numbers that a request's path and query carry: member ids and counts, positive decimals.
#pragma once

#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace dovrin::service {

/// A positive decimal that fits 64 bits, and nothing else around it.
std::optional<std::int64_t> positiveNumber(std::string_view text);
/// The path's `index`th captured group as a positive number.
std::optional<std::int64_t> pathNumber(const httplib::Request& request, std::size_t index);

}  // namespace dovrin::service
