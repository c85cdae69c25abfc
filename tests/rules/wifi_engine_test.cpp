// The WiFi room's front: spectators, seats, readiness, and a game that stops when a seat is lost and goes on
// once four seats are ready again.
#include <gtest/gtest.h>

#include "tests/rules/support/Room.h"

namespace dovrin {
namespace {

using testing::Codes;
using testing::Holds;
using testing::Move;
using testing::Room;

// Matches the ids Room gives its people: seat 2 belongs to 5002, and seat 0 to the host, 5000.
std::string Id(int seat) { return std::to_string(5000 + seat); }

TEST(WifiRoom, ASpectatorGetsTheListItsEchoAndTheTable) {
  Room room(1, /*seatPeople=*/false);
  const std::string reply = room.Send("61,5001*");
  const std::vector<std::string> codes = Codes(reply);
  // The order is part of the check, with one message 7 for each of the four seats.
  EXPECT_EQ(codes, (std::vector<std::string>{"10", "61", "1", "2", "3", "5", "6", "7", "7", "7", "7", "9",
                                             "12", "16", "19", "20"}));
  // Sixteen characters reach just short of the end of the id in the echo, so only the list and the
  // start of message 61 are compared.
  EXPECT_EQ(reply.substr(0, 16), "10,1,5001;61,500");
  EXPECT_TRUE(Holds(reply, "6,5000,0,0,0"));
  EXPECT_TRUE(Holds(reply, "16,1,0,0,0"));
}

TEST(WifiRoom, SeatsChangeOnlyByTheRules) {
  Room room(2, /*seatPeople=*/false);
  // The steps share one room and each relies on the seats and spectators left by those before it,
  // so their order matters. An empty reply means the server must stay silent, while a null one
  // leaves the reply unchecked.
  const struct {
    const char* input;
    const char* reply;
  } steps[] = {
      {"63,0*", ""},                         // the host sits there
      {"62,5001,2*", ""},                    // not a spectator
      {"62,5001*", ""},                      // no seat given
      {"61,5001*", nullptr},                 // joins (reply checked elsewhere)
      {"62,5001,2*", "10,0;62,5001,2"},      // takes seat 2
      {"62,5001,1*", ""},                    // no longer a spectator
      {"68,2*", "68,2"},                     // ready
      {"64,2*", "10,1,5001;64,2"},           // stands up
      {"71,12345,5001*", "10,0"},            // leaves the room
      {"71,12345,5001*", ""},                // no longer there
      {"64,2*", ""},                         // nobody sits there
      {"68,2*", ""},                         // an empty seat cannot be ready
      {"63,1*", "63,1"},                     // a computer player, ready at once
      {"63,1*", ""},                         // already taken
      {"64,1*", ""},                         // a computer player does not stand up
      {"66,0*", ""},                         // only a computer player is removed
      {"66,1*", "66,1"},                     //
      {"66,1*", ""},                         //
      {"63,7*", ""},                         // no such seat
      {"68,x*", ""},                         //
      {"69,Ali,hello*", "69,Ali,hello"},     // chat is echoed
      {"69,Ali*", ""},                       //
      {"101,-1,5000,12345*", ""},            // not for the engine
      {"70,0*", "Error in Argument Count"},  //
      {"999,1*", ""},                        // unknown
      {"", ""},                              //
  };
  for (const auto& step : steps) {
    const std::string reply = room.Send(step.input);
    if (step.reply) {
      EXPECT_EQ(reply, step.reply) << step.input;
    }
  }
  // Seat 2 was left and the computer player of seat 1 removed, so the host is the only one still
  // ready.
  EXPECT_EQ(room.server.getHandler().getNumberOfReadyPlayers(), 1);
  EXPECT_EQ(room.server.getHandler().getState(), ELocalClientHandler::kWaitingForPlayers);
}

TEST(WifiRoom, TheFourthReadySeatDealsTheFirstHand) {
  Room room(3, /*seatPeople=*/false);
  // Computer players are ready as soon as they sit, so with the host three seats are ready and
  // only seat 2 is missing.
  EXPECT_EQ(room.Send("63,1*"), "63,1");
  EXPECT_EQ(room.Send("63,3*"), "63,3");
  room.Send("61,5002*");
  EXPECT_EQ(room.Send("62,5002,2*"), "10,0;62,5002,2");
  EXPECT_FALSE(Holds(room.Send("43,0,7*"), "43,0,7")) << "no game before four seats are ready";
  // This is the fourth ready seat, and its reply already carries the start of the game and of hand
  // 1.
  const std::string ready = room.Send("68,2*");
  EXPECT_TRUE(Holds(ready, "99"));
  EXPECT_TRUE(Holds(ready, "98,1"));
  EXPECT_EQ(room.server.getHandler().getState(), ELocalClientHandler::kPlaying);
}

TEST(WifiRoom, TwoMessagesInOneInputAreTwoMessages) {
  Room room(4);
  const int f = room.awaited;
  const std::string reply = room.Send("43," + std::to_string(f) + ",7*69,Ali,hi*");
  // The chat echo comes ahead of the bid although it was sent second. The batch ends with a
  // request because the next seat is a person too, and a person's move is not made by the server.
  EXPECT_EQ(Codes(reply), (std::vector<std::string>{"69", "43", "21"}));
}

TEST(WifiRoom, AFreedSeatOnTurnIsAskedAgainOnceFourAreReady) {
  Room room(5);
  const int awaited = room.awaited;
  // Standing up puts the person back on the spectator list, which is why message 62 can seat the
  // same id again below.
  EXPECT_EQ(room.Send(Move(64, awaited)), "10,1," + Id(awaited) + ";64," + std::to_string(awaited));
  EXPECT_EQ(room.Send(Move(43, awaited, "-1")), "") << "an empty seat does not move";
  room.Send("62," + Id(awaited) + "," + std::to_string(awaited) + "*");
  const std::string ready = room.Send(Move(68, awaited));
  // Nobody has bid yet, so the repeated request still carries the lowest bid of 7.
  EXPECT_TRUE(Holds(ready, "21," + std::to_string(awaited) + ",7")) << ready;
  EXPECT_TRUE(Holds(room.Send(Move(43, awaited, "-1")), "43," + std::to_string(awaited) + ",-1"));
}

TEST(WifiRoom, AComputerPlayerThatTakesTheSeatOnTurnMovesAtOnce) {
  Room room(6);
  const int awaited = room.awaited;
  room.Send(Move(64, awaited));
  const std::string seated = room.Send(Move(63, awaited));
  EXPECT_TRUE(Holds(seated, "63," + std::to_string(awaited)));
  // Which bid the computer player makes is left open, so the text is searched up to the comma
  // after the seat instead of using Holds, which needs the whole message.
  EXPECT_NE(seated.find("43," + std::to_string(awaited) + ","), std::string::npos) << seated;
}

TEST(WifiRoom, AComputerPlayerThatInheritsTheContractNamesItsOwnTrump) {
  Room room(7);
  const int declarer = room.awaited;
  // The seat bids 13 and is then left before naming trump, so the computer player takes over a
  // contract without a suit.
  room.Send(Move(43, declarer, "13"));
  room.Send(Move(64, declarer));
  const std::string seated = room.Send(Move(63, declarer));
  const auto messages = testing::ParseBatch(seated);
  const auto named =
      std::find_if(messages.begin(), messages.end(), [](const auto& m) { return m[0] == "42"; });
  // This must be fatal, as the lines below read through the iterator.
  ASSERT_NE(named, messages.end()) << seated;
  EXPECT_EQ((*named)[1], std::to_string(declarer));
  EXPECT_NE(testing::SuitOf((*named)[2]), -1) << "a real suit";
  // The contract message must repeat the suit named in message 42, which shows that both come from
  // the same choice.
  EXPECT_TRUE(Holds(seated, "5," + std::to_string(declarer) + ",13," + (*named)[2]));
}

TEST(WifiRoom, AMoveMadeWhileASeatIsEmptyIsPlayedOnceFourAreReady) {
  Room room(8);
  // Picks a seat that is neither on turn nor the host's: seat 2 when seat 1 is awaited, otherwise
  // seat 1.
  const int awaited = room.awaited, other = awaited == 1 ? 2 : 1;
  room.Send(Move(64, other));
  // The bid gets no reply now but is kept, and it must appear in the reply to the ready message
  // below.
  EXPECT_EQ(room.Send(Move(43, awaited, "7")), "") << "the table waits for players";
  EXPECT_EQ(room.server.getHandler().getState(), ELocalClientHandler::kWaitingForPlayers);
  room.Send("62," + Id(other) + "," + std::to_string(other) + "*");
  const std::string ready = room.Send(Move(68, other));
  EXPECT_TRUE(Holds(ready, "43," + std::to_string(awaited) + ",7")) << ready;
  EXPECT_EQ(room.server.getHandler().getState(), ELocalClientHandler::kPlaying);
}

}  // namespace
}  // namespace dovrin
