// The table client in a WiFi room. As a device that joined, against a scripted room on loopback: the ids the
// room assigns, its player records, no turn timers and no fast-play field, and the host closing the room. As
// the host, against its own room server: the host's record for later joiners and seat 0's hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMPlayerOptions.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

class ClientWifiTest : public ::testing::Test {
 protected:
  ClientWifiTest() : table_({.memberName = "Joiner", .wifiClient = true}) { facade_ = table_.grant(); }

  void SetUp() override { ASSERT_NE(facade_, nullptr) << "the room granted no table"; }

  KRMGameEngine& engine() { return *table_.gameEngine(); }

  void say(const std::vector<std::string>& messages) {
    std::string batch;
    for (const std::string& message : messages) batch += message + ";";
    ASSERT_TRUE(table_.send(batch));
  }
  void sayAndWait(std::vector<std::string> messages) {
    const int mark = ++marks_;
    messages.push_back("2," + std::to_string(mark));
    say(messages);
    ASSERT_TRUE(table_.waitFor([&] { return table_.gameEngine() && engine().getHandNumber() == mark; }));
  }
  std::string next() { return table_.next().value_or("(nothing)"); }

  OnlineTable table_;
  KRMDovrinFacade* facade_ = nullptr;
  int marks_ = 1000;
};

TEST_F(ClientWifiTest, TheRoomsIdsRecordsAndMovesTravelWithoutTimersOrFastPlay) {
  EXPECT_EQ(next(), "101,-1,77,12345");
  say({"81,7777"});
  EXPECT_EQ(next(), "101,7777,5001,12345,-1,31,false,,0,20,1,1");
  EXPECT_EQ(next(), "62,7777,1");
  sayAndWait({"201,5000,Host,1", "6,5000,5001,0,0", "19,15", "21,1,7"});
  EXPECT_EQ(engine().getOwnSeat(), 1);
  EXPECT_EQ(table_.state()->getPlayingUserNameAt(0), "Host");
  EXPECT_EQ(engine().getTimerKind(), -1);
  for (int seat = 0; seat < KRMDataLocator::kSeats; ++seat) {
    EXPECT_FALSE(table_.scene()->getSeatOptions(seat)->isTimerRunning()) << seat;
  }
  engine().sendBet(8);
  EXPECT_EQ(next(), "43,1,8");
  engine().sitAt(2);
  EXPECT_EQ(next(), "62,5001,2");
}

TEST_F(ClientWifiTest, TheHostClosingTheRoomEndsTheTable) {
  NotificationLog log;
  sayAndWait({"71,12345,5001"});
  EXPECT_EQ(log.last(action::kWifiHostQuitGame), nullptr);
  say({"71,12345,5000"});
  ASSERT_TRUE(table_.waitFor([&] { return log.last(action::kWifiHostQuitGame) != nullptr; }));
  EXPECT_NE(log.last(action::kQuitGame), nullptr);
}

TEST(ClientWifiHostTest, TheHostIntroducesItselfAndPlaysFromSeatZero) {
  WifiHostTable table;
  ASSERT_NE(table.grant(), nullptr);
  const auto hostRecord = [&] { return table.state()->getUsersList()->userByIdent("5000"); };
  ASSERT_TRUE(
      table.waitFor([&] { return hostRecord() != nullptr && table.gameEngine()->getPlaySeat() == 0; }));
  EXPECT_EQ(hostRecord()->getDisplayName(), "Host");
  EXPECT_TRUE(hostRecord()->isLocal());
}

}  // namespace
}  // namespace dovrin::test
