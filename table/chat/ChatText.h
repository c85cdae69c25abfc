// How the table shortens a long chat text: past a limit in bytes it keeps a head of at most so many bytes,
// ending on a whole character, and marks the cut with "...". And which of the two sizes a line of the
// table takes: a text that the engine sets in the Arabic face, which stands larger at the same size, takes
// the Arabic one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dovrin {

inline constexpr std::string_view kCutMark = "...";

/// The text as it is when it holds `limit` bytes or fewer; else its first whole characters within `keep`
/// bytes followed by "...".
std::string clipChatText(std::string_view text, std::size_t limit, std::size_t keep);

/// Whether the text holds a letter of the Arabic script.
bool hasArabicLetters(std::string_view text);

/// Whether the engine draws the text in the app's font wholly in the Arabic face: a text mostly of Arabic
/// letters. A Latin text with an Arabic name in it keeps the Latin face.
bool takesArabicFace(std::string_view text);

/// The size for text in the Latin face, or the one for the Arabic face.
inline float sizeForScript(std::string_view text, float latin, float arabic) {
  return takesArabicFace(text) ? arabic : latin;
}

}  // namespace dovrin
