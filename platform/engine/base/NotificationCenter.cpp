/*
 * Keeps observers in a list in order of addition and delivers each post from a copy of the
 * matching entries. Removal only marks an entry, which a running delivery checks before each call;
 * `prune` erases marked entries and those with dead targets once no delivery is running. Entries
 * hold their targets weakly, so observing does not keep an object alive.
 */
#include "platform/engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::getInstance() {
  static NotificationCenter* const center = new NotificationCenter();  // lives as long as the program
  return *center;
}

void NotificationCenter::addObserver(Object* target, std::string name, Handler handler) {
  // Must run before `name` is moved from below. A replaced observer goes to the end of the calling
  // order.
  removeObserver(target, name);
  auto observer = std::make_shared<Observer>();
  observer->target = WeakRef<Object>(target);
  observer->key = target;
  observer->name = std::move(name);
  observer->handler = std::move(handler);
  observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(const Object* target, std::string_view name) {
  for (auto& observer : observers_) {
    if (observer->key == target && observer->name == name) observer->removed = true;
  }
  prune();
}

int NotificationCenter::removeAllObservers(const Object* target) {
  int count = 0;
  for (auto& observer : observers_) {
    if (observer->key == target && !observer->removed) observer->removed = true, ++count;
  }
  prune();
  return count;
}

void NotificationCenter::post(std::string_view name, Object* payload) {
  // A snapshot: observers added while delivering wait for the next post.
  std::vector<std::shared_ptr<Observer>> receivers;
  for (const auto& observer : observers_) {
    if (observer->name == name) receivers.push_back(observer);
  }
  // A depth rather than a flag, because a handler may post again; only the outermost post gets to
  // prune.
  ++delivering_;
  Ref<Object> keepPayload(payload);
  for (const auto& observer : receivers) {
    if (observer->removed) continue;
    // This strong reference lets a handler drop the last other reference to its target without
    // destroying it in mid-call.
    Ref<Object> target = observer->target.lock();
    if (!target) {
      observer->removed = true;
      continue;
    }
    Handler handler = observer->handler;  // the observer may replace itself while called
    handler(payload);
  }
  --delivering_;
  prune();
}

bool NotificationCenter::hasObserver(const Object* target, std::string_view name) const {
  return std::any_of(observers_.begin(), observers_.end(), [&](const auto& observer) {
    // A dead target's entry may linger until the next prune, so the weak reference is tested too.
    return !observer->removed && observer->key == target && observer->name == name && observer->target;
  });
}

void NotificationCenter::prune() {
  if (delivering_ > 0) return;
  std::erase_if(observers_, [](const auto& observer) { return observer->removed || !observer->target; });
}

}  // namespace engine
