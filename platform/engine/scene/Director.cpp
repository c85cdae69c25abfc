/*
 * Runs the frame: a tick applies the pending scene change, carries out a requested end, calls the
 * hooks and then advances the scheduler and the actions, and drawing follows. Scene requests share
 * one slot, `next_` and `change_`, so a second request before the next tick replaces the first.
 * Applied changes go through `setRunning`, which pairs the exit of the old scene with the entry of
 * the new one.
 */
#include "platform/engine/scene/Director.h"

#include <algorithm>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/backend/http/HttpClient.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Scene.h"

namespace engine {

Director& Director::getInstance() {
  // Lives as long as the program, so that nodes destroyed late still find it.
  static Director* const director = [] {
    auto* made = new Director();
    made->addFrameHook([] { HttpClient::getInstance().dispatchPending(); });
    return made;
  }();
  return *director;
}

void Director::runWithScene(Ref<Scene> scene) { pushScene(std::move(scene)); }

void Director::replaceScene(Ref<Scene> scene) {
  next_ = std::move(scene);
  change_ = Change::Replace;
}

void Director::pushScene(Ref<Scene> scene) {
  next_ = std::move(scene);
  change_ = Change::Push;
}

void Director::popScene() {
  next_ = nullptr;
  change_ = Change::Pop;
}

void Director::applyChange() {
  // The slot is emptied before the change is carried out, so a scene requested from onEnter or
  // onExit stays pending for the next tick instead of being wiped.
  const Change change = std::exchange(change_, Change::None);
  Ref<Scene> next = std::move(next_);
  switch (change) {
    case Change::None:
      return;
    case Change::Push:
      stack_.push_back(next);
      break;
    case Change::Replace:
      if (stack_.empty()) {
        stack_.push_back(next);
      } else {
        stack_.back() = next;
      }
      break;
    case Change::Pop:
      if (!stack_.empty()) stack_.pop_back();
      break;
  }
  setRunning(stack_.empty() ? nullptr : stack_.back());
  if (stack_.empty()) endRequested_ = true;  // popping the last scene ends the program
}

void Director::setRunning(const Ref<Scene>& scene) {
  if (scene == running_) return;
  // `running_` already names the new scene while the old one exits, and `old` keeps that one alive
  // through onExit and cleanup even when the stack has dropped it.
  Ref<Scene> old = std::exchange(running_, scene);
  if (old) {
    old->onExit();
    // A scene that left the stack is done with; one pushed under the new scene waits.
    if (std::find(stack_.begin(), stack_.end(), old) == stack_.end()) old->cleanup();
  }
  if (running_) running_->onEnter();
}

void Director::tick(float dt) {
  applyChange();
  if (endRequested_ && !ended_) purge(/*flushSettings=*/true);
  totalTime_ += dt;
  ++frames_;
  // A copy, since a hook may add or remove hooks while they are called; one added now is first
  // called in the next tick.
  const std::vector<Hook> hooks = hooks_;
  for (const Hook& hook : hooks) hook.call();
  if (paused_ || ended_) return;
  scheduler_.update(dt);
  actions_.update(dt);
}

void Director::drawScene() {
  if (!renderer_ || !animating_) return;
  renderer_->beginFrame(frameSize_, designSize_, Color4F(0, 0, 0, 1));
  if (running_) running_->visit(*renderer_, AffineTransform());
  renderer_->endFrame();
}

void Director::mainLoop(float dt) {
  if (!animating_) return;
  tick(dt);
  drawScene();
}

int Director::addFrameHook(std::function<void()> hook) {
  hooks_.push_back({nextHookId_, std::move(hook)});
  return nextHookId_++;
}

void Director::removeFrameHook(int id) {
  std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

Vec2 Director::convertToGL(Vec2 framePoint) const {
  // In a 960 x 640 frame with the 480 x 320 design, frame point (240, 160) gives x = 240 * 480 /
  // 960 = 120 and y = 320 - 160 * 320 / 640 = 240.
  return {framePoint.x * designSize_.width / frameSize_.width,
          designSize_.height - framePoint.y * designSize_.height / frameSize_.height};
}

Vec2 Director::convertToFrame(Vec2 designPoint) const {
  return {designPoint.x * frameSize_.width / designSize_.width,
          (designSize_.height - designPoint.y) * frameSize_.height / designSize_.height};
}

void Director::purge(bool flushSettings) {
  ended_ = true;
  // Touches are cancelled first, while the running scene is still on stage.
  touches_.cancelAll();
  Ref<Scene> running = std::exchange(running_, nullptr);
  if (running) running->onExit();
  std::vector<Ref<Scene>> stack = std::move(stack_);
  stack_.clear();
  for (const Ref<Scene>& scene : stack) scene->cleanup();
  if (running) running->cleanup();
  if (flushSettings) Settings::getInstance().flush();
}

// The frame hooks, the renderer, the frame size and the animation interval are kept. The hooks
// have to stay, because `getInstance` adds the one for HTTP replies only once.
void Director::reset() {
  next_ = nullptr;
  change_ = Change::None;
  purge(/*flushSettings=*/false);
  scheduler_.unscheduleAll();
  actions_.removeAllActions();
  touches_.removeAllDelegates();
  keys_.removeAllDelegates();
  paused_ = false;
  animating_ = true;
  endRequested_ = false;
  ended_ = false;
  totalTime_ = 0;
  frames_ = 0;
  contentScale_ = 1;
  designSize_ = kDesignSize;
}

}  // namespace engine
