/*
 * Drives the director frame by frame and checks its scene stack, its pause and its mapping between
 * frame and design coordinates. Scene changes are only requests until the next tick, so the tests
 * run one frame after each request before looking at the result. The fixture resets the director
 * around each test, since it is one shared object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/scene/Node.h"
#include "tests/platform/engine/core/EngineTest.h"

namespace engine {
namespace {

using DirectorTest = testing::EngineTest;

// A scene that writes its entering and leaving to a log shared with the others, so that their
// order can be compared. The log is borrowed and must outlive the scene's time on the stage.
class Watched : public Scene {
 public:
  using Scene::init;
  bool init(std::vector<std::string>* log, std::string name) {
    log_ = log;
    name_ = std::move(name);
    return Scene::init();
  }
  void onEnter() override {
    Scene::onEnter();
    log_->push_back("enter " + name_);
  }
  void onExit() override {
    log_->push_back("exit " + name_);
    Scene::onExit();
  }

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

TEST_F(DirectorTest, SceneChangesTakeEffectAtTheNextFrame) {
  std::vector<std::string> log;
  Ref<Watched> a = create<Watched>(&log, "a"), b = create<Watched>(&log, "b"), c = create<Watched>(&log, "c");
  director().runWithScene(a);
  // Nothing runs yet: the request waits for the tick.
  EXPECT_EQ(director().getRunningScene(), nullptr);
  run(1);
  director().pushScene(b);
  run(1);
  EXPECT_EQ(director().getSceneCount(), 2u);
  // Replaces only the top of the stack: b goes, c takes its place, and a stays underneath for the
  // pop to return to.
  director().replaceScene(c);
  run(1);
  director().popScene();
  run(1);
  EXPECT_EQ(director().getRunningScene(), a.get());
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "enter c", "exit c",
                                           "enter a"}));
  director().popScene();
  run(1);
  EXPECT_TRUE(director().isEnded()) << "popping the last scene ends the program";
}

TEST_F(DirectorTest, PauseStopsTheSchedulerAndActionsButNotTheFrameHooks) {
  Ref<Scene> scene = stage();
  Ref<Node> node = Node::create();
  scene->addChild(node);
  int ticks = 0, hooks = 0;
  node->schedule("tick", [&](float) { ++ticks; });
  node->runAction(MoveBy::create(1, {60, 0}));
  const int hook = director().addFrameHook([&] { ++hooks; });
  director().pause();
  run(30);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(node->getPositionX(), 0);
  // Hooks run in paused frames too, once per frame.
  EXPECT_EQ(hooks, 30);
  director().resume();
  run(30);
  EXPECT_EQ(ticks, 30);
  // A full 30 frames would give 30 points; the lower bound leaves room for the action's starting
  // frame.
  EXPECT_GT(node->getPositionX(), 25);
  director().removeFrameHook(hook);
  run(1);
  EXPECT_EQ(hooks, 60);
}

// The frame has its origin at the top left and the design space at the bottom left, so y is
// flipped. With 960 x 480 over 480 x 320 the scale is 2 across and 1.5 up: frame (96, 432) becomes
// 96 / 2 = 48 and (480 - 432) / 1.5 = 32.
TEST_F(DirectorTest, TheDesignSpaceIsStretchedOverTheFrame) {
  director().setFrameSize({960, 480});
  struct Case {
    Vec2 frame;
    Vec2 design;
  };
  const Case cases[] = {
      {{0, 480}, {0, 0}}, {{960, 0}, {480, 320}}, {{480, 240}, {240, 160}}, {{96, 432}, {48, 32}}};
  for (const Case& c : cases) {
    const Vec2 design = director().convertToGL(c.frame);
    EXPECT_FLOAT_EQ(design.x, c.design.x);
    EXPECT_FLOAT_EQ(design.y, c.design.y);
    const Vec2 back = director().convertToFrame(c.design);
    EXPECT_FLOAT_EQ(back.x, c.frame.x);
    EXPECT_FLOAT_EQ(back.y, c.frame.y);
  }
  EXPECT_EQ(director().getWinSize(), (Size{480, 320}));
}

}  // namespace
}  // namespace engine
