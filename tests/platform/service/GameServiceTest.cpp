// The game service against the real program: two members meet at a table, the computer player fills it,
// a game is played to its end by the members' legal moves and pays the winners, the three votes, a member
// who goes, and a service that comes back after it died.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "platform/service/Database.h"
#include "platform/service/GameLocations.h"
#include "platform/service/MemberStore.h"
#include "platform/service/game/MessageFields.h"
#include "tests/platform/service/GameTableFixture.h"

namespace dovrin::service::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLongestGame = std::chrono::minutes(3);
constexpr std::size_t kMessagesShown = 40;

/// Every hand message a client got was for its own seat.
bool onlyOwnHands(const GameClient& client, int gameId, int seat) {
  const std::string hand = std::to_string(gameId) + ",7,";
  return std::all_of(client.received().begin(), client.received().end(), [&](const std::string& message) {
    return !message.starts_with(hand) || message.starts_with(hand + std::to_string(seat) + ",");
  });
}

/// Steps the players until `done` holds; false when the longest game passes first or a player's connection
/// is closed.
bool playUntil(const std::vector<TablePlayer*>& players, const std::function<bool()>& done) {
  const auto deadline = Clock::now() + kLongestGame;
  while (!done()) {
    if (Clock::now() > deadline) {
      ADD_FAILURE() << "no end in the time of the longest game; the last messages of the first player:\n"
                    << players.front()->lastMessages(kMessagesShown);
      return false;
    }
    for (TablePlayer* player : players) {
      player->step();
      if (!player->connected()) {
        ADD_FAILURE() << "the service closed a player's connection";
        return false;
      }
    }
  }
  return true;
}

TEST_F(GameTables, TheCreatorAndAnInstantPlayerMeetAndTheComputerFillsTheRest) {
  auto alice = connect("alice");
  auto bob = connect("bob");
  const int gameId = createTable(*alice, "alice");
  ASSERT_NE(gameId, 0);
  const std::string g = std::to_string(gameId) + ",";
  const std::string a = std::to_string(memberId("alice")), b = std::to_string(memberId("bob"));
  // The creator's hello names the turn time and the location, which everybody at the table gets.
  EXPECT_TRUE(alice->waitForPrefix(g + "19," + std::to_string(kTestTurnTime)));
  // The table shows the location's picture.
  const GameLocation* location = findLocationByBackground(kTestBackground);
  ASSERT_NE(location, nullptr);
  EXPECT_TRUE(alice->waitForPrefix(g + "20," + std::to_string(location->picture + 1)));

  ASSERT_EQ(instantPlay(*bob, "bob", gameId), 1);
  bob->send(g + "101,-1," + b + "," + std::to_string(gameId));
  EXPECT_TRUE(bob->waitForPrefix(g + "6," + a + ",0,0,0"));
  EXPECT_TRUE(bob->waitForPrefix(g + "19," + std::to_string(kTestTurnTime)));
  EXPECT_TRUE(bob->waitForPrefix(g + "81," + b));
  bob->send(g + "62," + b + ",1");
  bob->send(g + "68,1");
  EXPECT_TRUE(alice->waitForPrefix(g + "16,1,1,0,0"));

  alice->send(g + "80," + std::to_string(gameId) + ",2");
  alice->send(g + "63,3");
  const std::pair<GameClient*, int> seated[] = {{alice.get(), 0}, {bob.get(), 1}};
  for (const auto& [client, seat] : seated) {
    EXPECT_TRUE(client->waitForPrefix(g + "6," + a + "," + b + ",404,404"));
    EXPECT_TRUE(client->waitForPrefix(g + "7," + std::to_string(seat) + ","));
    EXPECT_TRUE(client->waitForPrefix(g + "98,1"));
  }
  EXPECT_TRUE(onlyOwnHands(*alice, gameId, 0));
  EXPECT_TRUE(onlyOwnHands(*bob, gameId, 1));
}

