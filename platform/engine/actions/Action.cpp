#include "platform/engine/actions/Action.h"

#include <algorithm>

namespace engine {

bool ActionInterval::init(float duration) {
  duration_ = std::max(duration, 0.f);
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

void ActionInterval::step(float dt) {
  // The first step shows the start state, whatever time passed since the action was run.
  if (firstTick_) {
    firstTick_ = false;
  } else {
    elapsed_ += dt;
  }
  if (elapsed_ > duration_ - kActionTimeTolerance) elapsed_ = std::max(elapsed_, duration_);
  update(duration_ > 0 ? std::min(elapsed_ / duration_, 1.f) : 1.f);
}

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float /*dt*/) {
  done_ = true;
  update(1);
}

}  // namespace engine
