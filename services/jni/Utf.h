// Conversion between the UTF-8 of our strings and the UTF-16 of Java strings. Both directions accept any
// input: a byte or code unit that does not form a valid character becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace dovrin::jni {

/// UTF-8 to UTF-16; each maximal invalid subsequence becomes one U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);

/// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

/// The UTF-8 text with each maximal invalid subsequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);

}  // namespace dovrin::jni