/// The lobby's statistics count the tables the game service has open, and a table closes with its last
/// member.
TEST_F(GameTables, TheLobbyStatisticsCountTheOpenTables) {
  const auto games = [this] {
    httplib::Client web("127.0.0.1", service_->port());
    const httplib::Result reply = web.Post("/v0.1/scores/lobbystatsIphone");
    const std::string body = reply ? reply->body : std::string();
    const std::size_t at = body.find("\"GameCount\":\"");
    return at == std::string::npos ? std::string("none")
                                   : body.substr(at + 13, body.find('"', at + 13) - at - 13);
  };
  EXPECT_EQ(games(), "0");
  auto alice = connect("alice");
  ASSERT_NE(createTable(*alice, "alice"), 0);
  EXPECT_EQ(games(), "1");
  alice->drop();
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (games() != "0" && Clock::now() < deadline) {
  }
  EXPECT_EQ(games(), "0");
}

TEST_F(GameTables, TheOwnerSeatsOnlyTheComputerPlayersOfTheLevelsItOwns) {
  {
    MemberStore store(dataDir());
    Statement raise(store.database().handle(), "UPDATE members SET orvek_level = 2 WHERE id = ?1");
    raise.bind(1, memberId("alice")).run();
  }
  auto alice = connect("alice");
  const int gameId = createTable(*alice, "alice");
  const std::string g = std::to_string(gameId) + ",";
  alice->send(g + "103,2,606");  // a level above the one owned
  alice->send(g + "103,3,505");
  EXPECT_TRUE(alice->waitForPrefix(g + "6," + std::to_string(memberId("alice")) + ",0,0,505"));
}

TEST_F(GameTables, AGameIsPlayedToItsEndByLegalMovesAndPaysTheWinners) {
  const std::int64_t aliceBefore = grapeLeaves("alice"), bobBefore = grapeLeaves("bob");
  DealtTable table = dealtTable();
  TablePlayer alice(*table.alice, table.gameId, 0, memberId("alice"));
  TablePlayer bob(*table.bob, table.gameId, 1, memberId("bob"));
  ASSERT_TRUE(playUntil({&alice, &bob}, [&] { return alice.gameOver() && bob.gameOver(); }));

  EXPECT_TRUE(alice.sawOnlyOwnHands());
  EXPECT_TRUE(bob.sawOnlyOwnHands());
  EXPECT_GT(alice.movesMade() + bob.movesMade(), 0);
  ASSERT_EQ(*alice.gameOver(), *bob.gameOver());
  const game::Fields result = game::splitFields(*alice.gameOver());
  const bool aliceWon = std::stoi(result[3]) >= std::stoi(result[4]);  // seats 0 and 2 against 1 and 3
  const GameLocation* location = findLocationByBackground(kTestBackground);
  ASSERT_NE(location, nullptr);
  const std::int64_t fee = location->entryFee, prize = location->winnings;
  ASSERT_GT(fee, 0);
  EXPECT_EQ(grapeLeaves("alice"), aliceBefore - fee + (aliceWon ? prize : 0));
  EXPECT_EQ(grapeLeaves("bob"), bobBefore - fee + (aliceWon ? 0 : prize));
  const std::string g = std::to_string(table.gameId) + ",";
  EXPECT_TRUE(table.alice->waitForPrefix(g + "117," + std::to_string(aliceWon ? prize : 0) + ","));
}

TEST_F(GameTables, VotesPassWhenEveryoneAgreesAndFailOnARefusal) {
  struct Case {
    const char* code;
    int question;
    const char* answer;
    const char* result;
    /// Whether the owner asks for the next hand after the result.
    bool askNextHand;
  };
  const Case cases[] = {
      {"603", 9, "1", "93", false},           {"601", 7, "0", "15,14,0,0,1", false},
      {"601", 7, "1", "91,", true},           {"604", 11, "1", "91,1,0,0,0,0", true},
      {"604", 11, "0", "15,16,0,0,1", false},
  };
  DealtTable table = dealtTable();
  const std::string g = std::to_string(table.gameId) + ",";
  const std::string a = std::to_string(memberId("alice")), b = std::to_string(memberId("bob"));
  for (const Case& vote : cases) {
    SCOPED_TRACE(std::string(vote.code) + " answered " + vote.answer);
    table.alice->send(g + vote.code + "," + a);
    ASSERT_TRUE(table.bob->waitForPrefix(g + "15," + std::to_string(vote.question) + ",0,1,|," + a));
    table.bob->send(g + vote.code + "," + b + "," + vote.answer);
    EXPECT_TRUE(table.alice->waitForPrefix(g + "15,13,0,1,|," + vote.answer));
    EXPECT_TRUE(table.alice->waitForPrefix(g + vote.result));
    EXPECT_TRUE(table.bob->waitForPrefix(g + vote.result));
    if (vote.askNextHand) table.alice->send(g + "40,0");
    if (std::string(vote.answer) == "1") {
      EXPECT_TRUE(table.bob->waitForPrefix(g + "98,"));
    }
  }
}

