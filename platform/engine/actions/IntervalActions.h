// Actions over a duration: move, scale, rotate, fade, tint and wait. The "To" actions go to a value from
// whatever the node shows when they start; the "By" actions add to it.
#pragma once

#include <cstdint>

#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"

namespace engine {

// Splits an action into a description, given at creation, and the state of one run. The static
// create functions hand their values to engine::create with the concrete type, init takes those
// values, startWithTarget brings in the node and update(t) carries the change out. An object has a
// single set of start fields, so it can serve one node at a time. MoveTo and ScaleBy derive from
// their counterparts and replace only what differs, while FadeIn and FadeOut are plain factories
// for FadeTo.
class MoveBy : public ActionInterval {
 public:
  // The qualified name is needed: inside the class, a plain create would find this static function
  // and not the template.
  static Ref<MoveBy> create(float duration, Vec2 delta) { return engine::create<MoveBy>(duration, delta); }
  bool init(float duration, Vec2 delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 delta_;
  Vec2 start_;
};

// Has no update of its own, so MoveBy::update also drives this action, through the inherited
// delta_ and start_. A change to how MoveBy uses those fields changes both.
class MoveTo : public MoveBy {
 public:
  static Ref<MoveTo> create(float duration, Vec2 end) { return engine::create<MoveTo>(duration, end); }
  bool init(float duration, Vec2 end);
  void startWithTarget(Node* target) override;

 private:
  Vec2 end_;
};

class ScaleTo : public ActionInterval {
 public:
  static Ref<ScaleTo> create(float duration, float scale) { return create(duration, scale, scale); }
  static Ref<ScaleTo> create(float duration, float sx, float sy) {
    return engine::create<ScaleTo>(duration, sx, sy);
  }
  bool init(float duration, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  // The defaults describe no change at all: scale 1 to scale 1, with a difference of 0.
  float endX_ = 1, endY_ = 1;
  float startX_ = 1, startY_ = 1;
  float deltaX_ = 0, deltaY_ = 0;
};

/// Multiplies the scale by the factors.
class ScaleBy : public ScaleTo {
 public:
  static Ref<ScaleBy> create(float duration, float scale) { return create(duration, scale, scale); }
  static Ref<ScaleBy> create(float duration, float sx, float sy) {
    return engine::create<ScaleBy>(duration, sx, sy);
  }
  // The sole override: init and update come from ScaleTo, so the factors arrive through the same
  // init as absolute scales do and have to get their other meaning at the start.
  void startWithTarget(Node* target) override;
};

/// Turns to an angle the short way round.
class RotateTo : public ActionInterval {
 public:
  static Ref<RotateTo> create(float duration, float degrees) {
    return engine::create<RotateTo>(duration, degrees);
  }
  bool init(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  // The difference is signed: from 350 to 10 degrees the short way is +20, not -340.
  float end_ = 0, start_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
 public:
  static Ref<RotateBy> create(float duration, float degrees) {
    return engine::create<RotateBy>(duration, degrees);
  }
  bool init(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float delta_ = 0, start_ = 0;
};

class FadeTo : public ActionInterval {
 public:
  static Ref<FadeTo> create(float duration, uint8_t opacity) {
    return engine::create<FadeTo>(duration, opacity);
  }
  bool init(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  // Both ends are kept and no difference, which would not fit the type: from 255 to 0 it is -255.
  uint8_t end_ = 255, start_ = 255;
};

/// To full opacity.
class FadeIn {
 public:
  static Ref<FadeTo> create(float duration) { return FadeTo::create(duration, 255); }
};

/// To full transparency.
class FadeOut {
 public:
  static Ref<FadeTo> create(float duration) { return FadeTo::create(duration, 0); }
};

class TintTo : public ActionInterval {
 public:
  static Ref<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return engine::create<TintTo>(duration, Color3B{r, g, b});
  }
  bool init(float duration, Color3B color);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Color3B end_, start_;
};

/// Waits; used inside sequences.
class DelayTime : public ActionInterval {
 public:
  static Ref<DelayTime> create(float duration) { return engine::create<DelayTime>(duration); }
};

}  // namespace engine
