#include "table/chat/ChatText.h"

#include <algorithm>

namespace dovrin {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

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

}  // namespace dovrin
