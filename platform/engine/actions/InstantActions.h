// Actions that act at once: call a function, show, hide, place, or take the node off its parent.
#pragma once

#include <functional>

#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Geometry.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  static Ref<CallFunc> create(std::function<void()> call) {
    return engine::create<CallFunc>(std::move(call));
  }
  /// The function gets the node the action runs on.
  static Ref<CallFunc> create(std::function<void(Node*)> call) {
    return engine::create<CallFunc>(std::move(call));
  }
  bool init(std::function<void()> call);
  bool init(std::function<void(Node*)> call);
  void update(float t) override;

 private:
  std::function<void(Node*)> call_;
};

class Show : public ActionInstant {
 public:
  static Ref<Show> create() { return engine::create<Show>(); }
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static Ref<Hide> create() { return engine::create<Hide>(); }
  void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static Ref<ToggleVisibility> create() { return engine::create<ToggleVisibility>(); }
  void update(float t) override;
};

class Place : public ActionInstant {
 public:
  static Ref<Place> create(Vec2 position) { return engine::create<Place>(position); }
  bool init(Vec2 position);
  void update(float t) override;

 private:
  Vec2 position_;
};

/// Removes the node from its parent, with cleanup.
class RemoveSelf : public ActionInstant {
 public:
  static Ref<RemoveSelf> create() { return engine::create<RemoveSelf>(); }
  void update(float t) override;
};

}  // namespace engine
