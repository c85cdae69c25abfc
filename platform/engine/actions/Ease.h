// Easing: an action whose inner action sees its time share bent by a curve. The curves are plain
// functions of t in [0, 1] with f(0) = 0 and f(1) = 1; back and elastic curves overshoot on the way.
#pragma once

#include <functional>

#include "platform/engine/actions/Action.h"

namespace engine {

namespace easing {
// `rate` is the exponent: at 2 a share of 0.5 becomes 0.25, a slow start, and at 1 the curve is a
// straight line.
float in(float t, float rate);
// Takes the root instead of the power, so at rate 2 a share of 0.25 already gives 0.5. The rate
// must not be 0, as it is a divisor.
float out(float t, float rate);
float inOut(float t, float rate);
// Gentler than the power curves at rate 2: at t = 0.5 this gives about 0.29, against 0.25.
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// Very flat at the start: half the time yields only about 0.03 of the change.
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
// Goes below 0 before it rises, so a move by 100 units first backs off by about 10. An action
// driven by it has to cope with shares outside 0 to 1.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
// `period` is the length of one swing as a share of the duration; a smaller one swings more often.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
// The period is stretched by half and applied to t doubled, so 0.3 makes a swing of 0.45 on a
// scale that runs from -1 to 1.
float elasticInOut(float t, float period);
// The bounce curves stay within 0 to 1, unlike the back and elastic ones.
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
}  // namespace easing

// While the ease runs, the inner action must not also be run on its own, since both would start,
// stop and set the same object.
class Ease : public ActionInterval {
 public:
  using Curve = std::function<float(float)>;

  static Ref<Ease> create(Ref<ActionInterval> inner, Curve curve) {
    return engine::create<Ease>(std::move(inner), std::move(curve));
  }
  // Fails without an inner action or with an empty curve. The duration is taken from the inner
  // action here, so changing the inner one later does not change the ease.
  bool init(Ref<ActionInterval> inner, Curve curve);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  Ref<ActionInterval> inner_;
  Curve curve_;
};

inline constexpr float kDefaultElasticPeriod = 0.3f;

// Factories by curve, for reading like the layouts that use them.
struct EaseIn {
  static Ref<Ease> create(Ref<ActionInterval> a, float rate) {
    // The rate is captured by value because the curve is called long after this function has
    // returned.
    return Ease::create(std::move(a), [rate](float t) { return easing::in(t, rate); });
  }
};
struct EaseOut {
  static Ref<Ease> create(Ref<ActionInterval> a, float rate) {
    return Ease::create(std::move(a), [rate](float t) { return easing::out(t, rate); });
  }
};
struct EaseInOut {
  static Ref<Ease> create(Ref<ActionInterval> a, float rate) {
    return Ease::create(std::move(a), [rate](float t) { return easing::inOut(t, rate); });
  }
};
struct EaseSineIn {
  // A curve without parameters converts to `Curve` directly and needs no lambda.
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::sineIn); }
};
struct EaseSineOut {
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::sineOut); }
};
struct EaseSineInOut {
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::sineInOut); }
};
struct EaseExponentialIn {
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::exponentialIn); }
};
struct EaseExponentialOut {
  static Ref<Ease> create(Ref<ActionInterval> a) {
    return Ease::create(std::move(a), easing::exponentialOut);
  }
};
struct EaseExponentialInOut {
  static Ref<Ease> create(Ref<ActionInterval> a) {
    return Ease::create(std::move(a), easing::exponentialInOut);
  }
};
struct EaseBackIn {
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::backIn); }
};
struct EaseBackOut {
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::backOut); }
};
struct EaseBackInOut {
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::backInOut); }
};
struct EaseElasticIn {
  static Ref<Ease> create(Ref<ActionInterval> a, float period = kDefaultElasticPeriod) {
    return Ease::create(std::move(a), [period](float t) { return easing::elasticIn(t, period); });
  }
};
struct EaseElasticOut {
  static Ref<Ease> create(Ref<ActionInterval> a, float period = kDefaultElasticPeriod) {
    return Ease::create(std::move(a), [period](float t) { return easing::elasticOut(t, period); });
  }
};
struct EaseElasticInOut {
  static Ref<Ease> create(Ref<ActionInterval> a, float period = kDefaultElasticPeriod) {
    return Ease::create(std::move(a), [period](float t) { return easing::elasticInOut(t, period); });
  }
};
struct EaseBounceIn {
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::bounceIn); }
};
struct EaseBounceOut {
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::bounceOut); }
};
struct EaseBounceInOut {
  static Ref<Ease> create(Ref<ActionInterval> a) { return Ease::create(std::move(a), easing::bounceInOut); }
};

}  // namespace engine
