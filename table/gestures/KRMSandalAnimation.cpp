/*
 * Flies a picture from one point to another and shows a second one on arrival. play places the
 * shoe and calls start, which stores the target and runs the flight; the end of that action calls
 * bam, which reads the stored target.
 */
#include "table/gestures/KRMSandalAnimation.h"

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"

namespace dovrin {
namespace {

constexpr const char* kSound = "gestureAnimations/Sandal/Dovrin_Gest_ThrowShoe.mp3";
constexpr const char* kBam = "gestureAnimations/Sandal/bam.png";
constexpr const char* kShoe = "gestureAnimations/Sandal/shoe.png";

}  // namespace

bool KRMSandalAnimation::init() {
  if (!initWithSound(kSound)) return false;
  bamImage_ = engine::Ref(addGestureImage(kBam));
  if (!bamImage_ || !addGestureImage(kShoe, /*main=*/true)) return false;
  bamImage_->setVisible(false);
  return true;
}

void KRMSandalAnimation::setPosition(engine::Vec2 point) { getMainImage()->setPosition(point); }

void KRMSandalAnimation::start(engine::Vec2 target) {
  playSound();
  // On a replay the burst of the previous throw may still be showing.
  bamImage_->setVisible(false);
  target_ = target;
  engine::Sprite* shoe = getMainImage();
  shoe->stopAllActions();
  shoe->setOpacity(255);
  shoe->runAction(
      engine::Sequence::create({engine::Spawn::create({engine::RotateBy::create(kFlightSeconds, kTurnDegrees),
                                                       engine::MoveTo::create(kFlightSeconds, target)}),
                                engine::CallFunc::create([self = engine::WeakRef<KRMSandalAnimation>(this)] {
                                  // The callback holds the animation weakly, so a pending flight
                                  // neither keeps it alive nor calls bam on one that is gone.
                                  if (engine::Ref<KRMSandalAnimation> alive = self.lock()) alive->bam();
                                })}));
}

void KRMSandalAnimation::bam() {
  bamImage_->setPosition(target_);
  bamImage_->setVisible(true);
  getMainImage()->runAction(fadeOutAndHide());
}

void KRMSandalAnimation::play(engine::Vec2 from, engine::Vec2 to) {
  // The flight starts from wherever the shoe stands, so its position has to be set before start.
  setPosition(from);
  setVisible(true);
  start(to);
}

}  // namespace dovrin
