/*
 * Drives child actions with shares worked out from the parent's own. Sequence, Spawn and Repeat
 * get their share from the interval base and call the child's `update`, while RepeatForever has no
 * duration and steps its child itself. The parent starts and stops the children, which are not
 * added to the action manager. A child's update can end the parent, so `target_` is checked again
 * before the work goes on.
 */
#include "platform/engine/actions/CompositeActions.h"

#include <algorithm>
#include <cassert>

namespace engine {

bool Sequence::init(std::vector<Ref<FiniteTimeAction>> actions) {
  if (actions.empty()) return false;
  float total = 0;
  for (const auto& action : actions) {
    if (!action) return false;
    total += action->getDuration();
    // Holds the running totals: durations of 1, 0 and 2 seconds give ends of 1, 1 and 3.
    ends_.push_back(total);
  }
  actions_ = std::move(actions);
  return ActionInterval::init(total);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The first child starts in the first update and each later one at its turn, so it reads the
  // node's values as its predecessor left them.
  current_ = -1;
}

void Sequence::stop() {
  // Only the current child can be running: those before it were stopped when they finished, and
  // those after it never started.
  if (current_ >= 0 && current_ < static_cast<int>(actions_.size())) actions_[current_]->stop();
  current_ = -1;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  const float time = t * getDuration();
  const int last = static_cast<int>(actions_.size()) - 1;
  if (current_ < 0) {
    current_ = 0;
    actions_[0]->startWithTarget(target_);
  }
  // Finish every action whose time is over, then show the current one at its share.
  while (target_) {
    FiniteTimeAction& action = *actions_[current_];
    // With ends of 1, 1 and 3, a time of 1.5 finishes the first two children in one call and shows
    // the third at (1.5 - 1) / 2 = 0.25. The last child is never finished in this loop; `stop`
    // ends it.
    if (current_ == last || time < ends_[current_] - kActionTimeTolerance) {
      const float begin = current_ == 0 ? 0 : ends_[current_ - 1];
      const float length = action.getDuration();
      action.update(length > 0 ? (time - begin) / length : 1);
      return;
    }
    action.update(1);
    if (!target_) return;  // the action ended the sequence, for instance by removing the node
    action.stop();
    actions_[++current_]->startWithTarget(target_);
  }
}

bool Spawn::init(std::vector<Ref<FiniteTimeAction>> actions) {
  if (actions.empty()) return false;
  float longest = 0;
  for (const auto& action : actions) {
    if (!action) return false;
    longest = std::max(longest, action->getDuration());
  }
  actions_ = std::move(actions);
  return ActionInterval::init(longest);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (const auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
  for (const auto& action : actions_) action->stop();
  ActionInterval::stop();
}

void Spawn::update(float t) {
  const float time = t * getDuration();
  for (const auto& action : actions_) {
    if (!target_) return;
    if (!action->getTarget()) continue;  // an instant action that has fired
    const float length = action->getDuration();
    if (length <= 0) {
      action->update(1);
      // Stopping clears the child's target, which is how the check above knows on later updates
      // that it has fired.
      action->stop();
    } else {
      // With durations of 1 and 2 seconds, a share of 0.75 is a time of 1.5: the shorter child is
      // held at its end while the longer one shows 0.75.
      action->update(std::min(time / length, 1.f));
    }
  }
}

bool Repeat::init(Ref<FiniteTimeAction> action, unsigned times) {
  if (!action || times == 0) return false;
  times_ = times;
  const float duration = action->getDuration() * static_cast<float>(times);
  inner_ = std::move(action);
  return ActionInterval::init(duration);
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  done_ = 0;
  inner_->startWithTarget(target);
}

void Repeat::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void Repeat::update(float t) {
  const float runs = t * static_cast<float>(times_);
  // Three runs at a share of 0.5 give 1.5: the first run is completed and the second shown at 0.5.
  // The loop also catches up when one frame passes several runs.
  while (done_ < times_ && runs >= static_cast<float>(done_ + 1)) {
    inner_->update(1);
    if (!target_) return;
    // After the last run the child is stopped here and again by `stop`, so stopping it twice has
    // to be harmless.
    inner_->stop();
    if (++done_ < times_) inner_->startWithTarget(target_);
  }
  if (done_ < times_) inner_->update(runs - static_cast<float>(done_));
}

bool RepeatForever::init(Ref<ActionInterval> action) {
  if (!action) return false;
  inner_ = std::move(action);
  return true;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  if (!target_ || !inner_->isDone()) return;
  // Start again, carrying the time that ran past the end, so that the rhythm does not drift.
  const float overflow = inner_->getElapsed() - inner_->getDuration();
  inner_->stop();
  inner_->startWithTarget(target_);
  // A freshly started interval action ignores the time of its first step, so a step of 0 uses that
  // one up and the overflow then counts in full.
  inner_->step(0);
  if (target_ && overflow > 0) inner_->step(overflow);
}

}  // namespace engine
