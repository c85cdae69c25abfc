// Whole games through both fronts, seeded, with the table client's own account of the rules checking every
// message, and hostile messages thrown in between the moves.
#include <gtest/gtest.h>

#include "rules/cards/EUtilities.h"
#include "rules/offline/EGameServer.h"
#include "rules/wifi/ELocalGameServer.h"
#include "tests/rules/support/TablePlayer.h"

namespace dovrin {
namespace {

using testing::TablePlayer;

constexpr int kMaxHands = 200;

struct GameCase {
  unsigned seed;
  int target;
  double hostileRate;
};

class OfflineGames : public ::testing::TestWithParam<GameCase> {};

TEST_P(OfflineGames, PlayToTheEndByTheRules) {
  const GameCase game = GetParam();
  EUtilities::Seed(game.seed);
  EGameServer server;
  TablePlayer player(
      [&server](const std::string& message) {
        std::string reply = "stale";
        server.SendMessageToExe(reply, message);
        return reply;
      },
      {0}, game.seed, /*wifi=*/false);
  player.Read(server.Start(game.target));
  player.PlayUntilGameOver(kMaxHands, game.hostileRate);
  EXPECT_TRUE(player.gameOver());
  EXPECT_EQ(player.target(), game.target);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OfflineGames,
                         ::testing::Values(GameCase{1, 21, 0}, GameCase{2, 31, 0}, GameCase{3, 51, 0},
                                           GameCase{4, 21, 0.3}, GameCase{5, 31, 0.5}, GameCase{6, 51, 0.3},
                                           GameCase{7, 31, 0.9}, GameCase{8, 21, 0.1}));

/// A WiFi room: the host at seat 0, and at the other seats either computer players or people who join as
/// spectators, sit down and declare themselves ready.
std::string OpenRoom(ELocalGameServer& server, bool people) {
  std::string reply;
  server.Start(31, 5000);
  for (int seat = 1; seat < 4; ++seat) {
    const std::string id = std::to_string(5000 + seat), place = std::to_string(seat);
    const std::string joining =
        people ? "61," + id + "*62," + id + "," + place + "*68," + place + "*" : "63," + place + "*";
    server.SendMessageToExe(reply, joining);
  }
  return reply;
}

class WifiGames : public ::testing::TestWithParam<GameCase> {};

TEST_P(WifiGames, PlayToTheEndByTheRules) {
  const GameCase game = GetParam();
  for (const bool people : {false, true}) {
    EUtilities::Seed(game.seed);
    ELocalGameServer server;
    TablePlayer player(
        [&server](const std::string& message) {
          std::string reply = "stale";
          server.SendMessageToExe(reply, message);
          return reply;
        },
        people ? std::set<int>{0, 1, 2, 3} : std::set<int>{0}, game.seed, /*wifi=*/true);
    player.Read(server.Start(game.target, 5000));
    player.Read(OpenRoom(server, people));
    EXPECT_EQ(server.getHandler().getState(), ELocalClientHandler::kPlaying);
    player.PlayUntilGameOver(kMaxHands, game.hostileRate);
    EXPECT_TRUE(player.gameOver()) << (people ? "four people" : "three computer players");
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WifiGames,
                         ::testing::Values(GameCase{11, 31, 0}, GameCase{12, 31, 0.4}, GameCase{13, 21, 0.2},
                                           GameCase{14, 31, 0.8}));

}  // namespace
}  // namespace dovrin
