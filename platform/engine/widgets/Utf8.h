// Counting and cutting UTF-8 text by characters (code points), for typed text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// The text without invalid bytes and without control characters (line breaks included).
std::string clean(std::string_view text);
/// How many characters the (valid) text holds.
std::size_t length(std::string_view text);
/// The first `count` characters of the text.
std::string_view prefix(std::string_view text, std::size_t count);
/// Where the last character begins; 0 for an empty text.
std::size_t lastCharacterStart(std::string_view text);
/// Whether the text reads right to left: its first letter of a strong direction is Arabic.
bool readsRightToLeft(std::string_view text);

}  // namespace engine::utf8
