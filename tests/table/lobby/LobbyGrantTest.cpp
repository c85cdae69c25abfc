// The grants that build a table, and the game-creation time-out stepped on the frame clock.

#include <gtest/gtest.h>

#include "services/lobby/KRMLobby.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

constexpr int kNoTable = 0;

/// A table created online, its 802 read by the service, and the time-out armed.
void requestTable(OnlineTable& table) {
  // Creating a game online sends the 802 request and arms the time-out. Both are confirmed here,
  // so that a grant test cannot pass without a request waiting.
  table.lobby().createGame(31, 20, "8062", "", 0, 1);
  ASSERT_TRUE(table.nextStartingWith("-10,802,"));
  ASSERT_TRUE(table.lobby().isCreationTimeOutArmed());
}

TEST(LobbyGrant, EachGrantDecodesItsGameAndSeat) {
  struct Case {
    const char* text;
    int gameId;  // kNoTable: no table is built
    int seat;
    bool armedAfter;
    bool creationError;
  };
  // The same seat text is read differently by message: Seat0 is seat 0 in a 552 but -1 in a 553,
  // where Seat3 is 3 and a bare 7 is 7. A 551 without a seat and a 553 with game id -1 report a
  // creation error, while a refused 550 only disarms the time-out.
  const Case cases[] = {
      {"-10,550,CreateGameGranted,9001;", 9001, 0, false, false},
      {"-10,550,Refused,9001;", kNoTable, 0, false, false},
      {"-10,551,1,9002,Seat2;", 9002, 2, false, false},
      {"-10,551,1,9002;", kNoTable, 0, false, true},
      {"-10,552,9003,Seat0;", 9003, 0, false, false},
      {"-10,552,9003;", 9003, -1, false, false},
      {"-10,553,9004,Seat0;", 9004, -1, false, false},
      {"-10,553,9004,Seat3;", 9004, 3, false, false},
      {"-10,553,9004,7;", 9004, 7, false, false},
      {"-10,553,9004,SeatX;", 9004, 0, false, false},
      {"-10,553,-1,Seat1;", kNoTable, 0, false, true},
      {"9005,-10,850;", 9005, -1, false, false},
      {"9005,-10,852;", 9005, -1, false, false},
      // Too short to read a game id: ignored, the time-out included.
      {"-10,553;", kNoTable, 0, true, false},
      {"-10,550,CreateGameGranted;", kNoTable, 0, true, false},
      {"9005,-10,851;", kNoTable, 0, true, false},
  };
  OnlineTable table;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    requestTable(table);
    // Made after the request, so it holds only what the grant itself posts.
    NotificationLog navigation;
    table.lobby().OnData(nullptr, c.text);
    EXPECT_EQ(table.lobby().isCreationTimeOutArmed(), c.armedAfter);
    EXPECT_EQ(navigation.last(action::kGameCreationError) != nullptr, c.creationError);
    // A fatal check, because the block below dereferences the facade whenever a table is expected.
    ASSERT_EQ(table.facade() != nullptr, c.gameId != kNoTable);
    if (c.gameId != kNoTable) {
      EXPECT_EQ(table.facade()->getGameSettings().gameId, c.gameId);
      EXPECT_EQ(table.facade()->getGameSettings().seat, c.seat);
      EXPECT_EQ(table.lobby().getGameSettings().gameId, c.gameId);
      EXPECT_EQ(table.facade()->getLobby(), &table.lobby());
      // The table's first message goes out at once.
      EXPECT_TRUE(table.nextStartingWith(std::to_string(c.gameId) + ","));
    }
    // The table has to go before the next case, since a grant is ignored while one is open.
    // Quitting also runs for the cases that built none.
    table.lobby().quitGame();
    EXPECT_EQ(table.facade(), nullptr);
    table.app().step();
  }
}

// The second grant names game 9002, but the facade, the settings and the armed time-out must all
// stay as they were.
TEST(LobbyGrant, AGrantWhileATableIsOpenIsIgnoredAndLeavesTheTimeOut) {
  OnlineTable table;
  KRMDovrinFacade* first = table.grant();
  ASSERT_NE(first, nullptr);
  requestTable(table);
  table.lobby().OnData(nullptr, "-10,553,9002,Seat1;");
  EXPECT_EQ(table.facade(), first);
  EXPECT_EQ(table.lobby().getGameSettings().gameId, OnlineTable::kGameId);
  EXPECT_TRUE(table.lobby().isCreationTimeOutArmed());
}

