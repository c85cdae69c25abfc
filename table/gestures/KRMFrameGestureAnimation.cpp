/*
 * Turns a gesture's list of picture numbers into file paths once, then plays them as one timed
 * animation on the main picture. `initWithFrames` must have succeeded before `start`, which relies
 * on the main picture and the path list it leaves behind. The frame sets of the slap, the punch
 * and the clap are defined here too.
 */
#include "table/gestures/KRMFrameGestureAnimation.h"

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/sprites/Animation.h"
#include "table/gestures/KRMClapAnimation.h"
#include "table/gestures/KRMPunchAnimation.h"
#include "table/gestures/KrmSlapAnimation.h"

namespace dovrin {
namespace {

// The `GestureFrames` below hold spans over these arrays, not copies, so the arrays must live as
// long as the program.
constexpr int kSlapFrames[] = {8, 9, 8, 8, 9, 8, 9, 8};
constexpr int kPunchFrames[] = {1, 2, 1, 2, 1, 1, 2, 1};
constexpr int kClapFrames[] = {1, 1, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1};

}  // namespace

const GestureFrames KrmSlapAnimation::kFrames = {
    "gestureAnimations/Slap/", "gestureAnimations/Slap/Dovrin_Gest_Slap.mp3", kSlapFrames, 2.0f};
const GestureFrames KRMPunchAnimation::kFrames = {
    "gestureAnimations/Punch/", "gestureAnimations/Punch/Dovrin_Gest_Punch.mp3", kPunchFrames, 1.8f};
const GestureFrames KRMClapAnimation::kFrames = {
    "gestureAnimations/Clap/", "gestureAnimations/Clap/Dovrin_Gest_Clap.mp3", kClapFrames, 1.0f};

bool KRMFrameGestureAnimation::initWithFrames(const GestureFrames& frames) {
  // An empty list is refused because `front()` below and the division in `start` need at least one
  // frame.
  if (frames.frames.empty() || !initWithSound(frames.sound)) return false;
  for (const int frame : frames.frames)
    framePaths_.push_back(std::string(frames.folder) + std::to_string(frame) + ".png");
  seconds_ = frames.seconds;
  return addGestureImage(framePaths_.front(), /*main=*/true) != nullptr;
}

void KRMFrameGestureAnimation::setPosition(engine::Vec2 point) {
  if (engine::Sprite* image = getMainImage()) image->setPosition(point);
}

void KRMFrameGestureAnimation::start() {
  engine::Sprite* image = getMainImage();
  playSound();
  // A replay may come in the middle of a fade-out: the old sequence must not hide the new play,
  // and the picture must be opaque again.
  image->stopAllActions();
  image->setOpacity(255);
  engine::Ref<engine::Animation> animation = engine::Animation::create();
  for (const std::string& path : framePaths_) animation->addSpriteFrameWithFileName(path);
  // The duration is shared equally: the slap's 2.0 s over 8 frames gives 0.25 s each. A repeated
  // number counts as a frame of its own, which holds that picture longer.
  animation->setDelayPerUnit(seconds_ / static_cast<float>(framePaths_.size()));
  image->runAction(engine::Sequence::create({engine::Animate::create(animation), fadeOutAndHide()}));
}

void KRMFrameGestureAnimation::play(engine::Vec2 /*from*/, engine::Vec2 to) {
  setPosition(to);
  setVisible(true);
  start();
}

}  // namespace dovrin
