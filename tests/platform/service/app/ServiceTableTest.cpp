// The app's own online table against the real game service: the lobby connects to dovrin-service, creates
// a table and sits at it; another member arrives by instant play, the app's player fills the rest with the
// computer player, and when the app's turn runs out it plays the move the service names, as its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/service/GameLocations.h"
#include "platform/service/MemberStore.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMGameEngine.h"
#include "table/hand/KRMCardHolder.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/platform/service/GameTableFixture.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::service::test {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr int kScore = 31, kTurnTime = 5, kGameType = 1;
/// The third place of the create-game wizard: the table names it by that index plus one.
constexpr int kLocationIndex = 2;
constexpr int kCardsInHand = 13;
constexpr float kPatience = 60;

/// The app's lobby in online mode, connected to the real service as a member of its store.
class ServiceTable : public dovrin::test::TableBase {
 public:
  ServiceTable(int port, std::int64_t memberId, const std::string& name) : TableBase("", nullptr) {
    lobby_->setupOnlineMode();
    lobby_->initWithHost(kHost, port, static_cast<int>(memberId), name, viewPort_.get(), false, 1, 0);
  }
};

class AppAtServiceTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    MemberStore store(folder_.path() + "/data");
    for (const char* name : {"alice", "bob"}) {
      const Registration made =
          store.registerMember({std::string(name) + "@example.org", name, 1, "", "pw", ""});
      ASSERT_EQ(made.outcome, RegisterOutcome::Registered);
      ids_.push_back(made.memberId);
    }
    startingLeaves_ = leaves(ids_[0]);
  }

  std::int64_t leaves(std::int64_t id) const {
    MemberStore store(folder_.path() + "/data");
    const std::optional<Member> member = store.findById(id);
    return member ? member->grapeLeaves : -1;
  }

  /// The app's table, created by the app at seat 0, with bob at seat 1 by instant play and the computer
  /// player, added from the app, at 2 and 3; dealt.
  void sitDown() {
    service_ = std::make_unique<ServiceProcess>(folder_.path() + "/data", folder_.path() + "/service.log");
    ASSERT_NE(service_->gamePort(), 0);
    app_ = std::make_unique<ServiceTable>(service_->gamePort(), ids_[0], "alice");
    dovrin::test::NotificationLog navigation;
    app_->lobby().connect();
    ASSERT_TRUE(app_->waitFor([&] { return navigation.last(action::kLobbyReady) != nullptr; }, kPatience));
    app_->lobby().createGame(kScore, kTurnTime, "8062", "", kLocationIndex, kGameType);
    ASSERT_TRUE(app_->waitFor([&] { return app_->facade() != nullptr; }, kPatience));
    gameId_ = app_->lobby().getGameSettings().gameId;
    g_ = std::to_string(gameId_) + ",";
    ASSERT_TRUE(app_->waitFor([&] { return app_->state()->getSeatNumber() == 0; }, kPatience));

    const std::string b = std::to_string(ids_[1]);
    bob_ = std::make_unique<GameClient>(service_->gamePort());
    bob_->send("102," + b + ",bob,2026,12,29,21,0,0,7");
    bob_->send("-10,800," + b + ",1,-1,0,8062,1,0,1");
    ASSERT_TRUE(bob_->waitForPrefix("-10,553," + std::to_string(gameId_) + ",Seat1"));
    bob_->send(g_ + "101,-1," + b + "," + std::to_string(gameId_));
    ASSERT_TRUE(bob_->waitForPrefix(g_ + "81," + b));
    bob_->send(g_ + "62," + b + ",1");
    bob_->send(g_ + "68,1");
    ASSERT_TRUE(
        app_->waitFor([&] { return app_->state()->getPlayingUsersIdentifiers()[1] == b; }, kPatience));
    app_->gameEngine()->addOrvek(2);
    app_->gameEngine()->addOrvek(3);
    ASSERT_TRUE(app_->waitFor(
        [&] {
          bob_->poll();
          return bobGot([&](const std::string& message) { return message == g_ + "98,1"; });
        },
        kPatience));
  }

  bool bobGot(const std::function<bool(const std::string&)>& match) const {
    return std::any_of(bob_->received().begin(), bob_->received().end(), match);
  }

  TempFolder folder_;
  std::vector<std::int64_t> ids_;
  std::int64_t startingLeaves_ = 0;
  std::unique_ptr<ServiceProcess> service_;
  std::unique_ptr<ServiceTable> app_;
  std::unique_ptr<GameClient> bob_;
  int gameId_ = 0;
  std::string g_;
};

TEST_F(AppAtServiceTable, TheAppSitsDownGetsItsHandAndPlaysTheMoveOfATurnThatRanOut) {
  ASSERT_NO_FATAL_FAILURE(sitDown());
  TablePlayer bobPlays(*bob_, gameId_, 1, ids_[1]);
  const auto appMoved = [&] {
    bobPlays.step();
    return bobGot([&](const std::string& message) {
      return message.starts_with(g_ + "43,0,") || message.starts_with(g_ + "42,0,") ||
             message.starts_with(g_ + "41,0,");
    });
  };
  EXPECT_TRUE(app_->waitFor(appMoved, kPatience));
  const KRMCardHolder* hand = app_->scene()->getCardsHolder();
  ASSERT_NE(hand, nullptr);
  EXPECT_GE(static_cast<int>(hand->getCards().size()), kCardsInHand - 1);
  // The app paid the location's entry fee once all four were ready, before its first move.
  const GameLocation* location = findLocationByBackground(kLocationIndex + 1);
  ASSERT_NE(location, nullptr);
  EXPECT_EQ(leaves(ids_[0]), startingLeaves_ - location->entryFee);
}

TEST_F(AppAtServiceTable, TheAppAsksForADrawAndStartsTheNextGameWhenItPasses) {
  ASSERT_NO_FATAL_FAILURE(sitDown());
  ASSERT_TRUE(app_->waitFor([&] { return app_->gameEngine()->isGameStarted(); }, kPatience));
  app_->gameEngine()->requestDraw();
  ASSERT_TRUE(bob_->waitForPrefix(g_ + "15,7,0,1,|," + std::to_string(ids_[0])));
  bob_->send(g_ + "601," + std::to_string(ids_[1]) + ",1");
  // The app takes the result as the end of the game and, at seat 0, asks for the next one, whose first
  // hand is then dealt.
  const auto nextGame = [&] {
    bob_->poll();
    const auto& got = bob_->received();
    const auto result =
        std::find_if(got.begin(), got.end(), [&](const std::string& m) { return m.starts_with(g_ + "91,"); });
    return std::find(result, got.end(), g_ + "98,1") != got.end();
  };
  EXPECT_TRUE(app_->waitFor(nextGame, kPatience));
  // The app has shown the vote's result once its queue reaches it.
  EXPECT_TRUE(
      app_->waitFor([&] { return app_->gameEngine()->getVoteKind() == KRMGameEngine::kNoVote; }, kPatience));
}

}  // namespace
}  // namespace dovrin::service::test
