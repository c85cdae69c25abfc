#include "table/indicators/KRMScoreInfo.h"

#include "foundation/kit/AppFont.h"
#include "platform/engine/platform/Log.h"

namespace dovrin {
namespace {

constexpr const char* kBadge = "score.png";
constexpr float kTargetSize = 18;
constexpr float kTotalSize = 14;
constexpr float kNameSize = 14;
constexpr engine::Size kNameBox{130, 20};
constexpr engine::Vec2 kTargetAt{0, 1};
/// The totals stand either side of the target, a point higher.
constexpr float kTotalBeside = 35;
constexpr float kTotalAbove = 1;

engine::Ref<engine::Label> appLabel(float size) {
  engine::Ref<engine::Label> label = engine::Label::create("", kAppFont, size);
  label->setColor(kLabelColor);
  return label;
}

engine::Ref<engine::Label> nameLabel(engine::TextHAlignment alignment) {
  engine::Ref<engine::Label> label = engine::Label::create("", kAppFont, kNameSize, kNameBox, alignment);
  label->setColor(kLabelColor);
  return label;
}

}  // namespace

bool KRMScoreInfo::init() {
  if (!KRMAbstractView::init(engine::Color4B{0, 0, 0, 0}, 0, 0)) return false;
  badge_ = createImageView(kBadge);
  if (!badge_) return false;
  badge_->setFlipX(true);
  setContentSize(badge_->getContentSize());
  addChild(badge_);
  targetLabel_ = appLabel(kTargetSize);
  targetLabel_->setPosition(kTargetAt);
  addChild(targetLabel_);
  const float sideOfBadge = badge_->getContentSize().width / 2 + kNameBox.width / 2;
  leftNameLabel_ = nameLabel(engine::TextHAlignment::Left);
  leftNameLabel_->setPosition({sideOfBadge, 0});
  addChild(leftNameLabel_);
  rightNameLabel_ = nameLabel(engine::TextHAlignment::Right);
  rightNameLabel_->setPosition({-sideOfBadge, 0});
  addChild(rightNameLabel_);
  redLabel_ = appLabel(kTotalSize);
  redLabel_->setPosition({kTargetAt.x - kTotalBeside, kTargetAt.y + kTotalAbove});
  addChild(redLabel_);
  blueLabel_ = appLabel(kTotalSize);
  blueLabel_->setPosition({kTargetAt.x + kTotalBeside, kTargetAt.y + kTotalAbove});
  addChild(blueLabel_);
  return true;
}

void KRMScoreInfo::updateScoreInfo(const std::string& target, const std::string& red,
                                   const std::string& blue) {
  engine::log("Update score Info Red {} Blue {}", red, blue);
  targetLabel_->setString(target);
  redLabel_->setString(red);
  blueLabel_->setString(blue);
}

void KRMScoreInfo::updateNamesInfo(const std::string& /*seat0*/, const std::string& /*seat1*/,
                                   const std::string& /*seat2*/, const std::string& /*seat3*/) {}

}  // namespace dovrin
