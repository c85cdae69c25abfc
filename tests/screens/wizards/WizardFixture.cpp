/*
 * Drives the create-game and join wizards through the app's own touch input and reads the requests
 * that the touches post. Both controllers share the model of the base fixture, and a test shows
 * one of them before it calls the other helpers. The helpers that move something then step frames
 * until it rests, so that the next touch meets a still target. A failed ASSERT in a helper returns
 * from that helper alone, and the calling test goes on.
 */
#include "tests/screens/wizards/WizardFixture.h"

#include <algorithm>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "screens/setup/KRMBackgroundSelectorView.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

/// A finger that drags at a steady pace, a few points a frame.
constexpr int kMoves = 24;
// The longest that a wait may last; a condition that does not hold by then fails the test.
constexpr float kSettleSeconds = 10;

}  // namespace

bool onScreen(const engine::Node* node) {
  if (node == nullptr) return false;
  const engine::Node* scene = engine::Director::getInstance().getRunningScene();
  for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
    // Checked before the comparison with the scene, so a hidden scene hides everything in it.
    if (!at->isVisible()) return false;
    if (at == scene) return true;
  }
  // The chain of parents ended without meeting the running scene: the node is detached or hangs
  // elsewhere, or no scene is running.
  return false;
}

WizardTest::WizardTest(const std::string& language)
    : SetupTest(language),
      create_(engine::create<KRMCreateGameViewController>()),
      join_(engine::create<KRMJoinGameViewController>()) {
  create_->initWithModel(model_.get());
  join_->initWithModel(model_.get());
}

KRMCreateGameView& WizardTest::showCreate(bool wifi) {
  create_->setIsLocal(wifi);
  // A cast to a reference throws std::bad_cast when another kind of view comes up, so a test never
  // goes on with the wrong screen.
  return dynamic_cast<KRMCreateGameView&>(show(*create_));
}

KRMJoinGameView& WizardTest::showJoin(bool wifi) {
  join_->setIsLocal(wifi);
  return dynamic_cast<KRMJoinGameView&>(show(*join_));
}

void WizardTest::turnWheel(KRMOptionsPicker& picker, float dx) {
  const engine::Rect box = worldBox(picker);
  const engine::Vec2 middle{box.midX(), box.midY()};
  // At 24 moves, a turn by one option of 70 points goes just under 3 points a move, and a turn by
  // three options 8.75.
  app_.drag(middle, {middle.x + dx, middle.y}, kMoves);
  ASSERT_TRUE(app_.stepUntil([&] { return picker.isSettled(); }, kSettleSeconds))
      << "the wheel never stopped";
}

void WizardTest::tapNext(KRMCreateGameView& view) {
  ASSERT_TRUE(onScreen(view.getNextButton()));
  app_.tap(*view.getNextButton()->getMenuItem());
  app_.step();
}

void WizardTest::tapBack(KRMCreateGameView& view) {
  ASSERT_TRUE(onScreen(view.getBackButton()));
  app_.tap(*view.getBackButton()->getMenuItem());
  app_.step();
}

void WizardTest::toLocationPage(KRMCreateGameView& view) {
  tapNext(view);
  tapNext(view);
  ASSERT_TRUE(app_.stepUntil([&] { return onScreen(view.getBackgroundSelector()); }, kSettleSeconds));
  KRMBackgroundSelector* strip = view.getBackgroundSelector()->getSelector();
  // The strip can still be moving when it first shows, and tapLocation() measures where a card
  // stands.
  ASSERT_TRUE(app_.stepUntil([&] { return !strip->isMoving(); }, kSettleSeconds));
}

void WizardTest::tapLocation(KRMCreateGameView& view, int index) {
  KRMBackgroundSelector* strip = view.getBackgroundSelector()->getSelector();
  // An index past the end throws from at(), and so does a negative one, which the cast turns into
  // a huge number.
  const engine::Node& card = *strip->getItems().at(static_cast<std::size_t>(index));
  const engine::Rect box = worldBox(card);
  ASSERT_GE(box.minX(), 0) << "card " << index << " is off the screen";
  ASSERT_LE(box.maxX(), KRMBaseView::kWidth) << "card " << index << " is off the screen";
  app_.tap(card);
  ASSERT_TRUE(app_.stepUntil([&] { return !strip->isMoving(); }, kSettleSeconds));
}

WizardTest::Request WizardTest::tapForRequest(const engine::Node& node, std::string_view action) {
  // Only requests posted after this point are searched, so an earlier one with the same action is
  // not mistaken for the answer to this tap.
  const std::size_t before = requests().size();
  app_.tap(node);
  for (std::size_t i = before; i < requests().size(); ++i)
    if (requests()[i].at("action") == action) return requests()[i];
  return {};
}

WizardTest::Request WizardTest::lastRequest(std::string_view action) const {
  const auto& all = requests();
  const auto found = std::find_if(all.rbegin(), all.rend(),
                                  [&](const Request& each) { return each.at("action") == action; });
  return found != all.rend() ? *found : Request{};
}

}  // namespace dovrin::test
