// The WiFi room server: joins, seat offers, the host's and the devices' own messages, and what goes to
// everybody or to one device.
#include <gtest/gtest.h>

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "rules/cards/EUtilities.h"
#include "rules/room/ELocalRouter.h"

namespace dovrin {
namespace {

/// The lobby's side: every broadcast and unicast, in order.
class RecordingLobby : public engine::Object, public ELocalRouterDelegate {
 public:
  bool init() { return true; }
  void onRouterError() override {}
  void onRouterConnected(ELocalRouter*) override {}
  void onRouterData(ELocalRouter*, const std::string& text) override { sent.push_back("all: " + text); }
  void onUnicastRouterData(ELocalRouter*, const std::string& peer, const std::string& text) override {
    sent.push_back(peer + ": " + text);
  }
  // Emptying the list on each call lets a test compare only what its latest message caused.
  std::vector<std::string> Take() { return std::exchange(sent, {}); }
  std::vector<std::string> sent;
};

// Each test gets its own lobby and router, so member numbers start again at 5001. The host is 5000
// and the table is 12345, and the tests below rely on both.
class Room : public ::testing::Test {
 protected:
  /// The host's table client opens the room: its first message brings the table.
  void SetUp() override {
    EUtilities::Seed(4);
    Send("101,-1,5000,12345*");
  }
  // Returns the replies at once, which works because the router calls the lobby back before
  // sendData returns. A text that starts with a device's address comes from that device; one
  // without comes from the host.
  std::vector<std::string> Send(const std::string& text) {
    router->sendData(lobby.get(), text);
    return lobby->Take();
  }
  /// The seat offer that a join gets.
  std::string Join(const std::string& peer, const std::string& name) {
    const std::vector<std::string> sent = Send(peer + ",200," + name + ",1");
    // The first message tells everybody about the new member and the second is the offer. With
    // fewer messages the result is empty, so the caller's comparison fails instead of reading past
    // the end.
    return sent.size() > 1 ? sent[1] : "";
  }

  engine::Ref<RecordingLobby> lobby = engine::create<RecordingLobby>();
  engine::Ref<ELocalRouter> router = ELocalRouter::create();
};

// An offer reserves nothing: Ali, Ben and Cem are all offered seat 1, because only message 62
// takes a seat. Once Ali sits there, Dan is offered seat 2. With seats 1 to 3 taken and the host
// at 0, the offer becomes Seat-1, and the joiner is still let in.
TEST_F(Room, JoinersGetIdsRecordsAndTheFirstFreeSeat) {
  const std::vector<std::string> first = Send("/a#1,200,Ali,1");
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first[0], "all: 201,5001,Ali,1;");
  EXPECT_EQ(first[1], "/a#1: -10,553,12345,Seat1;");
  EXPECT_EQ(first[2], "/a#1: 200,5001,12345;");
  EXPECT_EQ(first[3], "/a#1: 201,5001,Ali,1;");
  EXPECT_NE(first[4].find(";81,5001;20,0;"), std::string::npos) << first[4];
  EXPECT_EQ(Join("/b#2", "Ben"), "/b#2: -10,553,12345,Seat1;") << "nobody sat down yet";
  EXPECT_EQ(Join("/c#3", "Cem"), "/c#3: -10,553,12345,Seat1;");

