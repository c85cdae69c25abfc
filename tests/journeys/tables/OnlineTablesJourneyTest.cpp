// Online tables between members' apps, each a process of its own running the whole app against one
// dovrin-service on the loopback interface that the test starts, and played by real touches: one member
// creates a table, another arrives by instant play, the computer player fills the rest, and a turn left
// unplayed is played by the table; a vote for a draw passes; the service dies mid-game and the apps reconnect
// once it is back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/journeys/tables/ServiceOnPorts.h"
#include "tests/journeys/wifi/DeviceProcess.h"
#include "tests/support/TempFolder.h"

namespace dovrin::test {
namespace {

/// The free seat whose sit button the newcomer taps, as its own table numbers the seats.
constexpr int kJoinerSeat = 2;

/// The service of one test and the two members' apps pointed at it, each registered by touches.
class OnlineTable : public ::testing::Test {
 protected:
  void SetUp() override {
    service_ = std::make_unique<ServiceOnPorts>(folder_ / "data", folder_ / "service.log");
    ASSERT_TRUE(service_->running()) << "the service did not start";
    creator_ = member("Nadia", 21);
    joiner_ = member("Omar", 22);
    both("register nadia@example.com Nadia", "register omar@example.com Omar");
  }

  /// Both take their steps at once; the answers are awaited once the test has not failed.
  void both(const std::string& creatorStep, const std::string& joinerStep) {
    if (HasFailure()) return;
    creator_->send(creatorStep);
    joiner_->ask(joinerStep);
    creator_->answer();
  }

  std::unique_ptr<DeviceProcess> member(const std::string& name, long seed) const {
    return std::make_unique<DeviceProcess>(
        DeviceProcess::Options{.name = name, .port = service_->port(), .seed = seed});
  }

  /// The creator's table, the joiner at it by instant play and the computer player on the other seats,
  /// which starts the game.
  void seatEveryone() {
    creator_->ask("create");
    EXPECT_EQ(creator_->ask("seat"), "0");
    joiner_->ask("instant");
    EXPECT_EQ(joiner_->ask("seat"), "-1") << "a newcomer watches until it sits down";
    EXPECT_NE(joiner_->ask("sit " + std::to_string(kJoinerSeat)), "");
    // The table seats the computer player on the seats still free once the members are seated.
  }

  TempFolder folder_;
  std::unique_ptr<ServiceOnPorts> service_;
  std::unique_ptr<DeviceProcess> creator_;
  std::unique_ptr<DeviceProcess> joiner_;
};

TEST_F(OnlineTable, AMemberLeavesTurnsToTheTableThenBothFinishTheGameAndSeeTheirWinnings) {
  ASSERT_NO_FATAL_FAILURE(seatEveryone());
  creator_->ask("play");
  // The joiner lets its first turns run out: the table bids and plays for it, and the game goes on.
  joiner_->ask("await-tricks 2");
  EXPECT_EQ(joiner_->ask("played"), "0");
  joiner_->ask("play");
  ASSERT_FALSE(HasFailure());
  creator_->send("await-over");
  const std::string joinerSaw = joiner_->ask("await-over");
  const std::string creatorSaw = creator_->answer();
  const auto winner = [](const std::string& saw) { return saw.substr(0, saw.find(' ')); };
  EXPECT_EQ(winner(creatorSaw), winner(joinerSaw)) << "both tables name the same winner";
  for (const std::string& saw : {creatorSaw, joinerSaw}) {
    EXPECT_TRUE(saw.starts_with("red ") || saw.starts_with("blue ")) << saw;
    EXPECT_GT(saw.size(), winner(saw).size() + 1) << "the grape leaves won are shown: " << saw;
  }
  EXPECT_EQ(creator_->ask("record"), joiner_->ask("record")) << "both tables saw the same game";
}

/// After a hand, the creator asks for a draw; the joiner agrees, and so does the computer player: the game
/// ends with no winner's sheet and the next one begins at both tables.
TEST_F(OnlineTable, AVoteForADrawPassesAndTheNextGameBegins) {
  ASSERT_NO_FATAL_FAILURE(seatEveryone());
  creator_->ask("play");
  joiner_->ask("play");
  creator_->ask("await-hands 1");
  // Into the next hand, when every seat is ready again and the table takes a vote.
  creator_->ask("await-tricks 16");
  creator_->ask("pause");
  joiner_->ask("pause");
  creator_->send("ask-draw");
  const std::string question = joiner_->ask("vote yes");
  creator_->answer();
  EXPECT_FALSE(question.empty()) << "the joiner was asked";
  both("await-new-game", "await-new-game");
}

TEST_F(OnlineTable, TheServiceDiesMidGameAndBothReconnectOnceItIsBack) {
  ASSERT_NO_FATAL_FAILURE(seatEveryone());
  creator_->ask("play");
  joiner_->ask("play");
  creator_->ask("await-tricks 1");
  service_->kill();
  both("await-lost", "await-lost");
  ASSERT_TRUE(service_->start()) << "the service did not come back";
  // The members and their accounts outlive the service's restart: both sit at a table again.
  creator_->ask("pause");
  joiner_->ask("pause");
  both("reconnect", "reconnect");
  creator_->ask("create");
  joiner_->ask("instant");
}

}  // namespace
}  // namespace dovrin::test
