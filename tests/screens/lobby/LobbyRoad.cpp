/*
 * Lets a test wait on real time and frames together, find popups on the root object's stack, and
 * point the root object and the model at a member and a local port.
 */
#include "tests/screens/lobby/LobbyRoad.h"

#include <chrono>

#include "services/jni/JavaMainLoop.h"
#include "services/model/KRMModel.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr int kWaitSliceMs = 20;
constexpr const char* kLoopbackHost = "127.0.0.1";
constexpr const char* kMemberId = "77";

}  // namespace

bool waitFor(App& app, const std::function<bool()>& done, float seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  // The condition is asked before the clock, so one that already holds costs no frame, and one
  // that came true during the last slice still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    jni::JavaMainLoop::await(kWaitSliceMs);
    app.step();
  }
  return true;
}

std::vector<KRMPopupView*> popupsOfType(int type) {
  std::vector<KRMPopupView*> found;
  for (const engine::Ref<engine::Node>& node : rootOf().getPopupStack()) {
    // The stack holds plain nodes; those that are not a KRMPopupView give null here and are passed
    // over.
    auto* popup = dynamic_cast<KRMPopupView*>(node.get());
    if (popup && popup->getType() == type) found.push_back(popup);
  }
  return found;
}

void signInFor(int port) {
  KRMDovrinUILayer& root = rootOf();
  root.setServerIP(kLoopbackHost);
  root.setPortNumber(std::to_string(port));
  root.setMemberID(kMemberId);
  // The id is kept in two places, the root object and the user model, and both must agree.
  KRMDovrinUILayer::sharedModel()->getuserModel()->setMemberID(kMemberId);
  KRMDovrinUILayer::sharedModel()->getuserModel()->setDisplayName("Ali");
}

}  // namespace dovrin::test