/// The asking app shows its question until an answer comes, so a vote the table cannot hold gets one.
TEST_F(GameTables, AVoteThatCannotBeHeldIsRefusedToTheAskerAlone) {
  auto alice = connect("alice");
  auto bob = connect("bob");
  const int gameId = createTable(*alice, "alice");
  ASSERT_EQ(instantPlay(*bob, "bob", gameId), 1);
  takeSeat(*bob, "bob", gameId, 1);
  const std::string g = std::to_string(gameId) + ",";
  const std::string a = std::to_string(memberId("alice")), b = std::to_string(memberId("bob"));
  ASSERT_TRUE(alice->waitForPrefix(g + "68,1"));
  alice->send(g + "601," + a);  // two seats are empty: no game to call a draw
  EXPECT_TRUE(alice->waitForPrefix(g + "15,14,0,0"));
  alice->send(g + "80," + std::to_string(gameId) + ",2");
  alice->send(g + "63,3");
  ASSERT_TRUE(bob->waitForPrefix(g + "98,1"));
  bob->send(g + "603," + b);  // only the table's owner may ask for a new deal
  EXPECT_TRUE(bob->waitForPrefix(g + "15,15,0,1"));
  // Neither refusal went to the other member, and no question was put to it.
  for (const std::string& message : bob->received()) {
    EXPECT_FALSE(message.starts_with(g + "15,14,") || message.starts_with(g + "15,7,")) << message;
  }
  for (const std::string& message : alice->received())
    EXPECT_FALSE(message.starts_with(g + "15,15,")) << message;
}

/// A draw agreed after a hand ends the game: the next game's first score sheet has one row.
TEST_F(GameTables, AGameDrawnByAVoteStartsTheNextGameFromNothing) {
  DealtTable table = dealtTable();
  const std::string g = std::to_string(table.gameId) + ",";
  const std::string a = std::to_string(memberId("alice")), b = std::to_string(memberId("bob"));
  TablePlayer alice(*table.alice, table.gameId, 0, memberId("alice"));
  TablePlayer bob(*table.bob, table.gameId, 1, memberId("bob"));
  const auto count = [&](const std::string& prefix) {
    const std::vector<std::string>& got = table.alice->received();
    return std::count_if(got.begin(), got.end(), [&](const std::string& m) { return m.starts_with(prefix); });
  };
  // Plays until `hands` hands have ended with the game going on. A hand that decides the game (a bid of 13)
  // ends it with no such end, and the owner starts the next game.
  const auto playHands = [&](std::ptrdiff_t hands) {
    for (;;) {
      if (!playUntil({&alice, &bob},
                     [&] { return count(g + "97") >= hands || (alice.gameOver() && bob.gameOver()); }))
        return false;
      if (count(g + "97") >= hands) return true;
      table.alice->send(g + "40,0");
      alice.playOn();
      bob.playOn();
    }
  };
  ASSERT_TRUE(playHands(1));
  table.alice->send(g + "601," + a);
  ASSERT_TRUE(table.bob->waitForPrefix(g + "15,7,0,1,|," + a));
  table.bob->send(g + "601," + b + ",1");
  ASSERT_TRUE(table.alice->waitForPrefix(g + "91,"));
  table.alice->send(g + "40,0");
  ASSERT_TRUE(table.bob->waitForPrefix(g + "91,"));
  for (TablePlayer* player : {&alice, &bob}) {
    ASSERT_TRUE(player->step()) << "the draw ended the game";
    player->playOn();
  }
  ASSERT_TRUE(playHands(2));
  // The sheet of the hand that ended: rows of four numbers (red's hand score and total, blue's), where a
  // hand of passes scores nothing; before it there are only such hands of the new game.
  const std::vector<std::string>& got = table.alice->received();
  const auto sheet =
      std::find_if(got.rbegin(), got.rend(), [&](const std::string& m) { return m.starts_with(g + "12,"); });
  ASSERT_NE(sheet, got.rend());
  const game::Fields fields = game::splitFields(sheet->substr(g.size()));
  const std::size_t rows = std::stoul(fields.at(1));
  ASSERT_EQ(fields.size(), 2 + 4 * rows) << *sheet;
  for (std::size_t row = 0; row + 1 < rows; ++row) {
    EXPECT_EQ(fields[2 + 4 * row], "0") << *sheet;
    EXPECT_EQ(fields[4 + 4 * row], "0") << *sheet;
  }
  const std::size_t last = 2 + 4 * (rows - 1);
  EXPECT_EQ(fields[last], fields[last + 1]) << "red's total is its first scored hand: " << *sheet;
  EXPECT_EQ(fields[last + 2], fields[last + 3]) << "blue's total is its first scored hand: " << *sheet;
}

