/*
 * Draws one slot as a tile with a number label on top. The number is stored apart from its
 * visibility, so the bar can hide a bid and show it again without setting it anew.
 */
#include "table/hand/KRMScoreBarItem.h"

#include <string>

#include "foundation/kit/AppFont.h"

namespace dovrin {
namespace {

constexpr float kScoreSize = 15;
/// The item is this much wider than its picture.
constexpr float kExtraWidth = 20;

}  // namespace

bool KRMScoreBarItem::init() {
  if (!LayerColor::init(engine::Color4B{0, 0, 0, 0}, 0, 0)) return false;
  slot_ = createImageView(kNormal);
  if (!slot_) return false;
  const engine::Size picture = slot_->getContentSize();
  setContentSize({picture.width + kExtraWidth, picture.height});
  slot_->setPosition({picture.width / 2, picture.height / 2});
  addChild(slot_);
  // The label takes its position from slot_, so the tile must exist before setScore runs.
  setScore(engine::Label::create("", kAppFont, kScoreSize, picture, engine::TextHAlignment::Center,
                                 engine::TextVAlignment::Center));
  return true;
}

void KRMScoreBarItem::setScore(engine::Ref<engine::Label> label) {
  if (score_) score_->removeFromParent();
  score_ = std::move(label);
  if (!score_) return;
  score_->setColor(kLabelColor);
  score_->setPosition(slot_->getPosition());
  addChild(score_);
}

void KRMScoreBarItem::setValue(int value) {
  dataValue_ = value;
  if (value >= 1) {
    score_->setString(std::to_string(value));
  } else if (value == kPass) {
    score_->setString("P");
  }
}

// A slot holding 9 gives 9 while its label shows and -2 once it is hidden; getDataValue gives 9 in
// both cases.
int KRMScoreBarItem::getValue() const { return getEnabled() ? dataValue_ : kUnnumbered; }

void KRMScoreBarItem::setEnabled(bool enabled) { score_->setVisible(enabled); }

bool KRMScoreBarItem::getEnabled() const { return score_->isVisible(); }

void KRMScoreBarItem::red() { show(kRed); }

void KRMScoreBarItem::blue() { show(kBlue); }

void KRMScoreBarItem::normal() { show(kNormal); }

void KRMScoreBarItem::show(const char* picture) {
  picture_ = picture;
  setImageFor(*slot_, picture);
}

}  // namespace dovrin
