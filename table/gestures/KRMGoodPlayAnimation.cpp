/*
 * Runs a gesture made of two pictures and a sound: init loads them and fails if one is refused,
 * play makes the view visible, and start sets both pictures moving at the receiving point. The
 * hand runs one finite sequence that ends in the fade, while the caption's action repeats until
 * something stops it.
 */
#include "table/gestures/KRMGoodPlayAnimation.h"

#include <vector>

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/IntervalActions.h"

namespace dovrin {
namespace {

constexpr const char* kSound = "gestureAnimations/GoodPlay/Dovrin_Gest_GoodPlay.mp3";
constexpr const char* kHand = "gestureAnimations/GoodPlay/hand.png";
constexpr const char* kCaption = "gestureAnimations/GoodPlay/text.png";
constexpr float kCaptionRise = 100;
constexpr float kCaptionLarge = 1.1f;
constexpr float kCaptionSmall = 0.9f;

}  // namespace

bool KRMGoodPlayAnimation::init() {
  if (!initWithSound(kSound) || !addGestureImage(kHand, /*main=*/true)) return false;
  caption_ = engine::Ref(addGestureImage(kCaption));
  return caption_ != nullptr;
}

void KRMGoodPlayAnimation::setPosition(engine::Vec2 point) { getMainImage()->setPosition(point); }

void KRMGoodPlayAnimation::start(engine::Vec2 point) {
  playSound();
  engine::Sprite* hand = getMainImage();
  hand->stopAllActions();
  // The sequence below ends by fading the hand out, so a replay must restore its opacity first.
  hand->setOpacity(255);
  setPosition(point);
  std::vector<engine::Ref<engine::FiniteTimeAction>> steps;
  steps.reserve(kShakes + 1);
  // Even steps add 30 to x and odd steps take 30 away, so the six steps last 1.5 s and end where
  // they began; an odd count would leave the hand 30 off the point.
  for (int i = 0; i < kShakes; ++i)
    steps.push_back(
        engine::MoveBy::create(kShakeSeconds, {i % 2 == 0 ? kShakeDistance : -kShakeDistance, 0}));
  steps.push_back(fadeOutAndHide());
  hand->runAction(engine::Sequence::create(std::move(steps)));
  caption_->setPosition(point + engine::Vec2{0, kCaptionRise});
  caption_->stopAllActions();
  caption_->runAction(engine::RepeatForever::create(
      engine::Spawn::create({engine::ScaleTo::create(kShakeSeconds, kCaptionLarge),
                             engine::ScaleTo::create(kShakeSeconds, kCaptionSmall)})));
}

void KRMGoodPlayAnimation::play(engine::Vec2 /*from*/, engine::Vec2 to) {
  setVisible(true);
  start(to);
}

}  // namespace dovrin
