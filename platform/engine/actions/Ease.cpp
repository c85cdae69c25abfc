/*
 * Bends the time of an interval action: Ease sends its own share through a curve and passes the
 * result to the inner action's `update`. The inner action is started, updated and stopped but
 * never stepped, so its own elapsed time plays no part. The curves keep no state, and the
 * piecewise ones meet at their joins, so the motion does not jump there.
 */
#include "platform/engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: with this value `backIn` dips to about -0.1 near t =
// 0.42.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

}  // namespace

float in(float t, float rate) { return std::pow(t, rate); }

float out(float t, float rate) { return std::pow(t, 1 / rate); }

float inOut(float t, float rate) {
  const float doubled = t * 2;
  if (doubled < 1) return 0.5f * std::pow(doubled, rate);
  // Mirrors the first half: at rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return 1 - 0.5f * std::pow(2 - doubled, rate);
}

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }

float sineOut(float t) { return std::sin(t * kPi / 2); }

float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

// The power alone would give about 0.001 at t = 0, so the start is pinned to exactly 0.
float exponentialIn(float t) { return t == 0 ? 0 : std::pow(2.f, 10 * (t - 1)); }

float exponentialOut(float t) { return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t); }

float exponentialInOut(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float doubled = t * 2;
  if (doubled < 1) return 0.5f * std::pow(2.f, 10 * (doubled - 1));
  return 0.5f * (2 - std::pow(2.f, -10 * (doubled - 1)));
}

float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float backOut(float t) {
  const float u = t - 1;
  return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float backInOut(float t) {
  const float doubled = t * 2;
  const float s = kBackInOutOvershoot;
  if (doubled < 1) return doubled * doubled * ((s + 1) * doubled - s) / 2;
  const float u = doubled - 2;
  return u * u * ((s + 1) * u + s) / 2 + 1;
}

float elasticIn(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float u = t - 1;
  // The shift by a quarter period puts the sine at -1 when u is 0, so the curve arrives at 1. The
  // period is a divisor and must not be 0.
  return -std::pow(2.f, 10 * u) * std::sin((u - period / 4) * kPi * 2 / period);
}

float elasticOut(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return std::pow(2.f, -10 * t) * std::sin((t - period / 4) * kPi * 2 / period) + 1;
}

float elasticInOut(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float p = period * 1.5f;
  const float u = t * 2 - 1;
  const float wave = std::sin((u - p / 4) * kPi * 2 / p);
  if (u < 0) return -0.5f * std::pow(2.f, 10 * u) * wave;
  return std::pow(2.f, -10 * u) * wave * 0.5f + 1;
}

// Four parabolas of the same steepness, the later ones lifted so that their low points lie at
// 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies and gives 0.765625.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    const float u = t - 1.5f / 2.75f;
    return 7.5625f * u * u + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    const float u = t - 2.25f / 2.75f;
    return 7.5625f * u * u + 0.9375f;
  }
  const float u = t - 2.625f / 2.75f;
  return 7.5625f * u * u + 0.984375f;
}

float bounceIn(float t) { return 1 - bounceOut(1 - t); }

float bounceInOut(float t) {
  if (t < 0.5f) return bounceIn(t * 2) * 0.5f;
  return bounceOut(t * 2 - 1) * 0.5f + 0.5f;
}

}  // namespace easing

bool Ease::init(Ref<ActionInterval> inner, Curve curve) {
  if (!inner || !curve) return false;
  // Read before the move below, which leaves `inner` empty.
  const float duration = inner->getDuration();
  inner_ = std::move(inner);
  curve_ = std::move(curve);
  return ActionInterval::init(duration);
}

void Ease::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void Ease::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void Ease::update(float t) { inner_->update(curve_(t)); }

}  // namespace engine
