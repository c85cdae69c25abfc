#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Node.h"
#include "screens/menus/KRMGamesPollerController.h"
#include "services/rest/KRMURLLoader.h"
#include "tests/screens/start/LoopbackRestService.h"
#include "tests/support/App.h"

namespace dovrin {
namespace {

using test::App;
using Paths = std::vector<std::string>;

constexpr char kStatsPath[] = "/v0.1/scores/lobbystatsIphone";
constexpr char kHeldPath[] = "/held";
constexpr char kMarkerPath[] = "/marker";
/// Past the poll's moment, so that the frame clock's rounding cannot leave it for the next advance.
constexpr float kPastPoll = KRMGamesPollerController::kInterval + 0.5f;
constexpr double kRealSeconds = 10;

/// A REST owner of the test's own, in the room roster's slot, which no screen here uses.
class Requester : public engine::Object, public ResponderDelegate {
 public:
  bool init() { return true; }
  void OnLoadData(ResponderDelegate*, const engine::Ref<engine::Dictionary>&) override { ++answers; }
  void OnLoadError(int) override { ++answers; }
  void OnLoadStart() override {}
  LoaderSlot loaderSlot() const override { return LoaderSlot::UsersList; }

  int answers = 0;
};

/// Runs frames that take no time on the clock, so that the Java side's replies come in and no timer
/// moves; false when `seconds` of real time pass first.
bool drainUntil(App& app, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRealSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app.host().frame(0, /*draw=*/false);
  }
  return true;
}

/// The requests that the poller or this test made, leaving out any other screen's.
Paths ours(const Paths& paths) {
  Paths kept;
  for (const std::string& path : paths) {
    if (path == kStatsPath || path == kHeldPath || path == kMarkerPath) kept.push_back(path);
  }
  return kept;
}

TEST(GamesPoller, SkipsAPollWhileARequestIsInFlightAndPostsTheNextAnswer) {
  test::LoopbackRestService service(
      {{kStatsPath, R"({"PlayerCount":"12","GameCount":"3"})"}, {kHeldPath, "{}"}, {kMarkerPath, "{}"}});
  service.hold(kHeldPath);
  App app({.settings = {{"dovrin.rest.address", service.address()}}});
  std::vector<engine::Ref<engine::Dictionary>> stats;
  const engine::Ref<engine::Node> observer = engine::Node::create();
  engine::NotificationCenter::getInstance().addObserver(
      observer.get(), std::string(notification::kGamesStats),
      [&stats](engine::Object* reply) { stats.emplace_back(dynamic_cast<engine::Dictionary*>(reply)); });

  const auto requester = engine::create<Requester>();
  const auto loader = KRMURLLoader::Create(requester.get());
  loader->LoadPostData(service.address() + kHeldPath, nullptr);
  ASSERT_TRUE(service.waitForRequests(1, kRealSeconds));
  app.advance(kPastPoll);  // the first poll falls due with "/held" unanswered
  service.release(kHeldPath);
  ASSERT_TRUE(drainUntil(app, [&] { return requester->answers == 1; }));
  // Requests go out one after another, so a poll made while "/held" waited would come before the marker.
  loader->LoadPostData(service.address() + kMarkerPath, nullptr);
  ASSERT_TRUE(drainUntil(app, [&] { return requester->answers == 2; }));
  EXPECT_EQ(ours(service.paths()), (Paths{kHeldPath, kMarkerPath}));
  EXPECT_TRUE(stats.empty());

  app.advance(KRMGamesPollerController::kInterval);
  ASSERT_TRUE(drainUntil(app, [&] { return !stats.empty(); }));
  EXPECT_EQ(ours(service.paths()), (Paths{kHeldPath, kMarkerPath, kStatsPath}));
  ASSERT_NE(stats.front(), nullptr);
  EXPECT_EQ(stats.front()->getString("PlayerCount"), "12");
  EXPECT_EQ(stats.front()->getString("GameCount"), "3");
  engine::NotificationCenter::getInstance().removeAllObservers(observer.get());
}

}  // namespace
}  // namespace dovrin
