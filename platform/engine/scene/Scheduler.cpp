/*
 * Keeps timers in order of scheduling and, on each update, walks a copy of the list that shares
 * the same timer objects. Unscheduling only sets a flag on the timer, which the walk checks before
 * each call; flagged entries are erased once the walk is over. A callback can therefore schedule
 * or unschedule timers, its own included, without disturbing the pass that called it.
 */
#include "platform/engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void Scheduler::schedule(Object* target, std::string key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
  if (std::shared_ptr<Timer>* existing = find(target, key)) {
    // Rescheduling changes the timing of the callback in place.
    Timer& timer = **existing;
    timer.callback = std::move(callback);
    timer.interval = std::max(interval, 0.f);
    timer.remaining = repeat;
    return;
  }
  auto timer = std::make_shared<Timer>();
  timer->target = WeakRef<Object>(target);
  timer->key = target;
  timer->name = std::move(key);
  timer->callback = std::move(callback);
  timer->interval = std::max(interval, 0.f);
  timer->delay = std::max(delay, 0.f);
  timer->remaining = repeat;
  timer->paused = paused || isTargetPaused(target);
  timers_.push_back(std::move(timer));
}

// The weak reference is tested as well as the address, since a new object can be allocated where a
// destroyed target was. The result points into `timers_`, so it is good only until that vector
// changes.
std::shared_ptr<Scheduler::Timer>* Scheduler::find(const Object* target, const std::string& key) {
  for (auto& timer : timers_) {
    if (!timer->removed && timer->key == target && timer->name == key && timer->target) return &timer;
  }
  return nullptr;
}

void Scheduler::unschedule(const Object* target, const std::string& key) {
  for (auto& timer : timers_) {
    if (timer->key == target && timer->name == key) timer->removed = true;
  }
}

void Scheduler::unscheduleAll(const Object* target) {
  for (auto& timer : timers_) {
    if (timer->key == target) timer->removed = true;
  }
  std::erase(pausedTargets_, target);
}

void Scheduler::unscheduleAll() {
  for (auto& timer : timers_) timer->removed = true;
  pausedTargets_.clear();
}

bool Scheduler::isScheduled(const Object* target, const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& timer) {
    return !timer->removed && timer->key == target && timer->name == key && timer->target;
  });
}

void Scheduler::pauseTarget(const Object* target) {
  if (!isTargetPaused(target)) pausedTargets_.push_back(target);
  for (auto& timer : timers_) {
    if (timer->key == target) timer->paused = true;
  }
}

// Also releases timers that were scheduled with `paused` set while the target itself was not
// paused.
void Scheduler::resumeTarget(const Object* target) {
  std::erase(pausedTargets_, target);
  for (auto& timer : timers_) {
    if (timer->key == target) timer->paused = false;
  }
}

bool Scheduler::isTargetPaused(const Object* target) const {
  return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void Scheduler::update(float dt) {
  // A snapshot: callbacks scheduled during this update first run in the next one.
  const std::vector<std::shared_ptr<Timer>> timers = timers_;
  for (const auto& timer : timers) {
    if (timer->removed || timer->paused) continue;
    Ref<Object> target = timer->target.lock();  // alive while called
    if (!target) {
      timer->removed = true;
      continue;
    }
    tick(*timer, dt);
  }
  prune();
}

void Scheduler::tick(Timer& timer, float dt) {
  timer.elapsed += dt;
  timer.sinceCall += dt;
  // With delay 1 and interval 0.5 the first call falls due after 1 s and the next 0.5 s later;
  // `started` makes the switch.
  const float due = timer.started || timer.delay <= 0 ? timer.interval : timer.delay;
  if (timer.elapsed < due) return;
  const float elapsed = std::exchange(timer.sinceCall, 0.f);
  // Keep the remainder, but after a stall drop the periods missed rather than calling in a burst.
  timer.elapsed -= due;
  // With interval 0.02 and a frame of 0.05, one call is made and given 0.05; of the 0.03 left
  // over, 0.01 counts towards the next.
  if (timer.interval > 0 && timer.elapsed >= timer.interval)
    timer.elapsed = std::fmod(timer.elapsed, timer.interval);
  // Once past its delay, an every-frame timer has nothing subtracted above, so its elapsed time
  // would grow without end.
  if (timer.interval <= 0) timer.elapsed = 0;
  timer.started = true;
  // `remaining` counts the calls after this one, so a repeat of 2 gives three calls. The flag is
  // set before the last call is made, so a callback that schedules its own key again gets a fresh
  // timer instead of this finished one.
  if (timer.remaining == 0) {
    timer.removed = true;
  } else if (timer.remaining != kRepeatForever) {
    --timer.remaining;
  }
  Callback callback = timer.callback;  // the callback may reschedule itself
  callback(elapsed);
}

void Scheduler::prune() {
  std::erase_if(timers_, [](const auto& timer) { return timer->removed; });
  std::erase_if(pausedTargets_, [this](const Object* target) {
    return std::none_of(timers_.begin(), timers_.end(), [target](const auto& t) { return t->key == target; });
  });
}

}  // namespace engine
