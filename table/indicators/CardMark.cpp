/*
 * Splits a card code into rank text and suit letter, then finds the letter's picture and colour in
 * a small table.
 */
#include "table/indicators/CardMark.h"

#include <array>

#include "foundation/kit/KRMSprite.h"

namespace dovrin {
namespace {

struct Suit {
  char letter;
  const char* picture;
  engine::Color3B color;
};

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr std::array<Suit, 4> kSuits = {{
    {'H', "HeartIndicator.png", kRed},
    {'D', "DiamondIndicator.png", kRed},
    {'S', "SpadesIndicator.png", kBlack},
    {'C', "ClubIndicator.png", kBlack},
}};

}  // namespace

CardMark CardMark::of(std::string_view code) {
  CardMark mark;
  // back() is undefined on an empty view, so an empty code returns here with no rank and no
  // picture.
  if (code.empty()) return mark;
  // Only the last character is cut off, so a two-character rank survives: "10H" gives "10".
  mark.rank = code.substr(0, code.size() - 1);
  for (const Suit& suit : kSuits) {
    if (suit.letter != code.back()) continue;
    mark.suitPicture = suit.picture;
    mark.rankColor = suit.color;
  }
  return mark;
}

void CardMark::paint(engine::Sprite& suit, engine::Label& rankLabel) const {
  if (suitPicture) {
    KRMSprite::setImageFor(suit, suitPicture);
    rankLabel.setColor(rankColor);
  }
  rankLabel.setString(rank);
}

}  // namespace dovrin
