// The good play gesture: a thumbs-up that shakes over the middle of the table under a beating "good play"
// caption.
#pragma once

#include "table/gestures/KRMGestureAnimation.h"

namespace dovrin {

class KRMGoodPlayAnimation : public KRMGestureAnimation {
 public:
  static constexpr int kGestureId = 184;
  static constexpr float kShakeSeconds = 0.25f;
  static constexpr float kShakeDistance = 30;
  static constexpr int kShakes = 6;

  static engine::Ref<KRMGoodPlayAnimation> newInstance() { return engine::create<KRMGoodPlayAnimation>(); }
  int getGestureId() const override { return kGestureId; }
  bool init() override;

  /// Puts the hand at the point.
  void setPosition(engine::Vec2 point);
  /// Shakes the hand at the point, the caption above it.
  void start(engine::Vec2 point);
  /// At `to`; the sender plays no part.
  void play(engine::Vec2 from, engine::Vec2 to) override;

  engine::Sprite* getCaption() const { return caption_.get(); }

 private:
  engine::Ref<engine::Sprite> caption_;
};

}  // namespace dovrin
