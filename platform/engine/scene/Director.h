// The one director: the scene stack, the frame clock that drives the scheduler and the actions, the
// dispatchers of touches and keys, and the mapping of the 480 x 320 design space onto the frame. Scene
// changes take effect at the start of the next frame. Pausing stops the scheduler and the actions only:
// drawing, touches and the frame hooks (replies of outside services) go on.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/KeypadDispatcher.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scheduler.h"
#include "platform/engine/scene/TouchDispatcher.h"

namespace engine {

class Renderer;

class Director {
 public:
  static constexpr Size kDesignSize{480, 320};
  static constexpr double kDefaultAnimationInterval = 1.0 / 60;

  static Director& getInstance();

  // The scene stack.
  void runWithScene(Ref<Scene> scene);
  void replaceScene(Ref<Scene> scene);
  void pushScene(Ref<Scene> scene);
  void popScene();
  /// The scene on screen; a scene given since the last frame shows from the next one.
  Scene* getRunningScene() const { return running_.get(); }
  std::size_t getSceneCount() const { return stack_.size(); }
  /// Asks the program to end: the scenes go at the start of the next frame and `isEnded` turns true.
  void end() { endRequested_ = true; }
  bool isEnded() const { return ended_; }
  /// Drops every scene, callback, action and touch and key handler at once, and clears pause and ending.
  void reset();

  // The frame clock.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  /// Applies a pending scene change, runs the frame hooks and, unless paused, the scheduler and actions.
  void tick(float dt);
  /// Draws the running scene when there is a renderer and the animation runs.
  void drawScene();
  /// One frame of the program: a tick and a drawing, while the animation runs.
  void mainLoop(float dt);
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  /// Seconds of clock ticked since the start, paused time included.
  double getTotalTime() const { return totalTime_; }
  unsigned long getFrameCount() const { return frames_; }
  /// A function called once every tick, paused or not; returns its id for `removeFrameHook`.
  int addFrameHook(std::function<void()> hook);
  void removeFrameHook(int id);

  // Space. The design size fills the frame, each axis stretched on its own.
  void setFrameSize(Size pixels) { frameSize_ = pixels; }
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(Size points) { designSize_ = points; }
  /// The window in design points.
  Size getWinSize() const { return designSize_; }
  Size getWinSizeInPixels() const { return designSize_ * contentScale_; }
  Size getVisibleSize() const { return designSize_; }
  /// Pixels of a picture per design point.
  void setContentScaleFactor(float scale) { contentScale_ = scale; }
  float getContentScaleFactor() const { return contentScale_; }
  /// A frame pixel (origin top left, y down) as a design point.
  Vec2 convertToGL(Vec2 framePoint) const;
  /// A design point as a frame pixel (origin top left, y down).
  Vec2 convertToFrame(Vec2 designPoint) const;

  // Parts.
  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actions_; }
  TouchDispatcher& getTouchDispatcher() { return touches_; }
  KeypadDispatcher& getKeypadDispatcher() { return keys_; }
  /// The renderer that draws, owned by the window; null when nothing is drawn.
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* getRenderer() const { return renderer_; }

 private:
  enum class Change { None, Push, Replace, Pop };
  struct Hook {
    int id;
    std::function<void()> call;
  };

  Director() = default;
  void applyChange();
  void setRunning(const Ref<Scene>& scene);
  void purge(bool flushSettings);

  std::vector<Ref<Scene>> stack_;
  Ref<Scene> running_;
  Ref<Scene> next_;
  Change change_ = Change::None;
  bool paused_ = false;
  bool animating_ = true;
  bool endRequested_ = false;
  bool ended_ = false;
  double animationInterval_ = kDefaultAnimationInterval;
  double totalTime_ = 0;
  unsigned long frames_ = 0;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  Size frameSize_{480, 320};
  Size designSize_ = kDesignSize;
  float contentScale_ = 1;
  Scheduler scheduler_;
  ActionManager actions_;
  TouchDispatcher touches_;
  KeypadDispatcher keys_;
  Renderer* renderer_ = nullptr;
};

}  // namespace engine
