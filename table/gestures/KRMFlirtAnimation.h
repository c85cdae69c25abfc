// The flirt gesture: five beating hearts around the target player for two seconds.
#pragma once

#include <array>

#include "table/gestures/KRMGestureAnimation.h"

namespace dovrin {

class KRMFlirtAnimation : public KRMGestureAnimation {
 public:
  static constexpr int kGestureId = 174;
  static constexpr int kHearts = 5;
  static constexpr float kBeatSeconds = 0.25f;
  static constexpr float kShowSeconds = 1.5f;
  static constexpr float kFadeOutSeconds = 0.5f;

  static engine::Ref<KRMFlirtAnimation> newInstance() { return engine::create<KRMFlirtAnimation>(); }
  /// The hearts beat from the start, hidden or not.
  int getGestureId() const override { return kGestureId; }
  bool init() override;

  /// The hearts gather around the point.
  void start(engine::Vec2 point);
  /// At the target.
  void play(engine::Vec2 from, engine::Vec2 to) override;
  /// Only becomes invisible: the hearts are never faded.
  void hide() override;

  engine::Sprite* getHeart(int index) const;

 private:
  std::array<engine::Ref<engine::Sprite>, kHearts> hearts_;
};

}  // namespace dovrin
