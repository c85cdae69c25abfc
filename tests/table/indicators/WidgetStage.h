// The app booted offscreen with an empty layer on top of its stage, where a test puts the table's marks on
// their own, and the frame clock counted in frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "tests/support/App.h"

namespace dovrin::test {

class WidgetStage : public ::testing::Test {
 protected:
  static constexpr int kOnTop = 1000;
  static constexpr int kFramesPerSecond = 60;

  explicit WidgetStage(std::string language = "en")
      : app_(App::Options{.language = std::move(language)}), stage_(engine::Layer::create()) {
    engine::Director::getInstance().getRunningScene()->addChild(stage_, kOnTop);
  }
  ~WidgetStage() override { stage_->removeFromParent(); }

  engine::Layer& stage() { return *stage_; }
  /// Frames of the clock, counted from a whole number of seconds: a tick is due on the frame that
  /// completes its interval, so checking half an interval later leaves room for rounding.
  void stepSeconds(float seconds) { app_.step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }
  /// How many pictures the next frame sends to GL.
  unsigned long uploadsOfNextFrame() {
    const unsigned long before = engine::Texture2D::uploadCount();
    app_.draw();
    return engine::Texture2D::uploadCount() - before;
  }

  App app_;

 private:
  engine::Ref<engine::Layer> stage_;
};

}  // namespace dovrin::test
