/*
 * Checks the engine's timed actions by running them on a node and reading it after a counted
 * number of frames. The fixture puts the node on a running scene, and `run` then ticks the
 * director at 1/60 s, so no real time passes. An action's first frame only starts it at time zero,
 * which is why the counts are often one more than the duration needs: half a second is 31 frames.
 * The easing curves are also checked as plain functions, without a node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/Ease.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/scene/Node.h"
#include "tests/platform/engine/core/EngineTest.h"

namespace engine {
namespace {

class ActionTest : public testing::EngineTest {
 protected:
  // The base fixture has reset the director by now, so `stage` starts from a clean one and its
  // scene is already running when the node joins it.
  ActionTest() : scene_(stage()), node_(Node::create()) { scene_->addChild(node_); }

  // Must stay declared before `node_`: members are initialised in this order, and the scene has to
  // be on the stage first.
  Ref<Scene> scene_;
  Ref<Node> node_;
};

TEST_F(ActionTest, IntervalActionsReachTheirEndValues) {
  node_->setPosition({10, 10});
  node_->setScale(2);
  node_->setRotation(350);
  node_->setOpacity(0);
  node_->runAction(MoveTo::create(0.5f, {100, 50}));
  node_->runAction(ScaleBy::create(0.5f, 1.5f, 0.5f));
  node_->runAction(RotateTo::create(0.5f, 10));  // the short way, through 360
  node_->runAction(FadeIn::create(0.5f));
  node_->runAction(TintTo::create(0.5f, 255, 0, 0));
  // One starting frame and 15 that advance time make 0.25 s, half of each action.
  run(16);
  // From 350 to 10 the short way is 20 degrees up, so the angle ends at 370 and is not wrapped
  // back to 10.
  EXPECT_GT(node_->getRotation(), 350);  // half way: 360, not 180
  run(30);
  EXPECT_EQ(node_->getPosition(), (Vec2{100, 50}));
  // ScaleBy multiplies the scale it starts from: 2 * 1.5 = 3 across and 2 * 0.5 = 1 up.
  EXPECT_FLOAT_EQ(node_->getScaleX(), 3);
  EXPECT_FLOAT_EQ(node_->getScaleY(), 1);
  EXPECT_FLOAT_EQ(node_->getRotation(), 370);
  EXPECT_EQ(node_->getOpacity(), 255);
  EXPECT_EQ(node_->getColor(), (Color3B{255, 0, 0}));
  // Finished actions must leave the node's list by themselves.
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ASequenceRunsItsPartsInTurnAndCallsAtTheRightTime) {
  std::vector<std::string> calls;
  node_->runAction(Sequence::create({
      CallFunc::create([&] { calls.push_back("start " + std::to_string(node_->getPositionX())); }),
      MoveBy::create(1, {60, 0}),
      CallFunc::create([&] { calls.push_back("moved " + std::to_string(int(node_->getPositionX()))); }),
      DelayTime::create(0.5f),
      Hide::create(),
      CallFunc::create([&](Node* target) { calls.push_back(target == node_.get() ? "self" : "other"); }),
  }));
  // The first frame runs the leading call and starts the move, so the x logged is still 0, which
  // `std::to_string` writes with six decimals.
  run(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"start 0.000000"}));
  // Sixty more frames finish the one-second move, and the call after it runs in that same frame,
  // not one later.
  run(60);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls.back(), "moved 60");
  EXPECT_TRUE(node_->isVisible());
  // Thirty frames cover the 0.5 s delay; Hide and the last call take no time, so both happen as it
  // ends.
  run(30);
  EXPECT_FALSE(node_->isVisible());
  EXPECT_EQ(calls.back(), "self");
}

// Three actions run side by side on one node for two seconds. The spawn lasts as long as its
// longest part, the repeat stops after 3 rounds of 0.25 s, and the endless one is alone in still
// running at the end.
TEST_F(ActionTest, SpawnRepeatAndRepeatForever) {
  node_->runAction(Spawn::create({MoveBy::create(1, {30, 0}), ScaleTo::create(0.5f, 2)}));
  int pulses = 0;
  node_->runAction(
      Repeat::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++pulses; })}), 3));
  int beats = 0;
  node_->runAction(
      RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++beats; })})));
  run(121);  // two seconds after the first frame
  EXPECT_FLOAT_EQ(node_->getPositionX(), 30);
  EXPECT_FLOAT_EQ(node_->getScale(), 2);
  EXPECT_EQ(pulses, 3);
  // Two seconds hold 20 rounds of 0.1 s, give or take one for rounding. If each round lost its
  // leftover and took 7 frames instead of 6, there would be only about 17.
  EXPECT_NEAR(beats, 20, 1) << "the leftover time of each round goes to the next";
  EXPECT_EQ(node_->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, ANodeThatRemovesItselfMidSequenceStopsCleanly) {
  WeakRef<Node> watch(node_);
  int after = 0;
  node_->runAction(
      Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })}));
  // Drops the test's own reference, so that RemoveSelf takes away the node's place in the tree
  // while its sequence is still being stepped.
  node_.reset();
  run(30);
  EXPECT_FALSE(watch);
  // The rest of the sequence is dropped once the node has left, so the call after RemoveSelf is
  // not made.
  EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, AnActionHeldElsewhereForgetsADestroyedTarget) {
  // Held by the test, so the action outlives the node it runs on.
  Ref<Action> pulse =
      RepeatForever::create(Sequence::create({ScaleTo::create(0.3f, 1.25f), ScaleTo::create(0.3f, 1)}));
  node_->runAction(pulse);
  run(10);
  node_->removeFromParent();
  node_.reset();
  EXPECT_EQ(pulse->getTarget(), nullptr);
  // Frames with no target must pass without the action touching the destroyed node.
  run(10);
  Ref<Node> next = Node::create();
  scene_->addChild(next);
  next->runAction(pulse);  // the held action runs again, afresh
  // One starting frame and 18 more make 0.3 s, the exact end of the first ScaleTo. Any progress
  // kept from the first node would put the scale past its peak.
  run(19);
  EXPECT_FLOAT_EQ(next->getScale(), 1.25f);
}

// An action given to a node outside the running scene is kept but gets no time. The 30 frames
// before the node joins do not count, so its move starts from there and not from its end.
TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOffStage) {
  Ref<Node> offStage = Node::create();
  offStage->runAction(MoveBy::create(0.1f, {10, 0}));
  run(30);
  EXPECT_EQ(offStage->getPositionX(), 0);
  scene_->addChild(offStage);
  run(30);
  EXPECT_EQ(offStage->getPositionX(), 10);
}

TEST_F(ActionTest, EasingCurvesStartAtZeroAndEndAtOne) {
  const std::vector<std::pair<const char*, std::function<float(float)>>> curves = {
      {"in", [](float t) { return easing::in(t, 2); }},
      {"out", [](float t) { return easing::out(t, 2); }},
      {"inOut", [](float t) { return easing::inOut(t, 2); }},
      {"sineIn", easing::sineIn},
      {"sineOut", easing::sineOut},
      {"sineInOut", easing::sineInOut},
      {"exponentialIn", easing::exponentialIn},
      {"exponentialOut", easing::exponentialOut},
      {"exponentialInOut", easing::exponentialInOut},
      {"backIn", easing::backIn},
      {"backOut", easing::backOut},
      {"backInOut", easing::backInOut},
      {"elasticIn", [](float t) { return easing::elasticIn(t, 0.3f); }},
      {"elasticOut", [](float t) { return easing::elasticOut(t, 0.3f); }},
      {"elasticInOut", [](float t) { return easing::elasticInOut(t, 0.3f); }},
      {"bounceIn", easing::bounceIn},
      {"bounceOut", easing::bounceOut},
      {"bounceInOut", easing::bounceInOut},
  };
  for (const auto& [name, curve] : curves) {
    SCOPED_TRACE(name);
    // The tolerance leaves room for curves that only come close to their ends.
    EXPECT_NEAR(curve(0), 0, 1e-3);
    EXPECT_NEAR(curve(1), 1, 1e-3);
  }
  EXPECT_NEAR(easing::inOut(0.5f, 2), 0.5f, 1e-6);
  EXPECT_LT(easing::backIn(0.2f), 0) << "back eases overshoot";
  // The bounce is made of arcs, and the first one lands at t = 1/2.75, about 0.36, well before the
  // end.
  EXPECT_NEAR(easing::bounceOut(1 / 2.75f), 1, 1e-3) << "the first bounce touches the end";
}

TEST_F(ActionTest, AnEasedActionEndsWhereThePlainOneDoes) {
  node_->runAction(EaseBounceOut::create(MoveTo::create(0.2f, {0, 100})));
  // Three of the 12 frames have passed after the starting one, so t = 0.25: a plain move would be
  // at 25, while the bounce is at about 47.
  run(4);
  EXPECT_GT(node_->getPositionY(), 40) << "bounce-out starts fast";
  run(10);
  EXPECT_FLOAT_EQ(node_->getPositionY(), 100);
}

}  // namespace
}  // namespace engine
