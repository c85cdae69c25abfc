// Actions made of actions: one after another, side by side, repeated a number of times or for ever.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/engine/actions/Action.h"

namespace engine {

/// Runs the actions one after another; the time left over by one goes to the next.
class Sequence : public ActionInterval {
 public:
  static Ref<Sequence> create(std::initializer_list<Ref<FiniteTimeAction>> actions) {
    return engine::create<Sequence>(std::vector<Ref<FiniteTimeAction>>(actions));
  }
  static Ref<Sequence> create(std::vector<Ref<FiniteTimeAction>> actions) {
    return engine::create<Sequence>(std::move(actions));
  }
  bool init(std::vector<Ref<FiniteTimeAction>> actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  std::vector<Ref<FiniteTimeAction>> actions_;
  std::vector<float> ends_;
  int current_ = -1;
};

/// Runs the actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static Ref<Spawn> create(std::initializer_list<Ref<FiniteTimeAction>> actions) {
    return engine::create<Spawn>(std::vector<Ref<FiniteTimeAction>>(actions));
  }
  bool init(std::vector<Ref<FiniteTimeAction>> actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  std::vector<Ref<FiniteTimeAction>> actions_;
};

class Repeat : public ActionInterval {
 public:
  static Ref<Repeat> create(Ref<FiniteTimeAction> action, unsigned times) {
    return engine::create<Repeat>(std::move(action), times);
  }
  bool init(Ref<FiniteTimeAction> action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  Ref<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned done_ = 0;
};

class RepeatForever : public Action {
 public:
  static Ref<RepeatForever> create(Ref<ActionInterval> action) {
    return engine::create<RepeatForever>(std::move(action));
  }
  bool init(Ref<ActionInterval> action);
  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  void step(float dt) override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  Ref<ActionInterval> inner_;
};

}  // namespace engine
