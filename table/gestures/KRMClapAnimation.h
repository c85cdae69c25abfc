// The clap gesture: a flip-book at the target player.
#pragma once

#include "table/gestures/KRMFrameGestureAnimation.h"

namespace dovrin {

class KRMClapAnimation : public KRMFrameGestureAnimation {
 public:
  static constexpr int kGestureId = 185;
  static const GestureFrames kFrames;

  static engine::Ref<KRMClapAnimation> newInstance() { return engine::create<KRMClapAnimation>(); }
  int getGestureId() const override { return kGestureId; }
  bool init() override { return initWithFrames(kFrames); }
};

}  // namespace dovrin
