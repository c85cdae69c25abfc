// Named notifications delivered at once, on the posting thread, to every observer of the name. An observer
// belongs to a target object: the centre keeps the target alive while it calls it, never calls a target
// that has been destroyed, and lets observers be added or removed while a notification is delivered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Ref.h"

namespace engine {

class NotificationCenter {
 public:
  using Handler = std::function<void(Object* payload)>;

  static NotificationCenter& getInstance();

  /// Adds an observer of `name` for `target`. A target may observe a name once; adding again replaces the
  /// handler.
  void addObserver(Object* target, std::string name, Handler handler);
  void removeObserver(const Object* target, std::string_view name);
  /// Removes every observer of `target`; returns how many there were.
  int removeAllObservers(const Object* target);
  /// Calls the observers of `name` in the order they were added. Observers added during the delivery are
  /// not called by it; observers removed during it are not called any more.
  void post(std::string_view name, Object* payload = nullptr);
  bool hasObserver(const Object* target, std::string_view name) const;

 private:
  struct Observer {
    WeakRef<Object> target;
    const Object* key = nullptr;
    std::string name;
    Handler handler;
    bool removed = false;
  };

  void prune();

  std::vector<std::shared_ptr<Observer>> observers_;
  int delivering_ = 0;
};

}  // namespace engine
