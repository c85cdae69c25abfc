// The app's own online table against the real game service: the lobby connects to dovrin-service, creates
// a table and sits at it; another member arrives by instant play, the app's player fills the rest with the
// computer player, and when the app's turn runs out it plays the move the service names, as its own.

#include <gtest/gtest.h>

#include <algorithm>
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

  TempFolder folder_;
  std::vector<std::int64_t> ids_;
  std::int64_t startingLeaves_ = 0;
};

TEST_F(AppAtServiceTable, TheAppSitsDownGetsItsHandAndPlaysTheMoveOfATurnThatRanOut) {
  GameServiceProcess service(folder_.path() + "/data", folder_.path() + "/service.log");
  ASSERT_NE(service.gamePort(), 0);
  ServiceTable app(service.gamePort(), ids_[0], "alice");
  dovrin::test::NotificationLog navigation;
  app.lobby().connect();
  ASSERT_TRUE(app.waitFor([&] { return navigation.last(action::kLobbyReady) != nullptr; }, kPatience));
  app.lobby().createGame(kScore, kTurnTime, "8062", "", kLocationIndex, kGameType);
  ASSERT_TRUE(app.waitFor([&] { return app.facade() != nullptr; }, kPatience));
  const int gameId = app.lobby().getGameSettings().gameId;
  ASSERT_TRUE(app.waitFor([&] { return app.state()->getSeatNumber() == 0; }, kPatience));

  GameClient bob(service.gamePort());
  bob.send("102," + std::to_string(ids_[1]) + ",bob,2026,12,29,21,0,0,7");
  bob.send("-10,800," + std::to_string(ids_[1]) + ",1,-1,0,8062,1,0,1");
  ASSERT_TRUE(bob.waitForPrefix("-10,553," + std::to_string(gameId) + ",Seat1"));
  const std::string g = std::to_string(gameId) + ",", b = std::to_string(ids_[1]);
  bob.send(g + "101,-1," + b + "," + std::to_string(gameId));
  ASSERT_TRUE(bob.waitForPrefix(g + "81," + b));
  bob.send(g + "62," + b + ",1");
  bob.send(g + "68,1");
  ASSERT_TRUE(app.waitFor([&] { return app.state()->getPlayingUsersIdentifiers()[1] == b; }, kPatience));

  app.gameEngine()->addOrvek(2);
  app.gameEngine()->addOrvek(3);
  TablePlayer bobPlays(bob, gameId, 1, ids_[1]);
  const auto appMoved = [&] {
    bobPlays.step();
    return std::any_of(bob.received().begin(), bob.received().end(), [&](const std::string& message) {
      return message.starts_with(g + "43,0,") || message.starts_with(g + "42,0,") ||
             message.starts_with(g + "41,0,");
    });
  };
  EXPECT_TRUE(app.waitFor(appMoved, kPatience));
  const KRMCardHolder* hand = app.scene()->getCardsHolder();
  ASSERT_NE(hand, nullptr);
  EXPECT_GE(static_cast<int>(hand->getCards().size()), kCardsInHand - 1);
  // The app paid the location's entry fee once all four were ready, before its first move.
  const GameLocation* location = findLocationByBackground(kLocationIndex + 1);
  ASSERT_NE(location, nullptr);
  EXPECT_EQ(leaves(ids_[0]), startingLeaves_ - location->entryFee);
}

}  // namespace
}  // namespace dovrin::service::test
