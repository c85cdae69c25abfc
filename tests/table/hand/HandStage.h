// The app booted offscreen with an empty layer on top of its stage, where a test puts one of the hand's
// widgets and touches it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "tests/support/App.h"

namespace dovrin::test {

class HandStage : public ::testing::Test {
 protected:
  static constexpr int kOnTop = 1000;

  explicit HandStage(std::string language = "en")
      : app_(App::Options{.language = std::move(language)}), stage_(engine::Layer::create()) {
    engine::Director::getInstance().getRunningScene()->addChild(stage_, kOnTop);
  }
  ~HandStage() override { stage_->removeFromParent(); }

  engine::Layer& stage() { return *stage_; }

  App app_;

 private:
  engine::Ref<engine::Layer> stage_;
};

}  // namespace dovrin::test
