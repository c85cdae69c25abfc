#include "platform/engine/widgets/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7f;
constexpr char32_t kLastControl = 0x9f;

bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

/// The length of the valid sequence at `text[i]`, or 0 when the bytes there are not one; sets `code`.
std::size_t sequenceAt(std::string_view text, std::size_t i, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t size = 0;
  char32_t least = 0;
  if (lead < 0x80) return code = lead, 1;
  if (lead >= 0xc2 && lead <= 0xdf) size = 2, least = 0x80, code = lead & 0x1f;
  if (lead >= 0xe0 && lead <= 0xef) size = 3, least = 0x800, code = lead & 0x0f;
  if (lead >= 0xf0 && lead <= 0xf4) size = 4, least = 0x10000, code = lead & 0x07;
  if (size == 0 || i + size > text.size()) return 0;
  for (std::size_t k = 1; k < size; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if (!isContinuation(byte)) return 0;
    code = code << 6 | (byte & 0x3f);
  }
  // Overlong forms, surrogates and values past the last code point are not characters.
  if (code < least || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return 0;
  return size;
}

}  // namespace

std::string clean(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const std::size_t size = sequenceAt(text, i, code);
    if (size == 0) {
      ++i;
      continue;
    }
    const bool control = code < kFirstPrintable || (code >= kDelete && code <= kLastControl);
    if (!control) kept.append(text.substr(i, size));
    i += size;
  }
  return kept;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += isContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < text.size(); ++i) {
    if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (seen++ == count) break;
  }
  return text.substr(0, i);
}

std::size_t lastCharacterStart(std::string_view text) {
  std::size_t i = text.size();
  while (i > 0 && isContinuation(static_cast<unsigned char>(text[i - 1]))) --i;
  return i > 0 ? i - 1 : 0;
}

bool readsRightToLeft(std::string_view text) {
  constexpr char32_t kArabicFirst = 0x0600, kArabicLast = 0x06ff;
  constexpr char32_t kArabicFormsFirst = 0xfb50, kArabicFormsLast = 0xfeff;
  constexpr char32_t kLatinLast = 0x024f;
  for (std::size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const std::size_t size = sequenceAt(text, i, code);
    i += size > 0 ? size : 1;
    if ((code >= kArabicFirst && code <= kArabicLast) ||
        (code >= kArabicFormsFirst && code <= kArabicFormsLast))
      return true;
    const bool latinLetter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
                             (code >= 0xc0 && code <= kLatinLast && code != 0xd7 && code != 0xf7);
    if (latinLetter) return false;
  }
  return false;
}

}  // namespace engine::utf8
