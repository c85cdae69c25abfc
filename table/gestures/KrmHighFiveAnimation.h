// The high five gesture: two hands rise, sway and meet over the middle of the table under a beating
// "high five" caption.
#pragma once

#include "table/gestures/KRMGestureAnimation.h"

namespace dovrin {

class KrmHighFiveAnimation : public KRMGestureAnimation {
 public:
  static constexpr int kGestureId = 175;
  static constexpr int kRightHandZ = 20;
  static constexpr int kLeftHandZ = 10;

  static engine::Ref<KrmHighFiveAnimation> newInstance() { return engine::create<KrmHighFiveAnimation>(); }
  int getGestureId() const override { return kGestureId; }
  bool init() override;

  /// The hands start either side of the point and meet above it.
  void start(engine::Vec2 point);
  /// At `to`; the sender plays no part.
  void play(engine::Vec2 from, engine::Vec2 to) override;
  /// Invisible, with both hands and the burst fully opaque again.
  void hide() override;

  engine::Sprite* getLeftHand() const { return leftHand_.get(); }
  engine::Sprite* getRightHand() const { return rightHand_.get(); }
  engine::Sprite* getBamImage() const { return bamImage_.get(); }
  engine::Sprite* getCaption() const { return caption_.get(); }

 private:
  /// One hand's moves; `side` is -1 for the left hand and 1 for the right.
  void raiseHand(engine::Sprite& hand, engine::Vec2 point, float side);

  engine::Ref<engine::Sprite> bamImage_;
  engine::Ref<engine::Sprite> rightHand_;
  engine::Ref<engine::Sprite> leftHand_;
  engine::Ref<engine::Sprite> caption_;
};

}  // namespace dovrin
