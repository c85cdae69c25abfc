// The offline rules engine as the table facade drives it: the opening batch and its answers to every kind of
// client message.
#include <gtest/gtest.h>

#include "rules/cards/EUtilities.h"
#include "rules/offline/EGameServer.h"
#include "tests/rules/support/TablePlayer.h"

namespace dovrin {
namespace {

using testing::ParseBatch;

constexpr const char* kWelcomeBeforeTheDeal =
    "1,0;2,0;3,0,0,31;5,-1,0,0;6,1,404,404,404;"
    "7,0,00,00,00,00,00,00,00,00,00,00,00,00,00;7,1,00,00,00,00,00,00,00,00,00,00,00,00,00;"
    "7,2,00,00,00,00,00,00,00,00,00,00,00,00,00;7,3,00,00,00,00,00,00,00,00,00,00,00,00,00;"
    "9,00,00,00,00;12,0,0,0,0,0;16,1,0,0,0;19,-1;20,0;";

std::string Send(EGameServer& server, const std::string& message) {
  std::string reply = "stale";
  server.SendMessageToExe(reply, message);
  return reply;
}

TEST(OfflineServer, OpensWithTheTableTheDealAndTheComputerBids) {
  for (long seed = 1; seed <= 20; ++seed) {
    EUtilities::Seed(seed);
    EGameServer server;
    const std::string opening = server.Start(31);
    ASSERT_EQ(opening.rfind(kWelcomeBeforeTheDeal, 0), 0u) << opening;
    const auto messages = ParseBatch(opening.substr(std::string(kWelcomeBeforeTheDeal).size()));
    ASSERT_GE(messages.size(), 5u);
    EXPECT_EQ(messages[0][0], "99");
    EXPECT_EQ(messages[1][0], "7");
    EXPECT_EQ(messages[1][1], "0") << "only the person's hand is shown";
    EXPECT_EQ(messages[2], (testing::Fields{"98", "1"}));
    EXPECT_EQ(messages[3][0], "96");
    EXPECT_EQ(messages[4][0], "95");
    for (size_t index = 5; index + 1 < messages.size(); ++index) EXPECT_EQ(messages[index][0], "43");
    const auto& last = messages.back();
    EXPECT_TRUE((last[0] == "21" && last[1] == "0") || last[0] == "22" || last[0] == "93")
        << "the batch runs to the person's first move: " << opening;
  }
}

TEST(OfflineServer, AnswersUnusableMessagesWithoutMoving) {
  EUtilities::Seed(3);
  EGameServer server;
  const std::string opening = server.Start(21);
  ASSERT_EQ(ParseBatch(opening).back()[0], "21") << "this seed asks the person to bid";
  const struct {
    const char* message;
    const char* reply;
  } cases[] = {
      {"43,0,8,1", "Error in Argument Count"},  // the online fast flag
      {"41,0,AS,1", "Error in Argument Count"},
      {"68,0", "Error in Argument Count"},
      {"69,Ali,hello", "Error in Argument Count"},
      {"", "Error in Argument Count"},
      {",,", "Error in Argument Count"},
      {"40", "Error in Argument Count"},
      {"46,0,9", "Error in Argument Count"},
      {"43,1,8", ""},  // a computer seat
      {"43,9,8", ""},
      {"40,0", ""},  // no deal during the bidding
      {"41,0,AS", ""},
      {"45,0", ""},
      {"43,0,6", "94"},
      {"43,0,14", "94"},
  };
  for (const auto& c : cases) EXPECT_EQ(Send(server, c.message), c.reply) << c.message;
  const std::string bid = Send(server, "43,0,-1");
  EXPECT_EQ(bid.rfind("43,0,-1", 0), 0u) << bid;
}

TEST(OfflineServer, ATimedOutTurnIsAnsweredWithTheMoveToMake) {
  EUtilities::Seed(3);
  EGameServer server;
  server.Start(21);
  const std::string reply = Send(server, "46,0,2");
  EXPECT_EQ(reply.rfind("47,0,2,1", 0), 0u) << reply;
}

TEST(OfflineServer, ClaimsEndTheHandWithTheBonus) {
  // Seeded games in which the person claims half the time it is offered: the claims must end their hands by
  // the rules (the table client's account checks the tricks, the scores and the bonus of a final claim).
  int claims = 0;
  for (unsigned seed = 100; seed < 130; ++seed) {
    EUtilities::Seed(seed);
    EGameServer server;
    testing::TablePlayer player([&server](const std::string& message) { return Send(server, message); }, {0},
                                seed, false);
    player.Read(server.Start(31));
    player.PlayUntilGameOver(200);
    ASSERT_TRUE(player.gameOver());
    claims += player.claims();
  }
  EXPECT_GT(claims, 0) << "some hand was claimed";
}

}  // namespace
}  // namespace dovrin
