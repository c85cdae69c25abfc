/*
 * Checks how the notification center delivers a post: to the observers of that name, in the order
 * they were added, before `post` returns. The harder cases change the observers, or destroy their
 * targets, while a delivery is under way. The center is shared by the whole process, so observers
 * must be taken out again after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/base/Value.h"

namespace engine {
namespace {

// A target that takes its observers out of the center when it is destroyed, as a well-behaved
// owner does.
class Listener : public Object {
 public:
  bool init() { return true; }
  ~Listener() override { NotificationCenter::getInstance().removeAllObservers(this); }
};

class NotificationCenterTest : public ::testing::Test {
 protected:
  // The observers capture the fixture, so they must go before its members do; the destructor's
  // body runs ahead of that.
  ~NotificationCenterTest() override {
    for (const auto& l : listeners_) center().removeAllObservers(l.get());
  }
  static NotificationCenter& center() { return NotificationCenter::getInstance(); }
  // Gives the caller a second reference; the fixture's own keeps the target alive until the end of
  // the test.
  Ref<Listener> listener() { return listeners_.emplace_back(create<Listener>()); }

  std::vector<Ref<Listener>> listeners_;
  std::vector<std::string> calls_;
};

TEST_F(NotificationCenterTest, CallsObserversOfTheNameInOrderWithThePayload) {
  Ref<Listener> a = listener(), b = listener();
  center().addObserver(a.get(), "navigation", [this](Object* payload) {
    calls_.push_back("a:" + dynamic_cast<String*>(payload)->value());
  });
  center().addObserver(b.get(), "navigation", [this](Object*) { calls_.push_back("b"); });
  center().addObserver(b.get(), "other", [this](Object*) { calls_.push_back("other"); });
  // The payload is a temporary that lives only until this statement ends, which is enough because
  // delivery happens inside `post`.
  center().post("navigation", String::create("back").get());
  EXPECT_EQ(calls_, (std::vector<std::string>{"a:back", "b"}));
}

// A removal counts at once, so b is skipped in the very post that removes it. An added observer is
// first called by the next post, so c is missing from the first list and present in the second.
TEST_F(NotificationCenterTest, ObserversAddedOrRemovedDuringDeliveryWaitForTheNextPost) {
  Ref<Listener> a = listener(), b = listener(), c = listener();
  center().addObserver(a.get(), "n", [&](Object*) {
    calls_.push_back("a");
    center().removeObserver(b.get(), "n");
    // The handler runs on both posts; without this check the second would register c again.
    if (!center().hasObserver(c.get(), "n")) {
      center().addObserver(c.get(), "n", [this](Object*) { calls_.push_back("c"); });
    }
  });
  center().addObserver(b.get(), "n", [this](Object*) { calls_.push_back("b"); });
  center().post("n");
  EXPECT_EQ(calls_, (std::vector<std::string>{"a"}));
  calls_.clear();
  center().post("n");
  EXPECT_EQ(calls_, (std::vector<std::string>{"a", "c"}));
}

TEST_F(NotificationCenterTest, KeepsTheTargetAliveWhileCalledAndNeverCallsADestroyedOne) {
  Ref<Listener> owner = create<Listener>();
  WeakRef<Listener> watch(owner);
  Ref<Listener> other = create<Listener>();
  // The observer drops the last reference to its own target, and to the next observer's target.
  center().addObserver(owner.get(), "leave", [&](Object*) {
    // From here only the center keeps the target alive, for as long as its handler runs; the weak
    // reference shows that it is gone once `post` returns.
    owner.reset();
    other.reset();
    EXPECT_TRUE(watch) << "destroyed while its handler runs";
    calls_.push_back("owner");
  });
  center().addObserver(other.get(), "leave", [this](Object*) { calls_.push_back("other"); });
  center().post("leave");
  EXPECT_FALSE(watch);
  EXPECT_EQ(calls_, (std::vector<std::string>{"owner"}));
  // Neither target exists any more, so a second post calls nobody.
  center().post("leave");
  EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(NotificationCenterTest, ADestroyedTargetThatForgotToRemoveItselfIsSkipped) {
  int calls = 0;
  {
    // A String does not remove its observers when destroyed, so the center has to notice by itself
    // that the target is gone.
    Ref<Object> target = create<String>("forgetful");
    center().addObserver(target.get(), "n", [&](Object*) { ++calls; });
  }
  center().post("n");
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
