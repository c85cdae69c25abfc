// The member's three notification lists as the home screen's controller keeps them, against a loopback
// web service: what each reply posts, the chain of the three lists, the answers of the popup's rows, a
// reply that comes after a login, and requests that fail, which end the notifications' indicator too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Node.h"
#include "tests/screens/home/HomeFixture.h"

namespace dovrin::test {
namespace {

constexpr char kTwoEntries[] = R"([{"MemberId":"55"},{"MemberId":"56"}])";
constexpr char kTwoItems[] = R"({"Total":"40","Items":[{"Id":"1"},{"Id":"2"}]})";

class NotificationListsTest : public HomeTest {
 protected:
  std::size_t removals() const {
    std::size_t count = 0;
    for (const Request& request : requests())
      if (request.at("action") == action::kRemoveNotificationUpdateActivity) ++count;
    return count;
  }
};

TEST_F(NotificationListsTest, EachListReplyPostsItsCountAndEntriesAndAMissingListCountsNought) {
  struct Case {
    const char* name;
    void (KRMMainScreenController::*ask)();
    std::string path;
    std::string reply;
    std::string_view notification;
    const char* countKey;
    const char* dataKey;
    std::string count;
  };
  const Case cases[] = {
      {"friend requests", nullptr, kFriendRequestsPath, kTwoEntries, notification::kFriendInvitationUpdate,
       "invitationsCount", "friendRequestData", "2"},
      {"missed games", &KRMMainScreenController::getMissedGameNotifications, kMissedGamesPath, kTwoItems,
       notification::kMissedGameInvitationUpdate, "Total", "gameRequestData", "2"},
      {"accepted friends", &KRMMainScreenController::getAcceptedFriendNotifications, kAcceptedFriendsPath,
       kTwoItems, notification::kFriendAcceptNotifUpdate, "Total", "friendAcceptData", "2"},
      {"friend requests, none", nullptr, kFriendRequestsPath, R"({"Message":"none"})",
       notification::kFriendInvitationUpdate, "invitationsCount", "friendRequestData", "0"},
      {"missed games, none", &KRMMainScreenController::getMissedGameNotifications, kMissedGamesPath,
       R"({"Total":"3"})", notification::kMissedGameInvitationUpdate, "Total", "gameRequestData", "0"},
      {"accepted friends, empty", &KRMMainScreenController::getAcceptedFriendNotifications,
       kAcceptedFriendsPath, "[]", notification::kFriendAcceptNotifUpdate, "Total", "friendAcceptData", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    serve({{c.path, c.reply}});
    controller_->setMemId(kMember);
    const std::size_t before = posted(c.notification).size();
    if (c.ask)
      (controller_.get()->*c.ask)();
    else
      controller_->getFriendNotifications(kMember);
    ASSERT_TRUE(drainUntil([&] { return posted(c.notification).size() == before + 1; }));
    EXPECT_EQ(listPaths(), Paths{c.path});
    const engine::Ref<engine::Dictionary> update = posted(c.notification).back();
    EXPECT_EQ(update->getString(c.countKey), c.count);
    const engine::Ref<engine::Array> entries = update->getArray(c.dataKey);
    EXPECT_EQ(entries ? std::to_string(entries->size()) : "0", c.count);
    EXPECT_EQ(entries != nullptr, c.count != "0") << "no list, no data";
  }
  EXPECT_EQ(removals(), std::size(cases));
}

TEST_F(NotificationListsTest, TheSequentialFlagChainsTheThreeListsAndWithoutItOnlyOneIsAsked) {
  serve(
      {{kFriendRequestsPath, kTwoEntries}, {kMissedGamesPath, kTwoItems}, {kAcceptedFriendsPath, kTwoItems}});
  controller_->getFriendNotifications(kMember);
  ASSERT_TRUE(drainUntil([&] { return posted(notification::kFriendInvitationUpdate).size() == 1; }));
  ASSERT_TRUE(sendMarker());
  EXPECT_EQ(listPaths(), (Paths{kFriendRequestsPath, kMarkerPath}));

  controller_->setSequentialUpdate(true);
  controller_->getFriendNotifications(kMember);
  ASSERT_TRUE(drainUntil([&] { return posted(notification::kFriendAcceptNotifUpdate).size() == 1; }));
  EXPECT_EQ(listPaths(), (Paths{kFriendRequestsPath, kMarkerPath, kFriendRequestsPath, kMissedGamesPath,
                                kAcceptedFriendsPath}));
  EXPECT_EQ(posted(notification::kMissedGameInvitationUpdate).size(), 1u);
  EXPECT_EQ(removals(), 4u) << "one for each list reply";
}

TEST_F(NotificationListsTest, TheRowsAnswersGoOutAndAskForTheirListAgain) {
  const char kAcceptPath[] = "/v0.1/members/7001/friendrequests/55?Accept=true";
  const char kRefusePath[] = "/v0.1/members/7001/friendrequests/56?Accept=false";
  const char kMarkReadPath[] = "/v0.1/notifications/9";
  serve({{kAcceptPath, "{}"},
         {kRefusePath, "{}"},
         {kMarkReadPath, "{}"},
         {kFriendRequestsPath, "[]"},
         {kMissedGamesPath, "{}"},
         {kAcceptedFriendsPath, "{}"}});
  controller_->setMemId(kMember);
  const engine::Ref<engine::Node> row = engine::Node::create();
  struct Case {
    std::string_view notification;
    std::string result;
    engine::Ref<engine::Dictionary> data;
    std::string answerPath;
    std::string listPath;
    std::string_view rowAction;
    std::string_view listUpdate;
  };
  const Case cases[] = {
      {notification::kFriendInvitation, "accept", engine::Dictionary::create({{"MemberId", "55"}}),
       kAcceptPath, kFriendRequestsPath, action::kShowFriendInvitatiomAccept,
       notification::kFriendInvitationUpdate},
      {notification::kFriendInvitation, "reject", engine::Dictionary::create({{"MemberId", "56"}}),
       kRefusePath, kFriendRequestsPath, action::kShowFriendInvitatiomAccept,
       notification::kFriendInvitationUpdate},
      {notification::kGameMissedInvitation, "", engine::Dictionary::create({{"Id", "9"}}), kMarkReadPath,
       kMissedGamesPath, action::kMissedGameInvitationHide, notification::kMissedGameInvitationUpdate},
      {notification::kFriendRequestAcceptedInvitation, "", engine::Dictionary::create({{"Id", "9"}}),
       kMarkReadPath, kAcceptedFriendsPath, action::kAcceptedFriendInviteHide,
       notification::kFriendAcceptNotifUpdate},
  };
  Paths expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answerPath);
    const engine::Ref<engine::Dictionary> answer = engine::Dictionary::create({{"result", c.result}});
    answer->set("data", c.data);
    answer->set("object", row);
    const std::size_t before = posted(c.listUpdate).size();
    std::vector<engine::Ref<engine::Dictionary>> rowRequests;
    const engine::Ref<engine::Node> listener = engine::Node::create();
    engine::NotificationCenter::getInstance().addObserver(
        listener.get(), std::string(kNavigation), [&rowRequests](engine::Object* request) {
          rowRequests.emplace_back(dynamic_cast<engine::Dictionary*>(request));
        });
    engine::NotificationCenter::getInstance().post(c.notification, answer.get());
    engine::NotificationCenter::getInstance().removeObserver(listener.get(), kNavigation);
    ASSERT_EQ(rowRequests.size(), 1u);
    EXPECT_EQ(rowRequests.front()->get("object").get(), row.get()) << "the row goes to the root object";
    ASSERT_TRUE(drainUntil([&] { return posted(c.listUpdate).size() == before + 1; }));
    expected.insert(expected.end(), {c.answerPath, c.listPath});
    EXPECT_EQ(listPaths(), expected);
  }
}

TEST_F(NotificationListsTest, AReplyThatComesAfterALoginIsNotRead) {
  serve({{kFriendRequestsPath, kTwoEntries}}).hold(kFriendRequestsPath);
  controller_->setSequentialUpdate(true);
  controller_->getFriendNotifications(kMember);
  ASSERT_TRUE(service_->waitForRequests(1));
  controller_->getMessages();
  service_->release(kFriendRequestsPath);
  ASSERT_TRUE(drainUntil([&] { return !controller_->getLoader()->GetIsLoading(); }));
  ASSERT_TRUE(sendMarker());
  EXPECT_TRUE(posted(notification::kFriendInvitationUpdate).empty());
  EXPECT_EQ(listPaths(), (Paths{kFriendRequestsPath, kMarkerPath})) << "and the chain does not go on";
}

TEST_F(NotificationListsTest, AFailedRequestEndsTheIndicatorAndSetsTheFirstLoginFlagByItsList) {
  serve({});  // every list answers 404
  controller_->setSequentialUpdate(true);
  controller_->setMemId(kMember);
  struct Case {
    const char* name;
    void (KRMMainScreenController::*ask)();
    bool firstLoginBefore;
    bool firstLoginAfter;
  };
  const Case cases[] = {
      {"friend requests", nullptr, false, true},
      {"missed games", &KRMMainScreenController::getMissedGameNotifications, true, false},
      {"accepted friends", &KRMMainScreenController::getAcceptedFriendNotifications, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller_->setFirstTimeLogin(c.firstLoginBefore);
    const std::size_t before = removals();
    if (c.ask)
      (controller_.get()->*c.ask)();
    else
      controller_->getFriendNotifications(kMember);
    ASSERT_TRUE(drainUntil([&] { return removals() == before + 1; }));
    EXPECT_EQ(controller_->getFirstTimeLogin(), c.firstLoginAfter);
  }
  EXPECT_EQ(listPaths(), (Paths{kFriendRequestsPath, kMissedGamesPath, kAcceptedFriendsPath}))
      << "a failure ends the chain";
  EXPECT_TRUE(posted(notification::kFriendInvitationUpdate).empty());
}

TEST_F(NotificationListsTest, WithoutANetworkAListFailsAtOnceAndEndsTheIndicator) {
  serve({});
  setJavaProperty("dovrin.network", "off");
  controller_->getFriendNotifications(kMember);
  setJavaProperty("dovrin.network", "on");
  EXPECT_EQ(removals(), 1u);
  EXPECT_TRUE(controller_->getFirstTimeLogin());
  ASSERT_TRUE(sendMarker());
  EXPECT_EQ(listPaths(), Paths{kMarkerPath});
}

}  // namespace
}  // namespace dovrin::test
