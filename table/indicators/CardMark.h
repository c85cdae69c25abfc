// How a card code is drawn on the table's small marks: its rank as text, beside the picture of its suit,
// hearts and diamonds in red and spades and clubs in black.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/Color.h"

namespace dovrin {

struct CardMark {
  /// All but the last character of the code.
  std::string rank;
  /// Null for a code whose last character is no suit letter.
  const char* suitPicture = nullptr;
  engine::Color3B rankColor;

  static CardMark of(std::string_view code);
};

}  // namespace dovrin
