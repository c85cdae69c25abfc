/*
 * Plays two mirrored hand movements and a repeating caption around one point. play shows the view
 * and calls start, which gives each hand its own sequence through raiseHand; both sequences have
 * the same steps and durations, so the hands stay in step without any further coordination. hide
 * then restores what the fade changed.
 */
#include "table/gestures/KrmHighFiveAnimation.h"

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/IntervalActions.h"

namespace dovrin {
namespace {

constexpr const char* kSound = "gestureAnimations/HighFive/Dovrin_Gest_High5.mp3";
constexpr const char* kBam = "gestureAnimations/HighFive/bam.png";
constexpr const char* kRight = "gestureAnimations/HighFive/right.png";
constexpr const char* kLeft = "gestureAnimations/HighFive/left.png";
constexpr const char* kCaption = "gestureAnimations/HighFive/text.png";
constexpr float kStepSeconds = 0.25f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kHandApart = 40;
constexpr float kHandRise = 25;
constexpr float kCaptionRise = 110;
constexpr float kBackswingDegrees = 15;
constexpr float kSwingDegrees = 10;
constexpr float kCaptionLarge = 1.2f;
constexpr float kCaptionSmall = 0.8f;
constexpr uint8_t kOpaque = 255;

}  // namespace

bool KrmHighFiveAnimation::init() {
  if (!initWithSound(kSound)) return false;
  bamImage_ = engine::Ref(addGestureImage(kBam));
  rightHand_ = engine::Ref(addGestureImage(kRight, /*main=*/false, kRightHandZ));
  leftHand_ = engine::Ref(addGestureImage(kLeft, /*main=*/false, kLeftHandZ));
  caption_ = engine::Ref(addGestureImage(kCaption));
  // The pictures are checked together once all four have been requested, so a single missing one
  // makes init fail.
  if (!bamImage_ || !rightHand_ || !leftHand_ || !caption_) return false;
  bamImage_->setVisible(false);
  return true;
}

void KrmHighFiveAnimation::start(engine::Vec2 point) {
  playSound();
  raiseHand(*rightHand_, point, 1);
  raiseHand(*leftHand_, point, -1);
  caption_->setPosition(point + engine::Vec2{0, kCaptionRise});
  // The caption's action never ends by itself, so a replay has to stop the old one or two would
  // run on the same picture.
  caption_->stopAllActions();
  caption_->runAction(engine::RepeatForever::create(
      engine::Spawn::create({engine::ScaleTo::create(kStepSeconds, kCaptionLarge),
                             engine::ScaleTo::create(kStepSeconds, kCaptionSmall)})));
}

/// The hand rises, swings back, swings in, meets the other above the point, holds, fades and hides.
void KrmHighFiveAnimation::raiseHand(engine::Sprite& hand, engine::Vec2 point, float side) {
  hand.stopAllActions();
  hand.setRotation(0);
  // For a point of (240, 160) the right hand starts at (280, 160), rises to (280, 185), turns to
  // 15 and then -10 degrees, and moves in to (240, 185). The left hand mirrors this from (200,
  // 160). The four moves take 1 s and the hold another, so the fade begins after 2 s.
  hand.setPosition(point + engine::Vec2{side * kHandApart, 0});
  hand.runAction(engine::Sequence::create({
      engine::MoveTo::create(kStepSeconds, point + engine::Vec2{side * kHandApart, kHandRise}),
      engine::RotateTo::create(kStepSeconds, side * kBackswingDegrees),
      engine::RotateTo::create(kStepSeconds, -side * kSwingDegrees),
      engine::MoveTo::create(kStepSeconds, point + engine::Vec2{0, kHandRise}),
      engine::DelayTime::create(kHoldSeconds),
      engine::FadeOut::create(kFadeSeconds),
      hideAction(),
  }));
}

void KrmHighFiveAnimation::play(engine::Vec2 /*from*/, engine::Vec2 to) {
  setVisible(true);
  start(to);
}

// raiseHand resets rotation and position but not opacity, so the hands, left transparent by
// FadeOut, depend on this override to be seen in the next run.
void KrmHighFiveAnimation::hide() {
  KRMGestureAnimation::hide();
  for (engine::Sprite* image : {rightHand_.get(), leftHand_.get(), bamImage_.get()})
    image->setOpacity(kOpaque);
}

}  // namespace dovrin
