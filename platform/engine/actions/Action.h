// Actions change a node over time: the action manager steps them with the frame clock. An interval action
// maps the elapsed share of its duration, 0 to 1, onto the node in `update`; an instant action does its
// work once. An action runs on one node at a time; running it again starts it afresh.
#pragma once

#include "platform/engine/base/Ref.h"

namespace engine {

class Node;

/// Frame times summed in floats fall a hair short of round durations: this much short counts as reached.
inline constexpr float kActionTimeTolerance = 1e-4f;

class Action : public Object {
 public:
  static constexpr int kNoTag = -1;

  /// Takes the node to act on and reads the starting values from it.
  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual void stop() { target_ = nullptr; }
  virtual bool isDone() const = 0;
  /// Advances by `dt` seconds of the frame clock.
  virtual void step(float dt) = 0;
  /// Applies the state at share `t` of the duration; 0 is the start and 1 the end, and easing may go
  /// a little beyond either.
  virtual void update(float /*t*/) {}

  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  /// Set while running; the action manager keeps the node alive while it steps the action.
  Node* target_ = nullptr;

 private:
  int tag_ = kNoTag;
};

/// An action with a known duration, which sequences, spawns and repeats can combine.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }

 protected:
  float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
 public:
  bool init(float duration);
  void startWithTarget(Node* target) override;
  bool isDone() const override { return elapsed_ >= duration_; }
  void step(float dt) override;
  float getElapsed() const { return elapsed_; }

 private:
  float elapsed_ = 0;
  bool firstTick_ = true;
};

class ActionInstant : public FiniteTimeAction {
 public:
  bool init() { return true; }
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;

 private:
  bool done_ = false;
};

}  // namespace engine
