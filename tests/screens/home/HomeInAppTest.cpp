// The home screen in the running app: reached when the online road is left, its play-offline button leads
// on to the offline settings, the back step shows it anew, its poll living only with its view, and it
// shows what the app's games poller hears.

#include <gtest/gtest.h>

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
  EXPECT_TRUE(app.stepUntil([&] { return app.shows(counts); }, 2 * KRMGamesPollerController::kInterval));
}

}  // namespace
}  // namespace dovrin::test
