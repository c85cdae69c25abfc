/*
 * Lays out a badge picture with separate text labels around it. init() creates the labels empty,
 * and updateScoreInfo() later replaces the three score texts with strings passed in ready to show.
 * The two name labels are placed as well but stay empty, since updateNamesInfo() ignores its
 * arguments.
 */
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

/// A white label in the app font, added to the widget at a place.
engine::Ref<engine::Label> addLabel(engine::Node& parent, float size, engine::Vec2 at, engine::Size box = {},
                                    engine::TextHAlignment alignment = engine::TextHAlignment::Center) {
  engine::Ref<engine::Label> label = engine::Label::create("", kAppFont, size, box, alignment);
  label->setColor(kLabelColor);
  label->setPosition(at);
  parent.addChild(label);
  return label;
}

}  // namespace

bool KRMScoreInfo::init() {
  if (!KRMAbstractView::init(engine::Color4B{0, 0, 0, 0}, 0, 0)) return false;
  badge_ = createImageView(kBadge);
  if (!badge_) return false;
  // Mirrors the picture alone; the labels are children of the view and not of the badge, so their
  // text is not flipped.
  badge_->setFlipX(true);
  setContentSize(badge_->getContentSize());
  addChild(badge_);
  targetLabel_ = addLabel(*this, kTargetSize, kTargetAt);
  // Red lands at (-35, 2) and blue at (35, 2), around the target at (0, 1).
  redLabel_ = addLabel(*this, kTotalSize, {kTargetAt.x - kTotalBeside, kTargetAt.y + kTotalAbove});
  blueLabel_ = addLabel(*this, kTotalSize, {kTargetAt.x + kTotalBeside, kTargetAt.y + kTotalAbove});
  // Half the badge plus half the name box makes their edges meet. For a badge 100 wide this is 50
  // + 65 = 115, and the box spans 50 to 180.
  const float besideBadge = badge_->getContentSize().width / 2 + kNameBox.width / 2;
  // This label stands at positive x with its text aligned left, so it starts at the badge; the
  // other mirrors it.
  leftNameLabel_ = addLabel(*this, kNameSize, {besideBadge, 0}, kNameBox, engine::TextHAlignment::Left);
  rightNameLabel_ = addLabel(*this, kNameSize, {-besideBadge, 0}, kNameBox, engine::TextHAlignment::Right);
  return true;
}

void KRMScoreInfo::updateScoreInfo(const std::string& target, const std::string& red,
                                   const std::string& blue) {
  engine::log("Update score Info Red {} Blue {}", red, blue);
  // The labels are used unchecked, so init() must have succeeded before the first update.
  targetLabel_->setString(target);
  redLabel_->setString(red);
  blueLabel_->setString(blue);
}

void KRMScoreInfo::updateNamesInfo(const std::string& /*seat0*/, const std::string& /*seat1*/,
                                   const std::string& /*seat2*/, const std::string& /*seat3*/) {}

}  // namespace dovrin
