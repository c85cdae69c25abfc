/*
 * Gives the gesture animations their hidden layer, their sound and the actions that end them. A
 * subclass calls `initWithSound` first, adds its pictures with `addGestureImage`, and closes its
 * sequence with `hideAction` or `fadeOutAndHide`, both of which end in the virtual `hide`.
 */
#include "table/gestures/KRMGestureAnimation.h"

#include "foundation/sound/KRMSoundManager.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"

namespace dovrin {
namespace {

constexpr uint8_t kOpaque = 255;
constexpr float kFullVolume = 1.0f;

}  // namespace

bool KRMGestureAnimation::initWithSound(std::string soundPath) {
  if (!init(engine::Color4B(0, 0, 0, 0), 0, 0)) return false;
  soundManager_ = KRMSoundManager::getInstance();
  soundPath_ = std::move(soundPath);
  soundManager_->preLoadEffect(soundPath_);
  setVisible(false);
  return true;
}

engine::Sprite* KRMGestureAnimation::addGestureImage(std::string_view path, bool main, int z) {
  engine::Ref<engine::Sprite> image = createImageView(path);
  if (!image) return nullptr;
  addChild(image, z);
  if (main) {
    mainImage_ = image;
    setContentSize(image->getContentSize());
  }
  return image.get();
}

void KRMGestureAnimation::playSound() {
  if (!soundManager_) return;
  soundManager_->setVolume(kFullVolume);
  if (!soundManager_->isEffectsMuted()) soundManager_->playEffect(soundPath_);
}

void KRMGestureAnimation::hide() {
  setVisible(false);
  // A fade-out leaves the picture at opacity 0, so without this the next play would show nothing.
  if (mainImage_) mainImage_->setOpacity(kOpaque);
}

engine::Ref<engine::FiniteTimeAction> KRMGestureAnimation::hideAction() {
  // The weak reference keeps the action from owning the animation that may be running it; if the
  // animation is gone by then, nothing happens.
  return engine::CallFunc::create([self = engine::WeakRef<KRMGestureAnimation>(this)] {
    if (engine::Ref<KRMGestureAnimation> alive = self.lock()) alive->hide();
  });
}

engine::Ref<engine::FiniteTimeAction> KRMGestureAnimation::fadeOutAndHide() {
  // The fade acts on whichever node runs the sequence, but the hiding acts on this whole
  // animation.
  return engine::Sequence::create({engine::FadeOut::create(kFadeSeconds), hideAction()});
}

}  // namespace dovrin
