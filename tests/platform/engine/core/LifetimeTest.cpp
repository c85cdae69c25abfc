// Seeded churn: nodes that remove, add and release each other from inside their own callbacks, actions,
// touch handlers and observers. The sanitizers check that nothing reaches a destroyed node; the test
// checks that no destroyed node was called and that the engine's lists drain.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Layer.h"
#include "tests/platform/engine/core/EngineTest.h"

namespace engine {
namespace {

constexpr int kSeeds = 8;
constexpr int kFrames = 120;
constexpr int kNodes = 24;

class Churn;

/// What the churning nodes share: the randomness, the registry of live nodes and the count of calls.
struct World {
  std::mt19937 random;
  std::set<const Churn*> alive;
  std::vector<Ref<Churn>> held;
  Node* root = nullptr;
  int calls = 0;
  int posting = 0;

  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
  void act();
  void addNode();
};

class Churn : public Layer {
 public:
  using Layer::init;
  bool init(World* world) {
    if (!Layer::init()) return false;
    world_ = world;
    world_->alive.insert(this);
    setTouchEnabled(true);
    setTouchPriority(world_->pick(3) - 1);
    setSwallowsTouches(world_->pick(2) == 0);
    schedule(
        "churn", [this](float) { call(); }, 0.01f * static_cast<float>(world_->pick(5)));
    runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.05f), CallFunc::create([this] { call(); })})));
    NotificationCenter::getInstance().addObserver(this, "churn", [this](Object*) { call(); });
    return true;
  }
  ~Churn() override {
    NotificationCenter::getInstance().removeAllObservers(this);
    world_->alive.erase(this);
  }
  bool onTouchBegan(Touch&) override {
    call();
    return world_->pick(2) == 0;
  }
  void onTouchEnded(Touch&) override { call(); }

 private:
  void call() {
    EXPECT_TRUE(world_->alive.contains(this)) << "a destroyed node was called";
    ++world_->calls;
    world_->act();
  }

  World* world_ = nullptr;
};

void World::act() {
  const auto any = [this] { return held[static_cast<std::size_t>(pick(static_cast<int>(held.size())))]; };
  switch (pick(6)) {
    case 0:  // a node takes itself or another off the tree, and may put it back later
      if (!held.empty()) any()->removeFromParent();
      break;
    case 1: {  // a node goes for good: off the tree, and its last reference dropped
      if (held.empty()) break;
      const std::size_t index = static_cast<std::size_t>(pick(static_cast<int>(held.size())));
      held[index]->removeFromParent();
      held.erase(held.begin() + static_cast<std::ptrdiff_t>(index));
      break;
    }
    case 2:  // a new node joins
      if (held.size() < kNodes * 2) addNode();
      break;
    case 3:  // a notification in the middle of another callback
      if (posting == 0 && pick(4) == 0) {
        ++posting;
        NotificationCenter::getInstance().post("churn");
        --posting;
      }
      break;
    case 4:
      if (!held.empty()) any()->setVisible(pick(2));
      break;
    default:
      break;
  }
}

/// A new node under the scene or under a known node.
void World::addNode() {
  Ref<Churn> made = create<Churn>(this);
  Node* parent = held.empty() || pick(2)
                     ? root
                     : held[static_cast<std::size_t>(pick(static_cast<int>(held.size())))].get();
  parent->addChild(made, pick(3) - 1);
  held.push_back(made);
}

using LifetimeTest = testing::EngineTest;

TEST_F(LifetimeTest, NodesThatTearEachOtherDownFromTheirOwnCallbacksAreNeverCalledDestroyed) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    World world{std::mt19937(seed)};
    {
      Ref<Scene> scene = stage();
      world.root = scene.get();
      for (int i = 0; i < kNodes; ++i) world.addNode();
      TouchDispatcher& touches = director().getTouchDispatcher();
      for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % 3 == 0) touches.touchBegan(frame % 2, {10, 10});
        if (frame % 3 == 2) touches.touchEnded(frame % 2, {10, 10});
        run(1);
        while (world.held.size() < kNodes / 2) world.addNode();
      }
      world.held.clear();
      director().reset();
    }
    EXPECT_GT(world.calls, kFrames);
    EXPECT_TRUE(world.alive.empty()) << world.alive.size() << " nodes outlived their scene";
  }
}

}  // namespace
}  // namespace engine
