// A node as large as the window, placed by its bottom-left corner, that can take touches and the back key.
// It registers with the touch dispatcher as it enters the stage, before its children do, and unregisters
// as it leaves.
#pragma once

#include "platform/engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  static constexpr int kDefaultTouchPriority = 0;

  static Ref<Layer> create() { return engine::create<Layer>(); }
  bool init() override;

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  /// Lower priorities are served first; among equals, the one registered last.
  void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  /// A swallowing layer keeps the touches it claims from the handlers served after it.
  void setSwallowsTouches(bool swallows);
  bool isSwallowsTouches() const { return swallows_; }
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }

  void onEnter() override;
  void onExit() override;

 protected:
  /// Registers with the touch dispatcher; subclasses may register differently.
  virtual void registerWithTouchDispatcher();

 private:
  void reregister();

  bool touchEnabled_ = false;
  bool swallows_ = false;
  bool keypadEnabled_ = false;
  int touchPriority_ = kDefaultTouchPriority;
};

}  // namespace engine
