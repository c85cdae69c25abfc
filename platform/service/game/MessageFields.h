// The fields of the texts on the game connection: split on "," keeping empty fields, joined back, and read
// as numbers only when the whole field is one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovrin::service::game {

using Fields = std::vector<std::string>;

/// "a,,b" gives "a", "" and "b"; an empty text gives no field.
Fields splitFields(std::string_view text, char separator = ',');
std::string joinFields(const Fields& fields, std::size_t first = 0);
/// The field as a whole decimal number; none when it is missing or holds anything else.
std::optional<std::int64_t> numberAt(const Fields& fields, std::size_t index);

}  // namespace dovrin::service::game
