/*
 * Helpers for layout and navigation checks against the running app. The root layer is reached
 * through two casts, from the application to its stage view. Node boxes are carried through each
 * node's world transform, then checked against the screen and against one another. The navigation
 * log listens to the notification centre from its constructor to its destructor, with a node of
 * its own as the observer key.
 */
#include "tests/support/Screens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/navigation/Actions.h"
#include "foundation/startup/KRMApplication.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Node.h"
#include "screens/stage/KRMStageView.h"

namespace dovrin::test {

KRMDovrinUILayer& rootOf() {
  auto* application = dynamic_cast<KRMApplication*>(engine::Application::getInstance());
  auto* stage = application ? dynamic_cast<KRMStageView*>(application->getStageView()) : nullptr;
  KRMDovrinUILayer* root = stage ? stage->getRoot() : nullptr;
  // Aborts after recording the failure, because a function that returns a reference has nothing to
  // hand back here.
  if (root == nullptr) {
    ADD_FAILURE() << "no app runs";
    std::abort();
  }
  return *root;
}

engine::Rect worldBox(const engine::Node& node) {
  return node.nodeToWorldTransform().apply(engine::Rect({0, 0}, node.getContentSize()));
}

engine::Rect stillBox(const engine::Node& node) {
  constexpr float kWobble = 0.01f;
  const engine::Rect box = worldBox(node);
  // Half the growth comes off each side, so the centre stays put: a box 100 wide from x = 10
  // becomes 99 wide from x = 10.5.
  const float dx = box.size.width * kWobble / 2;
  const float dy = box.size.height * kWobble / 2;
  return {box.minX() + dx, box.minY() + dy, box.size.width - 2 * dx, box.size.height - 2 * dy};
}

std::string describe(const engine::Rect& box) {
  return "(" + std::to_string(box.minX()) + ", " + std::to_string(box.minY()) + ") to (" +
         std::to_string(box.maxX()) + ", " + std::to_string(box.maxY()) + ")";
}

const engine::Node* itemOf(const KRMButton* button) {
  return button ? button->getChildByTag(KRMButton::kItemTag) : nullptr;
}

void expectOnScreenAndApart(const ScreenParts& parts) {
  constexpr float kScreenWidth = 480;
  constexpr float kScreenHeight = 320;
  for (auto part = parts.begin(); part != parts.end(); ++part) {
    ASSERT_NE(part->second, nullptr) << part->first;
    const engine::Rect box = stillBox(*part->second);
    EXPECT_TRUE(box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= kScreenWidth &&
                box.maxY() <= kScreenHeight)
        << part->first << " leaves the screen: " << describe(box);
    // Starting one past `part` compares each pair once. A null later part is passed over here and
    // fails the assertion when the outer loop reaches it.
    for (auto next = part + 1; next != parts.end(); ++next) {
      if (next->second == nullptr) continue;
      EXPECT_TRUE(box.intersection(stillBox(*next->second)).isEmpty())
          << part->first << " covers " << next->first << ": " << describe(box) << " and "
          << describe(stillBox(*next->second));
    }
  }
}

NavigationLog::NavigationLog() : observer_(engine::Node::create()) {
  // The handler captures `this`, so the log must not be copied and must unsubscribe before it
  // goes.
  engine::NotificationCenter::getInstance().addObserver(
      observer_.get(), std::string(kNavigation), [this](engine::Object* payload) {
        auto* request = dynamic_cast<engine::Dictionary*>(payload);
        if (request == nullptr) return;
        // Both lists grow together, so index i in one belongs to index i in the other.
        actions_.push_back(request->getString("action"));
        requests_.emplace_back(request);
      });
}

NavigationLog::~NavigationLog() {
  engine::NotificationCenter::getInstance().removeAllObservers(observer_.get());
}

bool NavigationLog::saw(std::string_view action) const {
  return std::find(actions_.begin(), actions_.end(), action) != actions_.end();
}

void NavigationLog::clear() {
  actions_.clear();
  requests_.clear();
}

}  // namespace dovrin::test
