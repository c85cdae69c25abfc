// The client's queue: splitting, the offline batches, the pacing that holds messages back counted in ticks,
// the door that drops what a message cannot carry, and a sweep of hostile messages that must leave the
// table working.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/scene/Director.h"
#include "tests/table/client/ClientTestSupport.h"

namespace dovrin::test {
namespace {

using Fields = KRMGameEngine::Fields;

TEST(ClientFields, SplittingKeepsEmptyFields) {
  const struct {
    const char* text;
    Fields fields;
  } kCases[] = {
      {"27,1,", {"27", "1", ""}},
      {"a,,b", {"a", "", "b"}},
      {"97", {"97"}},
      {"", {""}},
  };
  for (const auto& c : kCases) EXPECT_EQ(KRMGameEngine::splitFields(c.text), c.fields) << c.text;
}

using ClientPumpTest = TickedClientTable;

TEST_F(ClientPumpTest, OfflineRepliesQueueTheirNonEmptyPiecesInOrder) {
  engine().addMessageToQueue("first");
  engine().addOfflineQueueMessage("a;;b;");
  engine().addOfflineQueueMessage("");
  EXPECT_EQ(engine().getMessageQueue(), (std::vector<std::string>{"first", "a", "b"}));
}

TEST_F(ClientPumpTest, PacingHoldsTheMessagesBehindItForAFixedNumberOfTicks) {
  seatComputers();
  // The tick on which a message queued behind these is handled: the message's own tick, the sleep it
  // pushes (one tick for 402 and one per count), and the entries it pushes to the front.
  const struct {
    std::vector<std::string> messages;
    int markTick;
  } kCases[] = {
      {{"8,2"}, 1 + 41 + 1 + 1},       // sleep 40, then the trick winner
      {{"23,1"}, 1 + 41 + 1 + 1 + 1},  // sleep 40, clear the marks, show the suit picker
      {{"42,1,S"}, 1 + 21 + 1},        // sleep 20
      {{"27,1,AS,00"}, 1 + 21 + 1},    // sleep 20
      {{"43,0,9"}, 1 + 1 + 1},         // a person's bid shows on the next tick
      {{"41,0,AS"}, 1 + 1 + 1},        // so does a person's card
  };
  for (const auto& c : kCases) {
    engine().clearMessageQueue();
    facade().setGameTimer(-1);
    queue(c.messages);
    EXPECT_EQ(ticksUntilMark(), c.markTick) << c.messages.front();
  }
  // A sleep of N holds the queue for N + 1 ticks: 402, then 408 counting N down to 1.
  const struct {
    int sleep;
    int markTick;
  } kSleeps[] = {{3, 5}, {0, 3}, {1, 3}, {40, 42}};
  for (const auto& c : kSleeps) {
    engine().clearMessageQueue();
    facade().setGameTimer(-1);
    engine().addSleepFor(c.sleep);
    EXPECT_EQ(ticksUntilMark(), c.markTick) << c.sleep;
  }
}

TEST_F(ClientPumpTest, ComputerBidsShowSevenToTwentySixTicksAfterTheirMessage) {
  seatComputers();
  srand48(20261229);
  int earliest = 1000, latest = 0;
  for (int round = 0; round < 300; ++round) {
    engine().executeMessage({"407"});
    engine().addMessageToQueue("43,1,8");
    tick();  // the bid message itself
    int ticks = 0;
    while (engine().getBlueBid() != 8 && ticks < 100) {
      tick();
      ++ticks;
    }
    earliest = std::min(earliest, ticks);
    latest = std::max(latest, ticks);
    ASSERT_TRUE(drain());
  }
  EXPECT_EQ(earliest, 7);
  EXPECT_EQ(latest, 26);
}

TEST_F(ClientPumpTest, BidsTrackEachSidesHighestAndTheTrumpRequestClearsTheOtherSide) {
  queue({"43,1,8", "43,3,10", "43,2,-1", "43,0,7"});
  ASSERT_TRUE(drain());
  EXPECT_EQ(engine().getBlueBid(), 10);
  EXPECT_EQ(engine().getRedBid(), 7);
  queue({"23,1"});
  ASSERT_TRUE(drain());
  EXPECT_EQ(engine().getRedBid(), 0);
  EXPECT_EQ(engine().getBlueBid(), 10);
}

TEST_F(ClientPumpTest, TheDoorDropsMessagesThatCannotCarryWhatTheyName) {
  queue({"43,0,9"});
  ASSERT_TRUE(drain());
  const auto scoresBefore = state().getScores();
  const std::size_t rosterBefore = state().getUsersList()->getUsers()->size();
  const std::vector<std::string> kDropped = {
      "43,4,12",           // a seat past the last
      "43,-1,12",          // a seat before the first
      "43,0",              // no bid
      "12,2,1,2,3,4",      // two rows counted, one given
      "12,-1",             // a negative count
      "10,3,88,89",        // three spectators counted, two given
      "10,99999999999,1",  // a count no message can hold
      "5,4,9,S",           // a contract owner past the last seat
      "7,5,AS",            // a hand for no seat
      "62,555,7",          // a seat taken past the last
  };
  for (const std::string& text : kDropped) {
    engine().executeMessage(KRMGameEngine::splitFields(text));
    EXPECT_TRUE(drain()) << text;
  }
  EXPECT_EQ(engine().getRedBid(), 9);
  EXPECT_EQ(state().getScores(), scoresBefore);
  EXPECT_EQ(state().getUsersList()->getUsers()->size(), rosterBefore);
  queue({"12,1,4,4,0,0", "10,1,88"});
  ASSERT_TRUE(drain());
  EXPECT_EQ(state().getScores().size(), 1u);
  EXPECT_EQ(state().getUsersList()->getUsers()->size(), rosterBefore + 1);
}

/// Every code the client knows and some it does not, with every count of fields, each of odd content, as
/// a server could send them.
TEST_F(ClientPumpTest, NoMessageBreaksTheTable) {
  const int kCodes[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,     10,    11,    12,  15,  16,
                        17,  19,  20,  21,  22,  23,  24,  26,  27,    28,    41,    42,  43,  47,
                        61,  62,  63,  64,  66,  67,  68,  69,  71,    72,    77,    81,  87,  90,
                        91,  92,  93,  94,  95,  96,  97,  98,  99,    103,   105,   107, 110, 117,
                        200, 201, 202, 402, 407, 408, 409, 410, 10001, 10002, 10003, -1,  0,   65536};
  const char* kFillers[] = {"",   "-1",  "0", "3",           "13",        "4", "x", "99999999999",
                            "AS", "%7B", "|", "-2147483648", "2147483647"};
  const int kFieldCounts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 40};
  for (const int code : kCodes) {
    for (const int count : kFieldCounts) {
      for (const char* filler : kFillers) {
        std::string text = std::to_string(code);
        for (int i = 0; i < count; ++i) text += std::string(",") + filler;
        engine().addMessageToQueue(text);
        ASSERT_TRUE(drain(2000)) << text;
      }
    }
  }
  facade().setGameTimer(-1);
  EXPECT_EQ(ticksUntilMark(), 1);
}

TEST(ClientPump, TheOpeningBatchReachesTheClientOneMessagePerTickFromTheNextTick) {
  OfflineTable table;
  KRMGameEngine& client = *table.gameEngine();
  const std::size_t opening = client.getMessageQueue().size();
  ASSERT_GT(opening, 5u);
  EXPECT_EQ(client.getMessageQueue().front(), "1,0");
  // The welcome packet opens the batch, with no pacing in its first five messages.
  const double start = engine::Director::getInstance().getTotalTime();
  table.app().stepUntil([&] { return engine::Director::getInstance().getTotalTime() - start > 0.11; });
  EXPECT_EQ(client.getMessageQueue().size(), opening - 5);
}

TEST_F(ClientPumpTest, PacingCodesFromOutsideAreNeverQueued) {
  engine().addMessageToQueue("402,2000000000");
  engine().addOfflineQueueMessage("408,5;10003,1,AS;2,4");
  EXPECT_EQ(engine().getMessageQueue(), std::vector<std::string>{"2,4"});
}

}  // namespace
}  // namespace dovrin::test
