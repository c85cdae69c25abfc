/*
 * Changes a node's position, scale, rotation, opacity or colour over time. The end or the change
 * is given at `init`, and the start is read from the node in `startWithTarget`, which therefore
 * has to come before `update`. Each update computes start plus change times share afresh rather
 * than adding to the last value, so rounding errors do not pile up, and a value set by others in
 * between is overwritten.
 */
#include "platform/engine/actions/IntervalActions.h"

#include <cmath>

#include "platform/engine/scene/Node.h"

namespace engine {
namespace {

float lerp(float from, float delta, float t) { return from + delta * t; }

uint8_t toByte(float value) {
  // Clamped before the cast because easing can overshoot: fading from 0 to 255 at a share of 1.1
  // gives 280.5, which would otherwise wrap to a small number.
  return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(value, 0.f), 255.f)));
}

}  // namespace

bool MoveBy::init(float duration, Vec2 delta) {
  delta_ = delta;
  return ActionInterval::init(duration);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (target_) target_->setPosition(start_ + delta_ * t);
}

bool MoveTo::init(float duration, Vec2 end) {
  end_ = end;
  // The change is not known yet, so an empty one stands in until the start position has been read.
  return MoveBy::init(duration, {});
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Worked out at each start, so running the action again from elsewhere still ends at the same
  // point.
  delta_ = end_ - start_;
}

bool ScaleTo::init(float duration, float sx, float sy) {
  endX_ = sx, endY_ = sy;
  return ActionInterval::init(duration);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX(), startY_ = target->getScaleY();
  deltaX_ = endX_ - startX_, deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
  if (target_) target_->setScale(lerp(startX_, deltaX_, t), lerp(startY_, deltaY_, t));
}

void ScaleBy::startWithTarget(Node* target) {
  // Has to run first, as it reads the start scale that the products need. A start of 2 and a
  // factor of 1.5 give a change of 1, ending at 3.
  ScaleTo::startWithTarget(target);
  // The factors were stored as the end values: turn them into products of the start.
  deltaX_ = startX_ * endX_ - startX_;
  deltaY_ = startY_ * endY_ - startY_;
}

bool RotateTo::init(float duration, float degrees) {
  end_ = degrees;
  return ActionInterval::init(duration);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Drops full turns, so a node at 725 degrees continues from 5, which looks the same.
  start_ = std::fmod(target->getRotation(), 360.f);
  delta_ = std::fmod(end_ - start_, 360.f);
  // Picks the shorter way round: from 350 to 10 the difference is -340, which becomes 20, so the
  // node turns on to 370 instead of nearly all the way back.
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(lerp(start_, delta_, t));
}

bool RotateBy::init(float duration, float degrees) {
  delta_ = degrees;
  return ActionInterval::init(duration);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  // The angle is not reduced, so a change of 720 makes two full turns.
  if (target_) target_->setRotation(lerp(start_, delta_, t));
}

bool FadeTo::init(float duration, uint8_t opacity) {
  end_ = opacity;
  return ActionInterval::init(duration);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(toByte(lerp(start_, static_cast<float>(end_) - start_, t)));
}

bool TintTo::init(float duration, Color3B color) {
  end_ = color;
  return ActionInterval::init(duration);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  const auto channel = [t](uint8_t from, uint8_t to) {
    return toByte(lerp(from, static_cast<float>(to) - from, t));
  };
  // Each channel moves on its own: from 200 to 100 at a share of 0.25 gives 175.
  target_->setColor({channel(start_.r, end_.r), channel(start_.g, end_.g), channel(start_.b, end_.b)});
}

}  // namespace engine
