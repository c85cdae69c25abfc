/*
 * Turns an action's progress into a frame index and swaps the sprite's frame when that index
 * changes. `Animate` takes its duration from the animation once, at init, but reads the frames and
 * loop count again on each update.
 */
#include "platform/engine/sprites/Animation.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/sprites/Sprite.h"

namespace engine {

bool Animation::init(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit, unsigned loops) {
  frames_ = std::move(frames);
  delay_ = std::max(delayPerUnit, 0.f);
  loops_ = std::max(loops, 1u);
  // An empty list passes, which `create` without arguments relies on; `Animate::init` is where an
  // animation without frames is refused.
  return std::all_of(frames_.begin(), frames_.end(), [](const auto& frame) { return frame != nullptr; });
}

bool Animation::addSpriteFrameWithFileName(std::string_view file) {
  Ref<SpriteFrame> frame = SpriteFrame::create(TextureCache::getInstance().addImage(file));
  if (!frame) return false;
  addSpriteFrame(std::move(frame));
  return true;
}

bool Animate::init(Ref<Animation> animation) {
  if (!animation || animation->getFrames().empty()) return false;
  const float duration = animation->getDuration();
  animation_ = std::move(animation);
  return ActionInterval::init(duration);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* sprite = dynamic_cast<Sprite*>(target);
  assert(sprite && "frame animation runs on sprites");
  original_ = sprite && animation_->getRestoreOriginalFrame() ? sprite->displayFrame() : nullptr;
  // No index equals -1, so the first update sets a frame even when the same action is run again.
  shown_ = -1;
}

void Animate::stop() {
  if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && original_)
    sprite->setDisplayFrame(original_.get());
  original_.reset();
  ActionInterval::stop();
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite) return;
  const auto& frames = animation_->getFrames();
  const auto count = static_cast<long>(frames.size());
  const long total = count * static_cast<long>(animation_->getLoops());
  // Each frame shows for an equal share; the end of the last loop shows the last frame.
  const long step = std::clamp(static_cast<long>(std::floor(t * static_cast<float>(total))), 0L, total - 1);
  // With 4 frames and 2 loops, t = 0.6 gives step 4, which is the first frame again; t = 1 gives
  // 8, held to 7, the last frame.
  const int index = static_cast<int>(step % count);
  if (index == shown_) return;
  shown_ = index;
  sprite->setDisplayFrame(frames[static_cast<std::size_t>(index)].get());
}

}  // namespace engine
