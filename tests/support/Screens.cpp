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
  if (root == nullptr) {
    ADD_FAILURE() << "no app runs";
    std::abort();
  }
  return *root;
}

NavigationLog::NavigationLog() : observer_(engine::Node::create()) {
  engine::NotificationCenter::getInstance().addObserver(
      observer_.get(), std::string(kNavigation), [this](engine::Object* payload) {
        auto* request = dynamic_cast<engine::Dictionary*>(payload);
        if (request == nullptr) return;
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
