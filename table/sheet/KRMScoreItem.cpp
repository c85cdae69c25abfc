/*
 * Builds a score row in one go: a transparent layer, a strip picture centred on it, and three
 * number labels on the strip. The labels are children of the strip, so their fixed positions count
 * from the strip and not from the row.
 */
#include "table/sheet/KRMScoreItem.h"

#include <string>

#include "table/sheet/SheetParts.h"

namespace dovrin {
namespace {

constexpr const char* kBackground = "ScoreSheet/title_bg.png";
constexpr float kLabelSize = 20;
constexpr engine::Vec2 kNumberPosition{16, 14};
constexpr engine::Vec2 kFirstPosition{100, 14};
constexpr engine::Vec2 kSecondPosition{264, 14};

}  // namespace

bool KRMScoreItem::initWithValues(int number, int firstScore, int secondScore, engine::Size size) {
  if (!engine::LayerColor::init(engine::Color4B(200, 100, 100, 0), size.width, size.height)) return false;
  engine::Ref<engine::Sprite> background = sheet::picture(kBackground);
  sheet::addAtCentre(*this, background);
  // Returns the label so that the row can keep a reference for its getters. A negative score is
  // written with its minus sign.
  const auto write = [&background](int value, engine::Vec2 position) {
    engine::Ref<engine::Label> label = sheet::label(std::to_string(value), kLabelSize);
    label->setPosition(position);
    background->addChild(label);
    return label;
  };
  number_ = write(number, kNumberPosition);
  first_ = write(firstScore, kFirstPosition);
  second_ = write(secondScore, kSecondPosition);
  return true;
}

}  // namespace dovrin
