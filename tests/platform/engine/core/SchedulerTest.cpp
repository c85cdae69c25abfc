/*
 * Drives callbacks by stepping the engine's clock with run(), which takes a number of frames and
 * their length, and then counts or times the calls. The callbacks belong to nodes and run while
 * the node is on the running scene and not paused. The later tests change the schedule, or destroy
 * its targets, from inside a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/Node.h"
#include "tests/platform/engine/core/EngineTest.h"

namespace engine {
namespace {

using SchedulerTest = testing::EngineTest;

TEST_F(SchedulerTest, ARepeatingCallbackKeepsItsRemainderAtAnyFrameRate) {
  struct Case {
    float interval;
    float frame;
    int frames;
    int calls;
  };
  const Case cases[] = {
      {0.02f, 1.f / 60, 60, 50},  // the table pump: 50 a second at 60 frames a second
      {0.02f, 1.f / 30, 30, 30},  // one call a frame at most: below 50 frames a second it is every frame
      {0.2f, 1.f / 60, 120, 10},  // a turn timer's tick
      {1.0f, 1.f / 60, 600, 10},  // a countdown
      {0.f, 1.f / 60, 60, 60},    // every frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Ref<Node> node = Node::create();
    Ref<Scene> scene = stage();
    scene->addChild(node);
    int calls = 0;
    node->schedule(
        "tick", [&](float) { ++calls; }, c.interval);
    run(c.frames, c.frame);
    // The slack of one allows for float sums that reach the interval just before or just after the
    // last frame.
    EXPECT_NEAR(calls, c.calls, 1);
    // Takes the node off stage before the next round, as its callback refers to this round's
    // counter.
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, AfterAStallACallbackRunsOnceAndKeepsItsRhythm) {
  Ref<Scene> scene = stage();
  std::vector<float> given;
  scene->schedule(
      "pump", [&](float dt) { given.push_back(dt); }, 0.02f);
  run(1, 1.0f);  // a one-second stall
  EXPECT_EQ(given.size(), 1u);
  run(60);
  // One call for the stall, then 50 in the following second at 0.02 s each. A scheduler that made
  // up for lost time would add about 50 more.
  EXPECT_NEAR(given.size(), 51, 1);
  float total = 0;
  for (float dt : given) total += dt;
  EXPECT_NEAR(total, 2.0f, 0.02f) << "each call is given the time since the one before";
}

TEST_F(SchedulerTest, RepeatDelayAndOnce) {
  Ref<Scene> scene = stage();
  std::vector<double> times;
  const auto record = [&](float) { times.push_back(director().getTotalTime()); };
  // The repeat count excludes the first call, so 2 gives three calls: at 1.0, 1.5 and 2.0 s.
  scene->schedule("thrice", record, 0.5f, /*repeat=*/2, /*delay=*/1.0f);
  run(300);  // 5 s
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[0], 1.0, 0.02);
  EXPECT_NEAR(times[1], 1.5, 0.02);
  EXPECT_NEAR(times[2], 2.0, 0.02);
  EXPECT_FALSE(scene->isScheduled("thrice"));

  int once = 0;
  scene->scheduleOnce(
      "next frame", [&](float) { ++once; }, 0);
  run(3);
  EXPECT_EQ(once, 1);
}

TEST_F(SchedulerTest, CallbacksMayScheduleAndUnscheduleFromInsideACall) {
  Ref<Scene> scene = stage();
  std::vector<std::string> calls;
  // The callback goes on using its captures after unscheduling itself, so it must stay alive until
  // it returns. "b" is dropped before its turn, and "c" waits for the second frame.
  scene->schedule("a", [&](float) {
    calls.push_back("a");
    scene->unschedule("a");
    scene->unschedule("b");
    scene->schedule("c", [&](float) { calls.push_back("c"); });
  });
  scene->schedule("b", [&](float) { calls.push_back("b"); });
  run(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(SchedulerTest, ATargetIsKeptAliveWhileCalledAndNeverCalledOnceDestroyed) {
  Ref<Scene> scene = stage();
  Ref<Node> table = Node::create();
  scene->addChild(table);
  WeakRef<Node> watch(table);
  Ref<Node> other = Node::create();
  scene->addChild(other);
  int otherCalls = 0;
  // The table tears itself down from inside its own tick, and takes the other node with it.
  table->schedule("tick", [&](float) {
    table->removeFromParent();
    other->removeFromParent();
    table.reset();
    other.reset();
    // The scene's hold and the test's are both gone here, so the scheduler's own must keep the
    // node alive until the call returns.
    EXPECT_TRUE(watch);
  });
  Node* raw = other.get();
  raw->schedule("tick", [&](float) { ++otherCalls; });
  run(3);
  EXPECT_FALSE(watch);
  EXPECT_EQ(otherCalls, 0);
}

TEST_F(SchedulerTest, PausedTargetsWaitAndNodesOffStageDoNotRun) {
  Ref<Scene> scene = stage();
  int calls = 0;
  scene->schedule("tick", [&](float) { ++calls; });
  director().getScheduler().pauseTarget(scene.get());
  run(5);
  EXPECT_EQ(calls, 0);
  director().getScheduler().resumeTarget(scene.get());
  run(5);
  EXPECT_EQ(calls, 5);

  Ref<Node> offStage = Node::create();
  int offCalls = 0;
  offStage->schedule("tick", [&](float) { ++offCalls; });
  run(5);
  EXPECT_EQ(offCalls, 0);
  // The callback was kept while its node was off stage, and starts with the node's entry.
  scene->addChild(offStage);
  run(5);
  EXPECT_EQ(offCalls, 5);
}

}  // namespace
}  // namespace engine
