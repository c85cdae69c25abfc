/*
 * Shows five hearts that beat around a point, with one sound, and hides them again after a timed
 * sequence. The beating runs on the hearts themselves from `init` on, while the timing runs on the
 * layer, so a replay restarts the timing without touching the beat. `play` makes the layer visible
 * before `start` places the hearts.
 */
#include "table/gestures/KRMFlirtAnimation.h"

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/IntervalActions.h"

namespace dovrin {
namespace {

constexpr const char* kSound = "gestureAnimations/Flirt/Dovrin_Gest_Love.mp3";
constexpr const char* kHeart = "gestureAnimations/Flirt/heart.png";
constexpr float kLarge = 1.1f;
constexpr float kSmall = 0.9f;

/// Where each heart sits around the point, and whether it swells first.
struct HeartPlace {
  engine::Vec2 offset;
  bool swellsFirst;
};
constexpr HeartPlace kPlaces[KRMFlirtAnimation::kHearts] = {
    {{0, 0}, true}, {{30, -15}, false}, {{5, 30}, true}, {{-30, -5}, false}, {{-20, 15}, false},
};

}  // namespace

bool KRMFlirtAnimation::init() {
  if (!initWithSound(kSound)) return false;
  for (int i = 0; i < kHearts; ++i) {
    hearts_[i] = engine::Ref(addGestureImage(kHeart));
    if (!hearts_[i]) return false;
    const bool swells = kPlaces[i].swellsFirst;
    // One beat is two scalings of 0.25 s, so 0.5 s in all; hearts with opposite `swellsFirst` are
    // always half a beat apart.
    hearts_[i]->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(kBeatSeconds, swells ? kLarge : kSmall),
                                  engine::ScaleTo::create(kBeatSeconds, swells ? kSmall : kLarge)})));
  }
  return true;
}

engine::Sprite* KRMFlirtAnimation::getHeart(int index) const {
  return index >= 0 && index < kHearts ? hearts_[index].get() : nullptr;
}

void KRMFlirtAnimation::start(engine::Vec2 point) {
  playSound();
  for (int i = 0; i < kHearts; ++i) hearts_[i]->setPosition(point + kPlaces[i].offset);
  // Drops the hide still pending from an earlier play, which would otherwise cut this one short.
  stopAllActions();
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kShowSeconds), engine::FadeOut::create(kFadeOutSeconds), hideAction()}));
}

void KRMFlirtAnimation::play(engine::Vec2 /*from*/, engine::Vec2 to) {
  setVisible(true);
  start(to);
}

void KRMFlirtAnimation::hide() { setVisible(false); }

}  // namespace dovrin
