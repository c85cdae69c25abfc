/*
 * Does the work of each instant action in `update`, whether the action's own step or a parent
 * action calls it.
 */
#include "platform/engine/actions/InstantActions.h"

#include "platform/engine/scene/Node.h"

namespace engine {

bool CallFunc::init(std::function<void()> call) {
  // Calling an empty function would throw later, in the middle of a frame, so it is refused here.
  if (!call) return false;
  // Wrapped to ignore the node, so that one member serves both forms.
  call_ = [call = std::move(call)](Node*) { call(); };
  return ActionInstant::init();
}

bool CallFunc::init(std::function<void(Node*)> call) {
  if (!call) return false;
  call_ = std::move(call);
  return ActionInstant::init();
}

void CallFunc::update(float /*t*/) {
  // A copy: the call may stop this very action and release it.
  const std::function<void(Node*)> call = call_;
  call(target_);
}

void Show::update(float /*t*/) {
  if (target_) target_->setVisible(true);
}

void Hide::update(float /*t*/) {
  if (target_) target_->setVisible(false);
}

void ToggleVisibility::update(float /*t*/) {
  if (target_) target_->setVisible(!target_->isVisible());
}

bool Place::init(Vec2 position) {
  position_ = position;
  return ActionInstant::init();
}

void Place::update(float /*t*/) {
  if (target_) target_->setPosition(position_);
}

void RemoveSelf::update(float /*t*/) {
  // Removal with cleanup may stop this action and the sequence around it, so nothing may rely on
  // `target_` afterwards.
  if (target_) target_->removeFromParent(true);
}

}  // namespace engine
