#include "table/chat/ChatText.h"

#include <algorithm>

namespace dovrin {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

struct Block {
  char32_t first;
  char32_t last;
};

constexpr Block kArabicBlocks[] = {{0x0600, 0x06ff}, {0x0750, 0x077f}, {0xfb50, 0xfdff}, {0xfe70, 0xfeff}};

/// The code point that starts at `text[i]`, moving `i` past it; a stray byte reads as itself.
char32_t decodeAt(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  const int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
  char32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
  for (int k = 0; k < extra && i < text.size() && isContinuationByte(text[i]); ++k)
    code = code << 6 | (static_cast<unsigned char>(text[i++]) & 0x3f);
  return code;
}

}  // namespace

std::string clipChatText(std::string_view text, std::size_t limit, std::size_t keep) {
  if (text.size() <= limit) return std::string(text);
  std::size_t end = std::min(keep, text.size());
  // Back off to the start of the character that the cut would split.
  if (end < text.size())
    while (end > 0 && isContinuationByte(text[end])) --end;
  std::string clipped(text.substr(0, end));
  clipped += kCutMark;
  return clipped;
}

bool hasArabicLetters(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t code = decodeAt(text, i);
    for (const Block& block : kArabicBlocks) {
      if (code >= block.first && code <= block.last) return true;
    }
  }
  return false;
}

}  // namespace dovrin
