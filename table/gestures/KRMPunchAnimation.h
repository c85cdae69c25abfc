// The punch gesture: a flip-book at the target player.
#pragma once

#include "table/gestures/KRMFrameGestureAnimation.h"

namespace dovrin {

class KRMPunchAnimation : public KRMFrameGestureAnimation {
 public:
  static constexpr int kGestureId = 172;
  static const GestureFrames kFrames;

  static engine::Ref<KRMPunchAnimation> newInstance() { return engine::create<KRMPunchAnimation>(); }
  int getGestureId() const override { return kGestureId; }
  bool init() override { return initWithFrames(kFrames); }
};

}  // namespace dovrin