  Send("/a#1,62,5001,1*");
  EXPECT_EQ(router->getSeatMap().at(1), 5001);
  EXPECT_EQ(Join("/d#4", "Dan"), "/d#4: -10,553,12345,Seat2;");
  Send("/b#2,62,5002,2*");
  Send("/c#3,62,5003,3*");
  EXPECT_EQ(Join("/e#5", "Eva"), "/e#5: -10,553,12345,Seat-1;") << "a full room still takes a spectator";
}

TEST_F(Room, AnswersTheLobbysOwnMessages) {
  // An incoming message ends with "*", while the reply that goes out ends with ";".
  EXPECT_EQ(Send("-10,550,CreateGame,31*"),
            (std::vector<std::string>{"all: -10,550,CreateGameGranted,12345;"}));
  EXPECT_TRUE(Send("-10,553,12345,Seat1*").empty());
  EXPECT_TRUE(Send("102,hello").empty());
  EXPECT_TRUE(Send("64,-1*").empty());
  EXPECT_TRUE(Send("").empty());
  EXPECT_NO_THROW(Send("-10")) << "a lobby mark too short to hold a code";
  // A quit that names the host's number, 5000, goes out to everybody. With 5001, which no member
  // has here, nothing is sent.
  EXPECT_EQ(Send("71,12345,5000*"), (std::vector<std::string>{"all: 71,12345,5000;"}));
  EXPECT_TRUE(Send("71,12345,5001*").empty());

  EXPECT_TRUE(Send("101,-1,5001,12345*").empty()) << "the table goes out once";
}

// Stands outside the fixture, because SetUp already sends the opening message and drops its reply.
// The background must also be set before that message, as the table is sent just once.
TEST(RoomOpening, TheFirstTableMessageBringsTheTable) {
  auto lobby = engine::create<RecordingLobby>();
  auto router = ELocalRouter::create();
  router->setBackgroundId(4);
  router->sendData(lobby.get(), "101,-1,5000,12345*");
  const std::vector<std::string> table = lobby->Take();
  ASSERT_EQ(table.size(), 1u);
  // A search limited to position 0 makes this a test of how the text starts; the rest of the table
  // is left open.
  EXPECT_EQ(table[0].rfind("all: 1,0;2,0;3,0,0,31;", 0), 0u) << table[0];
  EXPECT_NE(table[0].find(";20,0;20,4;"), std::string::npos) << "the packet's 20,0, then the room's number";
}

TEST_F(Room, ReportsTheSeatsAndTheirReadiness) {
  // Message 6 gives the member number at each seat, with 0 for an empty one, and 16 gives a ready
  // flag for each seat. The host is ready from the start.
  EXPECT_EQ(router->getCurrentPlayerState(), "6,5000,0,0,0;16,1,0,0,0;");
  router->setBackgroundId(3);
  EXPECT_EQ(router->getBackgroundId(), 3);
}

TEST_F(Room, AComputerPlayerTakesOnlyAnEmptySeat) {
  EXPECT_EQ(Send("63,0*"), (std::vector<std::string>{"all: "}))
      << "the host's seat: the empty reply goes out";
  EXPECT_FALSE(router->getSeatMap().contains(1));
  const std::vector<std::string> seated = Send("63,1*");
  // The computer player has no member number of its own, so the seat holds a fixed mark, which
  // message 6 shows as 404.
  EXPECT_EQ(router->getSeatMap().at(1), ELocalRouter::kComputerSeat);
  // The seats show the computer player; its short echo gives way to the ready check's reply, empty here.
  EXPECT_EQ(seated, (std::vector<std::string>{"all: 6,5000,404,0,0;16,1,1,0,0;", "all: "}));
}

// The host counts as ready, so filling the third free seat completes the table and the deal
// follows in the same call. The first text shows the seats and the second carries the start.
TEST_F(Room, TheLastComputerPlayerStartsTheGame) {
  Send("63,1*");
  Send("63,2*");
  const std::vector<std::string> started = Send("63,3*");
  ASSERT_EQ(started.size(), 2u);
  EXPECT_NE(started[1].find(";99;"), std::string::npos) << started[1];
}

TEST_F(Room, DeclinesAndLetsDevicesGo) {
  // The argument is the whole join request, and the refusal goes to the address before its first
  // comma. A lone "/" holds no such address, so nobody is answered.
  router->rejectNewPlayer("/a#1,200,Ali,1");
  EXPECT_EQ(lobby->Take(), (std::vector<std::string>{"/a#1: 202,-1,-1"}));
  router->rejectNewPlayer("/");
  EXPECT_TRUE(lobby->Take().empty());

  std::vector<std::string> dropped;
  auto watcher = engine::create<RecordingLobby>();
  // The router asks for a device to be disconnected through a notification and not through the
  // lobby's delegate, so the test has to listen here. The callback writes to a local list, which
  // is why the observer is removed before the test ends.
  engine::NotificationCenter::getInstance().addObserver(
      watcher.get(), "navigation", [&](engine::Object* payload) {
        auto* request = dynamic_cast<engine::Dictionary*>(payload);
        ASSERT_NE(request, nullptr);
        dropped.push_back(request->getString("action") + " " + request->getString("message"));
      });
  Join("/a#1", "Ali");
  Join("/b#2", "Ben");
  Send("/a#1,62,5001,2*");
  // Leaving a seat sends two texts: the seats with Ali's place empty again, then the watchers, who
  // are now only Ben. Ben has no seat, so his leaving changes just the watcher list.
  const std::vector<std::string> left = Send("/a#1,71,12345,5001*");
  EXPECT_FALSE(router->getSeatMap().contains(2));
  EXPECT_FALSE(router->isMember("/a#1"));
  EXPECT_EQ(left, (std::vector<std::string>{"all: 6,5000,0,0,0;16,1,0,0,0;", "all: 10,1,5002"}));
  EXPECT_EQ(Send("/b#2,71*"), (std::vector<std::string>{"all: 10,0"}))
      << "a device without a seat only stops watching, also when it drops";
  EXPECT_TRUE(Send("/c#3,71,12345,5003*").empty()) << "a device never let in is not let go either";
  EXPECT_EQ(dropped, (std::vector<std::string>{"disconnectWifiClient /a#1", "disconnectWifiClient /b#2"}));
  engine::NotificationCenter::getInstance().removeAllObservers(watcher.get());
}

// Ali sits at seat 1, and Dan sits down and stands up again, so Ben, Cem and Dan are watching at
// the start. The rows run in order in one room, and each expected list builds on the departures
// before it. Message 10 gives the number of watchers, then their member numbers.
TEST_F(Room, WhoeverLeavesNoLongerWatches) {
  Join("/a#1", "Ali");
  Join("/b#2", "Ben");
  Join("/c#3", "Cem");
  Join("/d#4", "Dan");
  Send("/a#1,62,5001,1*");
  Send("/d#4,62,5004,2*");
  Send("/d#4,64,2*");
  const struct {
    const char* peer;
    const char* text;
    const char* watchers;
  } leaves[] = {
      {"/a#1", "71,12345,5001*", "all: 10,3,5002,5003,5004"},  // quits from a seat
      {"/b#2", "71*", "all: 10,2,5003,5004"},                  // drops while watching
      {"/d#4", "71,12345,5004*", "all: 10,1,5003"},            // quits after standing up
      {"/c#3", "71,12345*", "all: 10,0"},                      // quits without naming itself
  };
  for (const auto& leave : leaves) {
    const std::vector<std::string> sent = Send(std::string(leave.peer) + "," + leave.text);
    ASSERT_FALSE(sent.empty()) << leave.peer;
    // Only the last text is compared, since leaving a seat sends the seats first and leaving as a
    // watcher does not.
    EXPECT_EQ(sent.back(), leave.watchers) << leave.peer;
  }
}

TEST_F(Room, KnowsRepliesByTheirCodes) {
  Join("/a#1", "Ali");
  const std::vector<std::string> seated = Send("/a#1,62,5001,2*");
  EXPECT_EQ(router->getSeatMap().at(2), 5001);
  // The kind of a message is its first field, so a 62 inside the chat text must not be taken for a
  // request to sit down.
  EXPECT_EQ(Send("/a#1,69,Ali,62 is my lucky number*"),
            (std::vector<std::string>{"all: 69,Ali,62 is my lucky number"}))
      << "a chat line that holds 62 is a chat line";
  EXPECT_EQ(Send("/a#1,68,2*"), (std::vector<std::string>{"all: 6,5000,0,5001,0;16,1,0,1,0;", "all: 68,2"}))
      << "readiness shows in the seats";
  // Standing up clears both the number and the ready flag at seat 2. Ali becomes a watcher again,
  // and that news shares a text with the echo of 64.
  EXPECT_EQ(Send("/a#1,64,2*"),
            (std::vector<std::string>{"all: 6,5000,0,0,0;16,1,0,0,0;", "all: 10,1,5001;64,2"}));
  EXPECT_FALSE(router->getSeatMap().contains(2)) << "standing up frees the seat";
}

// Outgoing texts use ";" between messages, so a name or chat line passed on with one inside would
// reach everybody as two messages. Such a text is dropped whole.
TEST_F(Room, DropsTextsThatSmuggleAMessage) {
  EXPECT_TRUE(Send("/a#1,200,Ali;99,1").empty());
  EXPECT_TRUE(Send("69,Ali,hi;99*").empty());
  EXPECT_TRUE(Send("63,1;63,2*").empty());
  // Not even the well-formed first half, 63,1, may take effect.
  EXPECT_FALSE(router->getSeatMap().contains(1));
}

}  // namespace
}  // namespace dovrin
