// The offline road through the root object: the offline settings' start builds the table under the menus
// for every player and network, the table's readiness keeps it shown, and leaving it brings the menus back,
// drops a guest's lobby and puts a member back online; a quit asked twice leaves the table once.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/navigation/Navigation.h"
#include "services/lobby/KRMLobby.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/screens/lobby/LobbyRoad.h"
#include "tests/support/Screens.h"
#include "tests/table/support/LoopbackGameService.h"

namespace dovrin::test {
namespace {

// Starts an offline game by one action, looks for the table in the lobby's view port and leaves it
// by another action, checking the root object before and after. The first test walks one road for
// four kinds of player, each with an App of its own, and differs only in the lobby expected at the
// end. The second steps the clock by hand to see when a delayed quit takes effect.
const std::map<std::string, std::string> kNetworkDown{{"dovrin.network", "off"}};

// Looks the table up afresh at each call, so nullptr means that it is gone. Keep no pointer from
// here across a quit, which takes the table away.
KRMDovrinGameLayer* table() {
  return dynamic_cast<KRMDovrinGameLayer*>(
      rootOf().getLobbyViewPort()->getChildByTag(KRMDovrinUILayer::kTableTag));
}

// The first test reads the score 21, the name and the gender back from the lobby's settings, so
// change them in both places.
void startOfflineGame() {
  navigate(action::kSetupOfflineMode2, {{"score", "21"}, {"displayName", "Lina"}, {"gender", "0"}});
}

// Action and message must match in the same request; saw() is asked about an action alone and
// could not tell one hint from another.
bool askedForHint(const NavigationLog& log, const std::string& hint) {
  for (const engine::Ref<engine::Dictionary>& request : log.requests()) {
    if (request->getString("action") == action::kShowHint && request->getString("message") == hint)
      return true;
  }
  return false;
}

TEST(OfflineGameRoad, TheStartBuildsTheTableUnderTheMenusAndLeavingItBringsThemBack) {
  enum class After { NoLobby, OnlineLobby };
  struct Case {
    const char* who;
    bool guest;
    bool signedIn;
    std::map<std::string, std::string> settings;
    After after;
  };
  // The guest row is signed in too: it has a member id, and still no lobby may be left after the
  // quit.
  const Case cases[] = {
      {"a newcomer", false, false, {}, After::NoLobby},
      {"a guest", true, true, {}, After::NoLobby},
      {"a member with the network up", false, true, {}, After::OnlineLobby},
      {"a member with the network down", false, true, kNetworkDown, After::NoLobby},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    App app(App::Options{.settings = c.settings});
    KRMDovrinUILayer& root = rootOf();
    if (c.signedIn) signInFor(LoopbackGameService::freePort());
    if (c.guest) navigate(action::kPlayOffline1);
    ASSERT_EQ(root.isGuest(), c.guest);
    // Made after the sign-in and the guest's action, so it holds what the start of the game sends
    // and nothing earlier.
    NavigationLog log;
    startOfflineGame();

    ASSERT_NE(root.getLobby(), nullptr);
    const GameSettings game = root.getLobby()->getGameSettings();
    EXPECT_TRUE(game.isOffline);
    EXPECT_EQ(game.scoreToWin, 21);
    EXPECT_EQ(game.offlineName, "Lina");
    EXPECT_EQ(game.gender, 0);
    ASSERT_NE(table(), nullptr);
    EXPECT_FALSE(root.getUIHolder()->isVisible());
    EXPECT_TRUE(root.isOfflineGame());
    EXPECT_TRUE(askedForHint(log, "9"));
    ASSERT_TRUE(app.stepUntil([&] { return log.saw(action::kGameReady); }, 10));
    EXPECT_FALSE(root.getUIHolder()->isVisible()) << "the table stays in view once it is ready";
    // The newcomer is the one row that is not signed in, so the picture is taken once and not
    // overwritten by later rounds.
    if (!c.signedIn) {
      EXPECT_TRUE(app.saveScreenshot("offline_table_started"));
    }

    navigate(action::kQuitGame);
    EXPECT_TRUE(root.getUIHolder()->isVisible());
    EXPECT_EQ(table(), nullptr);
    EXPECT_FALSE(root.isOfflineGame());
    EXPECT_FALSE(root.isGuest());
    if (c.after == After::OnlineLobby) {
      ASSERT_NE(root.getLobby(), nullptr);
      EXPECT_FALSE(root.getLobby()->getGameSettings().isOffline);
      // Nothing listens at the member's port, so this asks for a socket to exist and not for it to
      // be connected.
      EXPECT_NE(root.getLobby()->getSocket(), nullptr);
    } else {
      EXPECT_EQ(root.getLobby(), nullptr);
    }
  }
}

TEST(OfflineGameRoad, AQuitAskedAgainWithinHalfASecondLeavesTheTableOnceItsTimeHasCome) {
  App app;
  KRMDovrinUILayer& root = rootOf();
  startOfflineGame();
  ASSERT_NE(table(), nullptr);
  // The quit is asked for at 0 s and again at 0.3 s. At 0.6 s the first request is past its half
  // second and the second is 0.3 s old, so a table still standing shows that the second replaced
  // the first. At 0.9 s the second is 0.6 s old and the table must be gone.
  navigate(action::kScheduleQuitGame);
  app.advance(0.3f);
  navigate(action::kScheduleQuitGame);
  app.advance(0.3f);
  EXPECT_NE(table(), nullptr) << "the second request put the quit off";
  EXPECT_FALSE(root.getUIHolder()->isVisible());
  app.advance(0.3f);
  EXPECT_EQ(table(), nullptr);
  EXPECT_TRUE(root.getUIHolder()->isVisible());
}

}  // namespace
}  // namespace dovrin::test