TEST(LobbyGrant, TheGrantBuildsTheTableInTheViewPortThroughTheSocket) {
  OnlineTable table;
  ASSERT_NE(table.grant(), nullptr);
  EXPECT_EQ(table.viewPort().getChildByTag(KRMDovrinFacade::kSceneTag), table.scene());
  EXPECT_NE(table.scene(), nullptr);
  EXPECT_NE(table.gameEngine(), nullptr);
  EXPECT_NE(table.state(), nullptr);
  table.lobby().quitGame();
  // The scene is looked up again only after a frame has run, by which time it must have left the
  // view port.
  table.app().step();
  EXPECT_EQ(table.viewPort().getChildByTag(KRMDovrinFacade::kSceneTag), nullptr);
  // Quitting tells the table's service, in a message that carries the game id from the grant.
  EXPECT_TRUE(table.nextStartingWith("9001,71,"));
}

// Online creation and both WiFi modes have a time-out, of different lengths, but online instant
// play arms none.
TEST(LobbyGrant, TheCreationTimeOutRunsOnTheFrameClock) {
  enum class Mode { Online, WifiHost, WifiClient };
  struct Case {
    const char* name;
    Mode mode;
    bool instantPlay;
    float seconds;  // 0: no time-out
  };
  const Case cases[] = {
      {"online creation", Mode::Online, false, KRMLobby::kOnlineCreationTimeOut},
      {"online instant play", Mode::Online, true, 0},
      {"WiFi host creation", Mode::WifiHost, false, KRMLobby::kWifiCreationTimeOut},
      {"WiFi client instant play", Mode::WifiClient, true, KRMLobby::kWifiCreationTimeOut},
  };
  constexpr float kMargin = 0.1f, kLongAfter = 30;
  App app;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Ref<KRMLobby> lobby = KRMLobby::create();
    if (c.mode == Mode::Online) {
      lobby->setupOnlineMode();
    } else {
      lobby->setupLocalMode();
      // Local mode starts out as the host; taking the router away makes the lobby a client.
      if (c.mode == Mode::WifiClient) lobby->setRouter(nullptr);
    }
    NotificationLog navigation;
    if (c.instantPlay) {
      lobby->instantPlay(31, 0, "0", "", 1);
    } else {
      lobby->createGame(31, 20, "8062", "", 0, 1);
    }
    // Counts only creation errors, so other notifications posted on the way do not disturb the
    // result. Each comparison adds 0 or 1.
    const auto errors = [&] {
      int count = 0;
      for (const std::string& action : navigation.actions()) count += action == action::kGameCreationError;
      return count;
    };
    // Without a time-out, 30 s of frames must pass with no error at all.
    if (c.seconds == 0) {
      EXPECT_FALSE(lobby->isCreationTimeOutArmed());
      app.advance(kLongAfter);
      EXPECT_EQ(errors(), 0);
      continue;
    }
    // Stops 0.1 s short of the limit, and the next advance ends 0.1 s past it, so the error must
    // fall inside that 0.2 s window.
    app.advance(c.seconds - kMargin);
    EXPECT_EQ(errors(), 0);
    app.advance(2 * kMargin);
    EXPECT_EQ(errors(), 1);
    EXPECT_FALSE(lobby->isCreationTimeOutArmed());
    // The time-out fires once and disarms itself, so the count stays at one long afterwards.
    app.advance(kLongAfter);
    EXPECT_EQ(errors(), 1);
  }
}

TEST(LobbyGrant, ARefusalCancelsTheTimeOutAndADestroyedLobbyLeavesNoneBehind) {
  App app;
  engine::Ref<KRMLobby> lobby = KRMLobby::create();
  lobby->setupLocalMode();
  lobby->setRouter(nullptr);
  NotificationLog navigation;
  lobby->instantPlay(31, 0, "0", "", 1);
  // The refusal posts exactly one notification and disarms the time-out, so running past the limit
  // below adds no creation error.
  lobby->OnData(nullptr, "202,-1,-1");
  EXPECT_EQ(navigation.actions(), std::vector<std::string>{std::string(action::kShowRejected)});
  EXPECT_FALSE(lobby->isCreationTimeOutArmed());
  app.advance(KRMLobby::kWifiCreationTimeOut + 1);
  EXPECT_EQ(navigation.actions().size(), 1u);
  lobby->createGame(31, 20, "8062", "", 0, 1);
  ASSERT_TRUE(lobby->isCreationTimeOutArmed());
  // Drops the lobby with its time-out still armed. The clock then runs past the limit, and the log
  // must stay at the one entry from the refusal.
  lobby.reset();
  app.advance(KRMLobby::kWifiCreationTimeOut + 1);
  EXPECT_EQ(navigation.actions().size(), 1u);
}

}  // namespace
}  // namespace dovrin::test
