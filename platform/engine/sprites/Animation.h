// Frame animation: an `Animation` is a list of sprite frames with a time per frame, and `Animate` shows
// them in turn on a sprite.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/actions/Action.h"
#include "platform/engine/sprites/SpriteFrame.h"

namespace engine {

class Animation : public Object {
 public:
  static Ref<Animation> create() {
    return engine::create<Animation>(std::vector<Ref<SpriteFrame>>{}, 0.f, 1u);
  }
  static Ref<Animation> create(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit, unsigned loops = 1) {
    return engine::create<Animation>(std::move(frames), delayPerUnit, loops);
  }
  bool init(std::vector<Ref<SpriteFrame>> frames, float delayPerUnit, unsigned loops);

  void addSpriteFrame(Ref<SpriteFrame> frame) { frames_.push_back(std::move(frame)); }
  /// Adds the whole of a picture as a frame; false when it cannot be loaded.
  bool addSpriteFrameWithFileName(std::string_view file);
  const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
  void setDelayPerUnit(float seconds) { delay_ = seconds; }
  float getDelayPerUnit() const { return delay_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  /// Whether the sprite shows its first frame again when the animation ends.
  void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
  bool getRestoreOriginalFrame() const { return restore_; }
  /// All loops, in seconds.
  float getDuration() const { return delay_ * static_cast<float>(frames_.size() * loops_); }

 private:
  std::vector<Ref<SpriteFrame>> frames_;
  float delay_ = 0;
  unsigned loops_ = 1;
  bool restore_ = false;
};

/// Runs on a sprite; its duration is the animation's, unless set otherwise, and the frames share it evenly.
class Animate : public ActionInterval {
 public:
  static Ref<Animate> create(Ref<Animation> animation) {
    return engine::create<Animate>(std::move(animation));
  }
  bool init(Ref<Animation> animation);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animation* getAnimation() const { return animation_.get(); }

 private:
  Ref<Animation> animation_;
  Ref<SpriteFrame> original_;
  int shown_ = -1;
};

}  // namespace engine
