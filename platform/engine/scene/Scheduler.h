// Callbacks driven by the frame clock. A repeating callback keeps the remainder of its interval from one
// frame to the next, so 0.02 s means 50 calls a second at any frame rate; after a stall it is called once,
// not in a burst. Each callback belongs to a target that is kept alive while it is called and is never
// called once destroyed; callbacks may be added and removed from inside a callback.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"

namespace engine {

class Scheduler {
 public:
  using Callback = std::function<void(float dt)>;
  static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

  /// Schedules `callback` under `key` for `target`, replacing a callback of the same key. It is called
  /// every `interval` seconds (every frame for 0), `repeat` more times after the first (for ever by
  /// default); the first call comes after `delay` when it is positive, else after `interval`.
  void schedule(Object* target, std::string key, Callback callback, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
  void scheduleOnce(Object* target, std::string key, Callback callback, float delay) {
    schedule(target, std::move(key), std::move(callback), 0, 0, delay);
  }
  void unschedule(const Object* target, const std::string& key);
  void unscheduleAll(const Object* target);
  void unscheduleAll();
  bool isScheduled(const Object* target, const std::string& key) const;

  /// A paused target's callbacks wait, keeping their elapsed time; callbacks scheduled for it while
  /// paused start paused.
  void pauseTarget(const Object* target);
  void resumeTarget(const Object* target);
  bool isTargetPaused(const Object* target) const;

  /// Advances the clock by `dt` seconds and makes the calls that are due, in order of scheduling.
  void update(float dt);

 private:
  struct Timer {
    WeakRef<Object> target;
    const Object* key = nullptr;
    std::string name;
    Callback callback;
    float interval = 0;
    float delay = 0;
    float elapsed = 0;    // towards the next call, remainder included
    float sinceCall = 0;  // what the next call is given as dt
    unsigned remaining = 0;
    bool paused = false;
    bool removed = false;
    bool started = false;
  };

  std::shared_ptr<Timer>* find(const Object* target, const std::string& key);
  static void tick(Timer& timer, float dt);
  void prune();

  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<const Object*> pausedTargets_;
};

}  // namespace engine
