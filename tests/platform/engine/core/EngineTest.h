// A fixture that gives each test a fresh director: no scenes, no callbacks, no handlers, design size
// 480 x 320 on a frame of the same size.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 60;

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { reset(); }
  // Before the fixture's members go, since nodes may still call into them as the scenes are dropped.
  void TearDown() override { reset(); }

  static Director& director() { return Director::getInstance(); }

  /// Runs a new scene and ticks once, so that it is on the stage.
  static Ref<Scene> stage() {
    Ref<Scene> scene = Scene::create();
    director().runWithScene(scene);
    director().tick(0);
    return scene;
  }

  /// Ticks `count` frames of `dt` seconds.
  static void run(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) director().tick(dt);
  }

 private:
  static void reset() {
    director().reset();
    director().setFrameSize({480, 320});
  }
};

}  // namespace engine::testing
