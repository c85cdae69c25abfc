// The slap gesture: a flip-book at the target player.
#pragma once

#include "table/gestures/KRMFrameGestureAnimation.h"

namespace dovrin {

class KrmSlapAnimation : public KRMFrameGestureAnimation {
 public:
  static constexpr int kGestureId = 171;
  static const GestureFrames kFrames;

  static engine::Ref<KrmSlapAnimation> newInstance() { return engine::create<KrmSlapAnimation>(); }
  int getGestureId() const override { return kGestureId; }
  bool init() override { return initWithFrames(kFrames); }
};

}  // namespace dovrin
