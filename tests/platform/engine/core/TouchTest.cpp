/*
 * Feeds finger events straight to the touch dispatcher and compares the order in which layers log
 * them. A layer answers the beginning of a touch with a claim; those that claim it hear its moves
 * and its end, and a claim by a swallowing layer keeps it from the handlers after it. The order
 * follows priority first and registration second, so the order in which a test adds its layers is
 * part of what it checks. Further tests hide, remove or add layers while a touch is under way, and
 * the last sends the back key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Touch.h"
#include "tests/platform/engine/core/EngineTest.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

/// A layer that logs its touch events and claims every touch that begins.
class Pad : public Layer {
 public:
  using Layer::init;
  // Touch is enabled last, when priority and swallowing are already set. The log is borrowed and
  // must outlive the layer.
  bool init(Log* log, std::string name, int priority, bool swallows) {
    if (!Layer::init()) return false;
    log_ = log;
    name_ = std::move(name);
    setTouchPriority(priority);
    setSwallowsTouches(swallows);
    setTouchEnabled(true);
    return true;
  }
  bool onTouchBegan(Touch&) override {
    log_->push_back(name_ + " began");
    // Runs before the claim is read, so the hook may change the answer. It may also drop the last
    // outside hold on this layer, which then lives only as long as the dispatcher keeps it.
    if (onBegan) onBegan();
    return claims;
  }
  void onTouchMoved(Touch&) override { log_->push_back(name_ + " moved"); }
  void onTouchEnded(Touch&) override { log_->push_back(name_ + " ended"); }
  void onTouchCancelled(Touch&) override { log_->push_back(name_ + " cancelled"); }
  void onKeyBackClicked() override { log_->push_back(name_ + " back"); }

  bool claims = true;
  std::function<void()> onBegan;

 private:
  Log* log_ = nullptr;
  std::string name_;
};

class TouchTest : public testing::EngineTest {
 protected:
  // Adds the layer to its parent at once, so on a running scene the order of these calls is the
  // order of registration.
  Ref<Pad> pad(Node& parent, std::string name, int priority, bool swallows = false) {
    Ref<Pad> made = create<Pad>(&log_, std::move(name), priority, swallows);
    parent.addChild(made);
    return made;
  }
  void tap() {
    TouchDispatcher& touches = director().getTouchDispatcher();
    touches.touchBegan(1, {10, 10});
    touches.touchMoved(1, {12, 10});
    touches.touchEnded(1, {12, 10});
  }

  Log log_;
};

TEST_F(TouchTest, LowerPriorityFirstAndAmongEqualsTheLastRegistered) {
  Ref<Scene> scene = stage();
  pad(*scene, "zero", 0);
  pad(*scene, "popup", -250);
  pad(*scene, "menu", -128);
  pad(*scene, "later zero", 0);
  director().getTouchDispatcher().touchBegan(1, {10, 10});
  // No layer here swallows, so all four hear the touch: -250, -128, then the two zeros with the
  // newer one first.
  EXPECT_EQ(log_, (Log{"popup began", "menu began", "later zero began", "zero began"}));
}

TEST_F(TouchTest, ALayerRegistersBeforeItsChildrenSoTheChildrenComeFirst) {
  Ref<Scene> scene = stage();
  Ref<Pad> parent = create<Pad>(&log_, "parent", 0, false);
  // The child joins a parent that is still off stage, so neither is registered yet. Both register
  // when the parent enters the scene, parent first, and the later registration wins the tie.
  pad(*parent, "child", 0);
  scene->addChild(parent);
  director().getTouchDispatcher().touchBegan(1, {10, 10});
  EXPECT_EQ(log_, (Log{"child began", "parent began"}));
}

TEST_F(TouchTest, ASwallowingClaimKeepsTheTouchFromLaterHandlers) {
  Ref<Scene> scene = stage();
  pad(*scene, "under", 0);
  // Swallowing takes effect only together with a claim: this layer hears the touch first and
  // declines it, so it passes on to the popup and sends this layer nothing more.
  Ref<Pad> declines = pad(*scene, "declines", -300, true);
  declines->claims = false;
  pad(*scene, "popup", -250, true);
  tap();
  EXPECT_EQ(log_, (Log{"declines began", "popup began", "popup moved", "popup ended"}));
}

TEST_F(TouchTest, ANonSwallowingClaimSharesTheTouch) {
  Ref<Scene> scene = stage();
  pad(*scene, "scroll", -1);
  pad(*scene, "item", 0);
  tap();
  EXPECT_EQ(log_,
            (Log{"scroll began", "item began", "scroll moved", "item moved", "scroll ended", "item ended"}));
}

TEST_F(TouchTest, NodesNotShownOnTheRunningSceneTakeNoTouch) {
  Ref<Scene> scene = stage();
  Ref<Pad> hidden = pad(*scene, "hidden", 0);
  hidden->setVisible(false);
  Ref<Layer> hiddenParent = Layer::create();
  hiddenParent->setVisible(false);
  scene->addChild(hiddenParent);
  // This one is visible itself and hidden only through its parent.
  pad(*hiddenParent, "under hidden", 0);
  Ref<Pad> shown = pad(*scene, "shown", 0);
  director().getTouchDispatcher().touchBegan(1, {10, 10});
  EXPECT_EQ(log_, (Log{"shown began"}));

  // Registered by hand while its scene is pushed under another: off the running scene.
  log_.clear();
  // Finger 1 is still down from above, so the touch after the push uses number 2. The frame
  // between them lets the new scene take over.
  director().pushScene(Scene::create());
  run(1);
  director().getTouchDispatcher().addTargetedDelegate(shown.get(), -1, false);
  director().getTouchDispatcher().touchBegan(2, {10, 10});
  EXPECT_EQ(log_, Log{});
}

TEST_F(TouchTest, AFingerIsOneTouchFromBeginToEndAndFingersAreApart) {
  Ref<Scene> scene = stage();
  TouchDispatcher& touches = director().getTouchDispatcher();
  // Records the touch of every event with what the event reads from it.
  struct Tracker : Pad {
    std::vector<std::pair<const Touch*, Vec2>>* seen;
    // The comma drops what emplace_back returns and answers true, which claims the touch.
    bool onTouchBegan(Touch& t) override { return seen->emplace_back(&t, t.getLocation()), true; }
    void onTouchMoved(Touch& t) override { seen->emplace_back(&t, t.getDelta()); }
    void onTouchEnded(Touch& t) override { seen->emplace_back(&t, t.getStartLocation()); }
  };
  Ref<Tracker> tracker = create<Tracker>(&log_, "tracker", -1, false);
  std::vector<std::pair<const Touch*, Vec2>> events;
  // Set before the layer goes on the scene, since the handlers use the pointer unchecked.
  tracker->seen = &events;
  scene->addChild(tracker);
  touches.touchBegan(1, {10, 10});
  touches.touchBegan(2, {50, 50});
  touches.touchMoved(1, {13, 14});
  touches.touchEnded(1, {13, 14});
  touches.touchEnded(2, {50, 50});
  ASSERT_EQ(events.size(), 5u);
  // The events are begin 1, begin 2, move 1, end 1, end 2. Numbers 0, 2 and 3 must therefore be
  // one Touch object, and number 1 another, alive at the same time.
  EXPECT_EQ(events[0].first, events[2].first);
  EXPECT_EQ(events[0].first, events[3].first);
  EXPECT_NE(events[0].first, events[1].first);
  // From (10, 10) to (13, 14) is a step of (3, 4); the end still reports the starting point.
  EXPECT_EQ(events[2].second, (Vec2{3, 4}));
  EXPECT_EQ(events[3].second, (Vec2{10, 10}));
  EXPECT_FALSE(touches.hasTouch(1));
}

TEST_F(TouchTest, ANodeHiddenDuringItsTouchHearsACancel) {
  Ref<Scene> scene = stage();
  Ref<Pad> button = pad(*scene, "button", 0);
  director().getTouchDispatcher().touchBegan(1, {10, 10});
  // The finger is lifted normally, but a layer no longer shown must not act on it, so it hears a
  // cancel in place of the end.
  button->setVisible(false);
  director().getTouchDispatcher().touchEnded(1, {10, 10});
  EXPECT_EQ(log_, (Log{"button began", "button cancelled"}));
}

TEST_F(TouchTest, HandlersMayRemoveThemselvesAndOthersDuringDispatch) {
  Ref<Scene> scene = stage();
  Ref<Pad> last = pad(*scene, "last", 0);
  Ref<Pad> popup = pad(*scene, "popup", -10);
  WeakRef<Pad> watch(popup);
  popup->claims = false;
  // Runs inside the popup's own handler. It removes the popup, then "last" before its turn comes,
  // and adds a layer whose priority would put it ahead of both.
  popup->onBegan = [&] {
    popup->removeFromParent();
    last->removeFromParent();
    popup.reset();
    EXPECT_TRUE(watch) << "kept alive while called";
    pad(*scene, "new", -20);
  };
  director().getTouchDispatcher().touchBegan(1, {10, 10});
  EXPECT_FALSE(watch);
  // "last" was removed in time and "new" came too late for this touch; the second touch finds
  // "new" alone.
  EXPECT_EQ(log_, (Log{"popup began"}));
  log_.clear();
  director().getTouchDispatcher().touchBegan(2, {10, 10});
  EXPECT_EQ(log_, (Log{"new began"}));
}

TEST_F(TouchTest, TheBackKeyReachesTheLayersThatAskedForIt) {
  Ref<Scene> scene = stage();
  Ref<Pad> stageView = pad(*scene, "stage", 0);
  pad(*scene, "other", 0);
  stageView->setKeypadEnabled(true);
  // The result tells whether a layer took the key: true while "stage" listens, false once it has
  // left the scene. "other" never asked and so logs nothing.
  EXPECT_TRUE(director().getKeypadDispatcher().dispatchBack());
  stageView->removeFromParent();
  EXPECT_FALSE(director().getKeypadDispatcher().dispatchBack());
  EXPECT_EQ(log_, (Log{"stage back"}));
}

}  // namespace
}  // namespace engine
