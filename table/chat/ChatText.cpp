#include "table/chat/ChatText.h"

#include <algorithm>

#include "foundation/kit/AppFont.h"
#include "platform/engine/backend/text/FontTable.h"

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

bool hasArabicLetters(std::string_view text) { return engine::FontTable::containsArabic(text); }

// The face marks a Latin text with Arabic words in it; any other text with an Arabic letter is set in the
// Arabic face whole.
bool takesArabicFace(std::string_view text) {
  return hasArabicLetters(text) && !engine::FontTable::faceFor(kAppFont, text).leftToRight;
}

}  // namespace dovrin
