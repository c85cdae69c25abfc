// The app booted offscreen with an empty layer on top of its stage, where a test puts the score sheet's
// pieces on their own, and a count of the table client's two notifications posted meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "tests/support/App.h"

namespace dovrin::test {

inline void saveScreenshot(App& app, const std::string& name) {
  EXPECT_TRUE(app.saveScreenshot(name)) << name;
}

class SheetStage : public ::testing::Test {
 protected:
  static constexpr int kOnTop = 1000;

  explicit SheetStage(std::string language = "en")
      : app_(App::Options{.language = std::move(language)}),
        stage_(engine::Layer::create()),
        counter_(engine::create<Counter>()) {
    engine::Director::getInstance().getRunningScene()->addChild(stage_, kOnTop);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    Counter* counter = counter_.get();
    centre.addObserver(counter, std::string(notification::kPlayAgain),
                       [counter](engine::Object*) { ++counter->playAgain; });
    centre.addObserver(counter, std::string(notification::kLeaveTable),
                       [counter](engine::Object*) { ++counter->leaveTable; });
  }
  ~SheetStage() override {
    engine::NotificationCenter::getInstance().removeAllObservers(counter_.get());
    stage_->removeFromParent();
  }

  engine::Layer& stage() { return *stage_; }
  int playAgainPosts() const { return counter_->playAgain; }
  int leaveTablePosts() const { return counter_->leaveTable; }
  void screenshot(const std::string& name) { saveScreenshot(app_, name); }

  App app_;

 private:
  struct Counter : engine::Object {
    bool init() { return true; }
    int playAgain = 0;
    int leaveTable = 0;
  };

  engine::Ref<engine::Layer> stage_;
  engine::Ref<Counter> counter_;
};

}  // namespace dovrin::test