TEST_F(GameTables, TheComputerPlaysOnForAMemberWhoQuitsDropsOrIsSentAway) {
  enum class Goes { Quits, Drops, IsSentAway };
  for (const Goes goes : {Goes::Quits, Goes::Drops, Goes::IsSentAway}) {
    SCOPED_TRACE(static_cast<int>(goes));
    DealtTable table = dealtTable();
    const std::string g = std::to_string(table.gameId) + ",";
    const std::string b = std::to_string(memberId("bob"));
    if (goes == Goes::Quits) table.bob->send(g + "71," + std::to_string(table.gameId) + "," + b);
    if (goes == Goes::Drops) table.bob->drop();
    if (goes == Goes::IsSentAway) {
      table.alice->send(g + "66,1");
      EXPECT_TRUE(table.bob->waitForPrefix(g + "67," + b));
    }
    EXPECT_TRUE(table.alice->waitForPrefix(g + "6," + std::to_string(memberId("alice")) + ",404,404,404"));
    EXPECT_TRUE(table.alice->waitForPrefix(g + "63,1"));
    TablePlayer alice(*table.alice, table.gameId, 0, memberId("alice"));
    const auto handEnded = [&] {
      return std::any_of(
          table.alice->received().begin(), table.alice->received().end(), [&](const std::string& message) {
            return message == g + "97" || message == g + "93" || message.starts_with(g + "91,");
          });
    };
    EXPECT_TRUE(playUntil({&alice}, handEnded));
  }
}

TEST_F(GameTables, TheTablePlaysTheTurnOfAMemberWhoseAppNeverAsks) {
  constexpr int kShortestTurnTime = 5;
  DealtTable table = dealtTable(kShortestTurnTime);
  TablePlayer alice(*table.alice, table.gameId, 0, memberId("alice"));
  const std::string g = std::to_string(table.gameId) + ",";
  const auto bobsTurnPlayed = [&] {
    return std::any_of(
        table.alice->received().begin(), table.alice->received().end(), [&](const std::string& m) {
          return m.starts_with(g + "43,1,") || m.starts_with(g + "42,1,") || m.starts_with(g + "41,1,");
        });
  };
  EXPECT_TRUE(playUntil({&alice}, bobsTurnPlayed));
}

TEST_F(GameTables, AServiceStartedAgainAfterDyingServesTheSameMembers) {
  DealtTable table = dealtTable();
  service_->kill();
  EXPECT_TRUE(table.alice->waitClosed());
  service_ = std::make_unique<ServiceProcess>(dataDir(), logFile());
  ASSERT_NE(service_->gamePort(), 0);
  auto alice = connect("alice");
  EXPECT_NE(createTable(*alice, "alice"), 0);
}

}  // namespace
}  // namespace dovrin::service::test
