// How a card code is drawn on the table's small marks: its rank as text, beside the picture of its suit,
// hearts and diamonds in red and spades and clubs in black.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/Color.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

struct CardMark {
  /// All but the last character of the code.
  std::string rank;
  /// Null for a code whose last character is no suit letter.
  const char* suitPicture = nullptr;
  engine::Color3B rankColor;

  static CardMark of(std::string_view code);
  /// Puts the suit's picture on `suit` and its colour on `rank`, and the rank into `rank`; a code with no
  /// suit letter keeps the picture and colour they had.
  void paint(engine::Sprite& suit, engine::Label& rank) const;
};

}  // namespace dovrin
