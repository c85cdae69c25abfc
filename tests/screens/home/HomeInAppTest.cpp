// The home screen in the running app: reached when the online road is left, its play-offline button leads
// on to the offline settings, the back step shows it anew, its poll living only with its view, and it
// shows what the app's games poller hears.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextPattern.h"
#include "screens/menus/KRMGamesPollerController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/menus/KRMMainScreenView.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "tests/screens/start/LoopbackRestService.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

/// Past the poll's moment, so that the frame clock's rounding cannot leave it for the next advance.
constexpr float kPastPoll = 0.5f;
constexpr int kRealSeconds = 10;

/// Runs frames that take no time on the clock until `done` holds; false when ten seconds of real time pass.
bool drainUntil(App& app, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kRealSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app.host().frame(0, /*draw=*/false);
  }
  return true;
}

TEST(HomeInApp, LeavingTheOnlineRoadShowsItAndItsButtonsLeadOn) {
  App app;
  navigate(action::kOfflineMode);
  app.step();
  KRMMainScreenController* home = currentScreen<KRMMainScreenController>();
  ASSERT_NE(home, nullptr);
  ASSERT_NE(home->getView(), nullptr);
  EXPECT_TRUE(home->getView()->isScheduled(KRMMainScreenView::kPollKey));

  app.tap(localizedImagePath(ImageId::PlayOffline));
  app.step();
  EXPECT_NE(currentScreen<KRMOfflineSettingsViewController>(), nullptr);
  EXPECT_EQ(home->getView(), nullptr) << "the view, and with it the poll, goes with the screen";

  app.pressBack();
  app.step();
  ASSERT_EQ(currentScreen<KRMMainScreenController>(), home);
  ASSERT_NE(home->getView(), nullptr);
  EXPECT_TRUE(home->getView()->isScheduled(KRMMainScreenView::kPollKey));
  EXPECT_TRUE(app.shows(localizedImagePath(ImageId::PlayOnline)));
}

TEST(HomeInApp, ShowsThePlayersAndGamesThatTheAppsPollerHears) {
  LoopbackRestService service(std::map<std::string, std::string>{
      {"/v0.1/scores/lobbystatsIphone", R"({"PlayerCount":"812","GameCount":"97"})"}});
  App app({.settings = {{"dovrin.rest.address", service.address()}}});
  navigate(action::kOfflineMode);
  app.step();
  ASSERT_NE(currentScreen<KRMMainScreenController>(), nullptr);
  const std::string counts = formatText(TextId::UsersOnlineInGames, {"812", "97"});
  EXPECT_FALSE(app.shows(counts));
  // Answers come in real time, in frames that take no time on the clock.
  const KRMURLLoader& loader = *rootOf().getGamesPoller()->getLoader();
  ASSERT_TRUE(drainUntil(app, [&] { return !loader.GetIsLoading(); }));
  app.advance(KRMGamesPollerController::kInterval + kPastPoll);
  EXPECT_TRUE(drainUntil(app, [&] { return app.shows(counts); }));
  // Nobody is signed in: nobody's notifications are asked for.
  for (const std::string& path : service.paths())
    EXPECT_EQ(path.find("/members/"), std::string::npos) << path;
}

}  // namespace
}  // namespace dovrin::test
