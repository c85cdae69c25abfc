/*
 * Builds one card of the row in two stages: the back, the number picture and an empty suit and
 * rank come at creation, and drawPlayedCard() fills in the rest.
 */
#include "table/indicators/KRMBurstItem.h"

#include <fmt/format.h>

#include "foundation/kit/AppFont.h"
#include "table/indicators/CardMark.h"

namespace dovrin {
namespace {

constexpr const char* kCardBack = "BrustCardBack.png";
constexpr engine::Vec2 kNumberAt{0, -40};
constexpr float kRankSize = 14;
constexpr float kSuitScale = 0.6f;
constexpr engine::Vec2 kRankAt{-12, 0};

}  // namespace

bool KRMBurstItem::initWithNumber(int number) {
  if (!KRMSprite::init(engine::Color4B{0, 0, 0, 0}, 0, 0)) return false;
  addImageView(kCardBack);
  // The number picture may be null, and the item then goes on without it.
  if (engine::Sprite* numberPicture = addImageView(fmt::format("card{}.png", number)))
    numberPicture->setPosition(kNumberAt);
  suitSprite_ = engine::Sprite::create();
  addChild(suitSprite_);
  rankLabel_ = engine::Label::create("", kAppFont, kRankSize);
  addChild(rankLabel_);
  setVisible(true);
  return true;
}

void KRMBurstItem::drawPlayedCard(const std::string& card) {
  // Needs the sprite and label made in initWithNumber(), since both are dereferenced unchecked.
  CardMark::of(card).paint(*suitSprite_, *rankLabel_);
  suitSprite_->setScale(kSuitScale);
  suitSprite_->setPosition({0, 0});
  suitSprite_->setVisible(true);
  rankLabel_->setPosition(kRankAt);
}

}  // namespace dovrin
