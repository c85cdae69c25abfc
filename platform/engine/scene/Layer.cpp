/*
 * Sets up a window-sized node and keeps its touch and key registrations in step with its flags.
 * The setters record a flag at any time but go to the dispatchers only while the layer is running;
 * otherwise `onEnter` registers from the flags later, and `onExit` withdraws.
 */
#include "platform/engine/scene/Layer.h"

#include "platform/engine/scene/Director.h"

namespace engine {

bool Layer::init() {
  // The position then places the bottom-left corner, while the anchor in the centre still serves
  // as the pivot for rotation and scaling.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::getInstance().getWinSize());
  return true;
}

void Layer::setTouchEnabled(bool enabled) {
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  reregister();
}

void Layer::setTouchPriority(int priority) {
  if (touchPriority_ == priority) return;
  touchPriority_ = priority;
  reregister();
}

void Layer::setSwallowsTouches(bool swallows) {
  if (swallows_ == swallows) return;
  swallows_ = swallows;
  reregister();
}

void Layer::setKeypadEnabled(bool enabled) {
  if (keypadEnabled_ == enabled) return;
  keypadEnabled_ = enabled;
  if (!isRunning()) return;
  KeypadDispatcher& keys = Director::getInstance().getKeypadDispatcher();
  if (enabled) {
    keys.addDelegate(this);
  } else {
    keys.removeDelegate(this);
  }
}

void Layer::reregister() {
  if (!isRunning()) return;
  // Priority and swallowing are handed over at registration, so a change means registering anew;
  // among equal priorities the layer then counts as the one registered last.
  Director::getInstance().getTouchDispatcher().removeDelegate(this);
  if (touchEnabled_) registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
  Director::getInstance().getTouchDispatcher().addTargetedDelegate(this, touchPriority_, swallows_);
}

void Layer::onEnter() {
  // Before the children, so that among equal priorities the children are served first.
  if (touchEnabled_) registerWithTouchDispatcher();
  if (keypadEnabled_) Director::getInstance().getKeypadDispatcher().addDelegate(this);
  Node::onEnter();
}

void Layer::onExit() {
  Director& director = Director::getInstance();
  if (touchEnabled_) director.getTouchDispatcher().removeDelegate(this);
  if (keypadEnabled_) director.getKeypadDispatcher().removeDelegate(this);
  Node::onExit();
}

}  // namespace engine
