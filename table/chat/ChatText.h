// How the table shortens a long chat text: past a limit in bytes it keeps a head of at most so many bytes,
// ending on a whole character, and marks the cut with "...".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dovrin {

inline constexpr std::string_view kCutMark = "...";

/// The text as it is when it holds `limit` bytes or fewer; else its first whole characters within `keep`
/// bytes followed by "...".
std::string clipChatText(std::string_view text, std::size_t limit, std::size_t keep);

}  // namespace dovrin
