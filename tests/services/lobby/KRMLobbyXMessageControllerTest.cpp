// The invitation store: what it keeps, what it counts and what it posts.
#include <gtest/gtest.h>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "rules/protocol/Escaping.h"
#include "services/lobby/KRMLobbyXMessageController.h"

namespace dovrin {
namespace {

/// Records the invitation counts and the navigation steps that the store posts.
class Posts : public engine::Object {
 public:
  bool init() {
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, std::string(notification::kInvitationsUpdate), [this](engine::Object* payload) {
      counts.push_back(dynamic_cast<engine::Dictionary*>(payload)->getString("invitationsCount"));
    });
    centre.addObserver(this, std::string(kNavigation), [this](engine::Object* payload) {
      auto* request = dynamic_cast<engine::Dictionary*>(payload);
      steps.push_back(request->getString("action") + " " + request->getString("displayName"));
    });
    return true;
  }
  ~Posts() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }
  std::vector<std::string> counts, steps;
};

class InvitationStore : public ::testing::Test {
 protected:
  engine::Ref<Posts> posts = engine::create<Posts>();
  engine::Ref<KRMLobbyXMessageController> store = KRMLobbyXMessageController::create(42);
};

TEST_F(InvitationStore, KeepsEachRelayedInvitationOnce) {
  const std::string json = encode(R"({"game":"9001, tonight"})");
  store->parseMessage({"502", "x", "7", "9001", "77", "Ali", json});
  store->parseMessage({"502", "x", "7", "9002", "77", "Ali", json});
  store->parseMessage({"7", "9002", "77", "Ali", json});  // the same again, under another lobby code
  EXPECT_EQ(store->getInvitationsCount(), 2);
  EXPECT_EQ(posts->counts, (std::vector<std::string>{"1", "2"}));
  const auto entry = store->getInvitations().getDictionary("77")->getDictionary("9001");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->getString("state"), "pending");
  EXPECT_EQ(entry->getString("memberName"), "Ali");
  EXPECT_EQ(entry->getString("gameData"), R"({"game":"9001, tonight"})");

  store->invitationAccepted(77, 9001);
  store->invitationRefused(5, 1);  // nobody: still counted out
  EXPECT_EQ(store->getInvitationsCount(), 1);
  EXPECT_EQ(posts->counts.back(), "1");
}

TEST_F(InvitationStore, TakesOnlyWhatIsAddressedToThePlayer) {
  store->parseMessage({"504", "43", "x", "7", "9001", "77", "Ali", "e"});
  store->parseMessage({"1004", "7", "9001", "77", "Ali", "e"});
  store->parseMessage({"502", "x", "7", "9001"});  // too few fields
  EXPECT_EQ(store->getInvitationsCount(), 0);
  store->parseMessage({"504", "42", "x", "7", "9001", "77", "Ali", "e"});
  EXPECT_EQ(store->getInvitationsCount(), 1);
}

TEST_F(InvitationStore, KeepsPushInvitationsWithoutGameData) {
  const engine::Ref<engine::Array> push = engine::Array::create();
  push->add("8");
  push->add(engine::Dictionary::create({{"displayName", "Huda"}, {"memberId", "88"}, {"gameId", "7001"}}));
  store->parseCoreMessage("", *push);
  const auto entry = store->getInvitations().getDictionary("88")->getDictionary("7001");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->getString("memberName"), "Huda");
  EXPECT_FALSE(entry->has("gameData"));
}

TEST_F(InvitationStore, TurnsAnswersIntoSteps) {
  store->parseMessage({"11", "9001", "77", "Ali", "1"});
  store->parseMessage({"11", "9001", "77", "Ali", "0"});
  store->parseMessage({"11", "9001", "77", "Ali", "2"});
  store->parseMessage({"11", "9001", "77", "Ali", "5"});
  store->parseMessage({"7", "9003", "77", "Ali", "e"});
  store->parseMessage({"11", "9001", "77", "Ali", "2"});  // an invitation from 77 is kept: nothing
  EXPECT_EQ(posts->steps, (std::vector<std::string>{"acceptedGameInvite Ali", "rejectedGameInvite Ali",
                                                    "ignoredGameInvite Ali"}));
}

}  // namespace
}  // namespace dovrin
