/*
 * Plays the trump announcement: showSuitType sets the picture and starts the growth, whose closing
 * callback finishAnimation starts the flight, 0.8 seconds in all. One sprite is created on first
 * use and then reused, hidden rather than removed.
 */
#include "table/hand/KRMSuitIndicator.h"

#include <array>

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"

namespace dovrin {
namespace {

/// By suit number: hearts, diamonds, spades, clubs.
constexpr std::array<const char*, 4> kPictures = {"HeartIndicator.png", "DiamondIndicator.png",
                                                  "SpadesIndicator.png", "ClubIndicator.png"};
constexpr float kStartScale = 0.01f;
constexpr float kGrownScale = 2;
constexpr float kGrowSeconds = 0.5f;
constexpr float kFlySeconds = 0.3f;

}  // namespace

bool KRMSuitIndicator::init() { return LayerColor::init(engine::Color4B{0, 0, 0, 0}, 0, 0); }

const char* KRMSuitIndicator::pictureOf(int suit) {
  return suit >= 0 && suit < static_cast<int>(kPictures.size()) ? kPictures[suit] : nullptr;
}

void KRMSuitIndicator::showSuitType(int suit) {
  if (suit == kNoTrump) {
    if (picture_) {
      picture_->stopAllActions();
      picture_->setVisible(false);
    }
    return;
  }
  const char* picture = pictureOf(suit);
  // A number outside 0 to 4, such as -1, leaves the indicator as it was.
  if (!picture) return;
  if (!picture_) {
    picture_ = createImageView(picture);
    addChild(picture_);
  } else {
    setImageFor(*picture_, picture);
  }
  // A suit shown during an earlier growth or flight must cancel it, or the old move would carry
  // the new picture away from the middle.
  picture_->stopAllActions();
  picture_->setVisible(true);
  picture_->setScale(kStartScale);
  picture_->setPosition(kPopUpAt);
  picture_->runAction(engine::Sequence::create({engine::ScaleTo::create(kGrowSeconds, kGrownScale),
                                                engine::CallFunc::create([this] { finishAnimation(); })}));
}

void KRMSuitIndicator::finishAnimation() {
  // The picture drops from twice its size to normal at once, then flies.
  picture_->setScale(1);
  picture_->runAction(engine::MoveTo::create(kFlySeconds, kRestsAt));
}

}  // namespace dovrin
