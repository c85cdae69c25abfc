#include "services/jni/Utf.h"

#include <cstdint>

namespace dovrin::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kSupplementaryFirst = 0x10000;

/// One decoded character and the number of bytes it took (at least one).
struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

/// The lowest and highest allowed second byte after a lead byte (they rule out overlong forms,
/// surrogates and values above U+10FFFF); continuation bytes after the second run 0x80..0xBF.
struct LeadRule {
  std::uint8_t secondLow;
  std::uint8_t secondHigh;
  std::size_t length;
};

LeadRule leadRule(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {0x80, 0xBF, 2};
  if (lead == 0xE0) return {0xA0, 0xBF, 3};
  if (lead == 0xED) return {0x80, 0x9F, 3};
  if (lead >= 0xE1 && lead <= 0xEF) return {0x80, 0xBF, 3};
  if (lead == 0xF0) return {0x90, 0xBF, 4};
  if (lead >= 0xF1 && lead <= 0xF3) return {0x80, 0xBF, 4};
  if (lead == 0xF4) return {0x80, 0x8F, 4};
  return {0, 0, 0};
}

/// Decodes the character at the front of `text`; an invalid start gives U+FFFD over the bytes that
/// could still have begun a character (the maximal subpart).
Decoded decodeOne(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const LeadRule rule = leadRule(lead);
  if (rule.length == 0) return {kReplacement, 1};
  char32_t codePoint = lead & (0xFF >> (rule.length + 1));
  for (std::size_t i = 1; i < rule.length; ++i) {
    if (i >= text.size()) return {kReplacement, i};
    const auto byte = static_cast<std::uint8_t>(text[i]);
    const bool fits = i == 1 ? byte >= rule.secondLow && byte <= rule.secondHigh : (byte & 0xC0) == 0x80;
    if (!fits) return {kReplacement, i};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {codePoint, rule.length};
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < kSupplementaryFirst) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void appendUtf16(std::u16string& out, char32_t c) {
  if (c < kSupplementaryFirst) {
    out += static_cast<char16_t>(c);
    return;
  }
  const char32_t offset = c - kSupplementaryFirst;
  out += static_cast<char16_t>(kSurrogateFirst + (offset >> 10));
  out += static_cast<char16_t>(kLowSurrogateFirst + (offset & 0x3FF));
}

bool isHighSurrogate(char32_t unit) { return unit >= kSurrogateFirst && unit < kLowSurrogateFirst; }
bool isLowSurrogate(char32_t unit) { return unit >= kLowSurrogateFirst && unit <= kSurrogateLast; }

/// Every character of the UTF-8 text, an invalid one as U+FFFD, appended to a text of type `Out`.
template <class Out>
Out transcoded(std::string_view text, void (*append)(Out&, char32_t)) {
  Out out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Decoded decoded = decodeOne(text);
    append(out, decoded.codePoint);
    text.remove_prefix(decoded.length);
  }
  return out;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) { return transcoded<std::u16string>(text, &appendUtf16); }

std::string utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      const char32_t low = text[++i];
      appendUtf8(out, kSupplementaryFirst + ((unit - kSurrogateFirst) << 10) + (low - kLowSurrogateFirst));
    } else {
      appendUtf8(out, isHighSurrogate(unit) || isLowSurrogate(unit) ? kReplacement : unit);
    }
  }
  return out;
}

std::string validUtf8(std::string_view text) { return transcoded<std::string>(text, &appendUtf8); }

}  // namespace dovrin::jni
