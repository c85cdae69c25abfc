// What the game service does with texts the app never sends: a member acting for another seat or another
// member, a table it is not at, messages smuggled into a field, a connection that never said who it is, a
// frame beyond the largest. Each changes nothing and the service goes on serving. Also the relays between
// members, which reach only the member named, in the sender's own name.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/service/game/FrameReader.h"
#include "tests/platform/service/GameTableFixture.h"

namespace dovrin::service::test {
namespace {

/// Sends a chat line and waits for its echo: the messages each client got meanwhile, the echo last.
std::vector<std::string> newSince(GameClient& client, std::size_t before, const std::string& echo) {
  EXPECT_TRUE(client.waitForPrefix(echo)) << echo;
  return {client.received().begin() + static_cast<std::ptrdiff_t>(before), client.received().end()};
}

TEST_F(GameTables, HostileLinesFromASeatedMemberChangeNothing) {
  DealtTable table = dealtTable();
  const std::string g = std::to_string(table.gameId) + ",";
  const std::string gameId = std::to_string(table.gameId);
  const std::string a = std::to_string(memberId("alice")), b = std::to_string(memberId("bob"));
  const std::int64_t aliceLeaves = grapeLeaves("alice");
  const std::vector<std::string> hostile = {
      g + "43,0,7",                                               // a bid for another seat
      g + "46,0,2",                                               // the legal move of another seat
      g + "41,0,AS,0",                                            // a card for another seat
      g + "62," + a + ",2",                                       // another member takes a seat
      g + "64,0",                                                 // another member stands up
      g + "63,2",                                                 // only the owner adds the computer player
      g + "66,2",                                                 // or removes it
      g + "40,0",                                                 // only seat 0 asks for the next hand
      g + "109," + a + "," + gameId + ",3,0",                     // another member's entry fee
      g + "601," + a,                                             // a vote in another member's name
      g + "71," + gameId + "," + a,                               // another member quits
      g + "69,bob,hi;" + g + "7,0,AS",                            // a message smuggled into a chat line
      "9999,43,1,7",                                              // a table it is not at
      "-10,504," + a + ",-1,7," + gameId + "," + a + ",alice,x",  // an invitation in another's name
      "-10,802," + a + ",1,31,0,8062,1,0,1",                      // a table for another member
      "garbage",
      ",,,",
      g,
      g + "99999999999999999999",
  };
  const std::size_t aliceBefore = table.alice->received().size(), bobBefore = table.bob->received().size();
  for (const std::string& line : hostile) table.bob->send(line);
  table.bob->send(g + "69,bob,probe");
  const std::string echo = g + "69,bob,probe";
  EXPECT_EQ(newSince(*table.alice, aliceBefore, echo), std::vector<std::string>{echo});
  EXPECT_EQ(newSince(*table.bob, bobBefore, echo), std::vector<std::string>{echo});
  EXPECT_EQ(grapeLeaves("alice"), aliceLeaves);
}

TEST_F(GameTables, AConnectionIsHeardOnlyOnceItNamesAMemberOfTheStore) {
  auto carol = std::make_unique<GameClient>(service_->gamePort());
  const std::string c = std::to_string(memberId("carol"));
  for (const std::string& line :
       {std::string("1001,101,-1,") + c + ",1001", "-10,802," + c + ",1,31,0,8062,1,0,1",
        std::string("102,77,nobody,2026,1,1,0,0,0,7"), std::string("-10,802,77,1,31,0,8062,1,0,1"),
        std::string("102,-5,nobody"), std::string("102")}) {
    carol->send(line);
  }
  carol->send("102," + c + ",carol,2026,1,1,0,0,0,7");
  carol->send("-10,802," + c + ",1,31,0,8062,1,0,1");
  ASSERT_TRUE(carol->waitForPrefix("-10,550,CreateGameGranted,"));
  EXPECT_EQ(carol->received().size(), 1u) << carol->received().front();
}

TEST_F(GameTables, AFrameBeyondTheLargestEndsOnlyItsConnection) {
  auto alice = connect("alice");
  auto greedy = connect("bob");
  const std::size_t tooLong = game::FrameReader::kLargestFrame + 1;
  std::string header;
  for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(tooLong >> shift);
  greedy->sendBytes(header);
  EXPECT_TRUE(greedy->waitClosed());
  EXPECT_NE(createTable(*alice, "alice"), 0);
}

TEST_F(GameTables, ConnectionsBeyondTheMostAreRefusedUntilOthersGo) {
  constexpr std::size_t kMostConnections = 256;
  std::vector<std::unique_ptr<GameClient>> crowd;
  for (std::size_t count = 0; count < kMostConnections; ++count)
    crowd.push_back(std::make_unique<GameClient>(service_->gamePort()));
  GameClient oneTooMany(service_->gamePort());
  EXPECT_TRUE(oneTooMany.waitClosed());
  crowd.clear();
  // The crowd's ends reach the service in their own time: a newcomer is served once they have.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool served = false;
  while (!served && std::chrono::steady_clock::now() < deadline) {
    GameClient alice(service_->gamePort());
    alice.send("102," + std::to_string(memberId("alice")) + ",alice,2026,1,1,0,0,0,7");
    alice.send("-10,551,0,-1,1,0");
    served = alice.waitForPrefix("-10,551,-1,-1", 5).has_value();
  }
  EXPECT_TRUE(served);
}

TEST_F(GameTables, RelaysReachTheNamedMemberInTheSendersName) {
  DealtTable table = dealtTable();
  auto carol = connect("carol");
  const std::string gameId = std::to_string(table.gameId);
  const std::string a = std::to_string(memberId("alice")), b = std::to_string(memberId("bob")),
                    c = std::to_string(memberId("carol"));
  struct Case {
    GameClient* sender;
    std::string text;
    GameClient* recipient;
    std::string expected;
  };
  const Case cases[] = {
      // A gesture goes to the members at the sender's table that it names, the sender too, never to one
      // elsewhere: had carol had it, it would have come before the invitation below.
      {table.alice.get(), "-10,503,3," + a + "," + b + "," + c + ", 0,payload", table.bob.get(),
       "-10,504," + b + "," + a + ",-1,0,payload"},
      {nullptr, "", table.alice.get(), "-10,504," + a + "," + a + ",-1,0,payload"},
      // An invitation and its answer, as they were sent.
      {table.alice.get(), "-10,504," + c + ",-1,7," + gameId + "," + a + ",alice,data", carol.get(),
       "-10,504," + c + ",-1,7," + gameId + "," + a + ",alice,data"},
      {carol.get(), "-10,504," + a + ",-1,11," + gameId + "," + c + ",carol,1", table.alice.get(),
       "-10,504," + a + ",-1,11," + gameId + "," + c + ",carol,1"},
  };
  for (const Case& relay : cases) {
    SCOPED_TRACE(relay.text);
    if (relay.sender) relay.sender->send(relay.text);
    const std::optional<std::string> got = relay.recipient->waitForPrefix("-10,504,");
    EXPECT_EQ(got.value_or("none"), relay.expected);
  }
}

}  // namespace
}  // namespace dovrin::service::test
