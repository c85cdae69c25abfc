// The sandal gesture: a shoe thrown from the sender's seat, spinning once on its way, that hits the
// target with a burst.
#pragma once

#include "table/gestures/KRMGestureAnimation.h"

namespace dovrin {

class KRMSandalAnimation : public KRMGestureAnimation {
 public:
  static constexpr int kGestureId = 173;
  static constexpr float kFlightSeconds = 0.55f;
  static constexpr float kTurnDegrees = 360;

  static engine::Ref<KRMSandalAnimation> newInstance() { return engine::create<KRMSandalAnimation>(); }
  int getGestureId() const override { return kGestureId; }
  bool init() override;

  /// Puts the shoe at the point it is thrown from.
  void setPosition(engine::Vec2 point);
  /// Throws the shoe at the target.
  void start(engine::Vec2 target);
  /// The hit: the burst shows at the target while the shoe fades out.
  void bam();
  /// From the sender to the target.
  void play(engine::Vec2 from, engine::Vec2 to) override;

  engine::Sprite* getBamImage() const { return bamImage_.get(); }

 private:
  engine::Ref<engine::Sprite> bamImage_;
  engine::Vec2 target_;
};

}  // namespace dovrin
