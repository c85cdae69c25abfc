// The online main menu's controller against a loopback stand-in of the web service whose replies each test
// writes: where each request goes, what each reply, a refusal and a garbled reply come to in the running
// app, replies read as the requests they answer, one friend request at a time, and the local menu, which
// asks for nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "rules/protocol/Escaping.h"
#include "services/model/KRMModel.h"
#include "services/rest/JsonReader.h"
#include "tests/screens/mainmenu/OnlineMenuFixture.h"

namespace dovrin::test {
namespace {

using Paths = std::vector<std::string>;
using Controller = KRMMainMenuViewController;

// This id stands in each address about the signed-in member, and `ours()` picks the test's
// requests out by it.
constexpr char kMe[] = "7001";
constexpr char kOnlineFriend[] = "8001";
constexpr char kOfflineFriend[] = "8002";
constexpr int kGame = 345;
// Each item id is paired with the closet id below it. The constructor stores the pairs, and the
// addresses for wearing and using carry the closet id: 91 for item 169, 92 for item 172.
constexpr int kSheesha = 169, kGesture = 172;
constexpr char kSheeshaCloset[] = "91", kGestureCloset[] = "92";

const std::string kMine = std::string("/v0.1/members/") + kMe;
const std::string kDelete = std::string("/v0.1//members/") + kMe + "/friends/" + kOnlineFriend;
// The tests search for "Nick Name", and its space has to arrive escaped.
const std::string kSearch = kMine + "/friendrequests/displayname/Nick%20Name?autoAccept=false";
const std::string kOfflinePush = std::string("/v0.1/pushnotifications/push?fromMemberId=") + kMe +
                                 "&toMemberId=" + kOfflineFriend + "&gameId=345&SourceAppId=7";
const std::string kInvitePush = std::string("/v0.1/pushnotifications/push?fromMemberId=") + kMe +
                                "&toMemberId=" + kOnlineFriend + "&gameId=345&LocaleId=1&CustomText";
const std::string kUpgrade = kMine + "/orvekUpgrade";
const std::string kBuy = kMine + "/cart/1/items?InstantBuy=true&withCrystals=true";
const std::string kWear = kMine + "/closet/91/wearitem";
// Begins like `kProfile` but is another address: replies are set and requests compared by the
// whole text, query included.
const std::string kWardrobe = kMine + "?IncludeWardrobe=true";
// 73 is the closet id of the last sheesha in `kWornSheesha`, not the 91 stored in the settings.
const std::string kTakeOff = kMine + "/closet/73/takeoff";
const std::string kConsume = kMine + "/closet/92/345/consumeItem";
const std::string kFriends = kMine + "/androidfriends";
/// Asked for again after a purchase.
const std::string kProfile = kMine + "?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Private";

constexpr char kOk[] = R"({"Message":"ok"})";
// Breaks off inside a string, so it cannot be read as JSON.
constexpr char kGarbled[] = R"({"Message": "cut sh)";
/// Two sheeshas worn one after the other and a gesture: the last sheesha is the one worn now.
constexpr char kWornSheesha[] = R"({"Wardrobe":{"Items":[{"ArticleTypeId":"12","ClosetItemId":"71"},)"
                                R"({"ArticleTypeId":"12","ClosetItemId":"73"},)"
                                R"({"ArticleTypeId":"13","ClosetItemId":"75"}]}})";
constexpr char kItemBought[] =
    "Item purchased successfully! Your new purchased article can be found in \"My Stuff\" section";

// The game id is part of the push addresses, and all three values come back in the decoded
// invitation of the last test.
GameSettings table() {
  GameSettings settings;
  settings.gameId = kGame;
  settings.turnTime = 20;
  settings.scoreToWin = 31;
  return settings;
}

class OnlineMenuRequestsTest : public OnlineMenuTest {
 protected:
  OnlineMenuRequestsTest() {
    engine::Settings& stored = engine::Settings::getInstance();
    stored.setStringForKey(setting::ClosetId(kSheesha), kSheeshaCloset);
    stored.setStringForKey(setting::ClosetId(kGesture), kGestureCloset);
    // The callback holds a bare pointer to this fixture, so the destructor must remove it before
    // the fixture goes.
    center().addObserver(observer_.get(), std::string(notification::kFriendDeleted),
                         [this](engine::Object*) { ++deletions_; });
  }
  ~OnlineMenuRequestsTest() override {
    center().removeObserver(observer_.get(), notification::kFriendDeleted);
    // The settings are shared by the whole app, so the closet ids would otherwise still be there
    // for a later test.
    engine::Settings& stored = engine::Settings::getInstance();
    stored.removeKey(setting::ClosetId(kSheesha));
    stored.removeKey(setting::ClosetId(kGesture));
  }
  static engine::NotificationCenter& center() { return engine::NotificationCenter::getInstance(); }

  /// The menu of member 7001, whose friends are 8001, online, and 8002, away.
  void showMenuWithFriends() {
    showMenuAs(kMe, "Samir");
    // The tests name a friend by place in this list: 0 is 8001, who is online, and 1 is 8002, who
    // is away. The same call therefore takes a different way for each.
    const engine::Ref<engine::Dictionary> friends = readJsonObject(
        R"({"Items":[{"Member":{"Id":"8001","OnlineStatus":"1","Prestige":"12"},"ScreenName":"Lina"},)"
        R"({"Member":{"Id":"8002","OnlineStatus":"0"},"ScreenName":"Omar"}]})");
    member().setFriendsInfo(friends);
  }
  /// The stand-in's requests about this member, in order.
  Paths ours() const {
    // Requests that do not carry the member's id are left out, so other traffic of the app does
    // not upset the counts.
    Paths kept;
    for (const std::string& path : standIn_->paths())
      if (path.find(kMe) != std::string::npos) kept.push_back(path);
    return kept;
  }
  bool waitForOurs(std::size_t count) {
    // Returns as soon as enough requests have arrived, and more may follow. A test that must rule
    // out an extra one drains the replies and then compares the whole list.
    return drainUntil([&] { return ours().size() >= count; });
  }
  // Counts since the navigation log was last cleared.
  std::size_t successes() const { return requestsOf(action::kItemPurchaseSuccessful).size(); }

  // Does nothing itself. It is only the identity under which the callback is added and removed.
  struct Observer : engine::Object {
    bool init() { return true; }
  };
  engine::Ref<Observer> observer_ = engine::create<Observer>();
  int deletions_ = 0;
};

TEST_F(OnlineMenuRequestsTest, EachRequestGoesToItsAddress) {
  struct Case {
    const char* name;
    std::function<void(Controller&)> ask;
    std::string path;
  };
  const Case cases[] = {
      {"friend list", [](Controller& c) { c.getFriendListData(4); }, kFriends},
      {"delete", [](Controller& c) { c.deleteFriend(0); }, kDelete},
      {"nickname", [](Controller& c) { c.searchByNickName("Nick Name"); }, kSearch},
      {"away friend", [](Controller& c) { c.setInviteOrMessageToFriend(1, table()); }, kOfflinePush},
      {"online friend", [](Controller& c) { c.setInviteOrMessageToFriend(0, table()); }, kInvitePush},
      {"orvek", [](Controller& c) { c.purchaseOrvekWithCrystals(2, 100); }, kUpgrade},
      {"item", [](Controller& c) { c.purchaseItemWithCrystals(kSheesha); }, kBuy},
      {"wear", [](Controller& c) { c.wearTakeOffSheesha(1, kSheesha); }, kWear},
      {"take off", [](Controller& c) { c.wearTakeOffSheesha(0, kSheesha); }, kWardrobe},
      {"use", [](Controller& c) { c.consumeItem(kGesture, kGame); }, kConsume},
      {"push device", [](Controller& c) { c.onRegistrationIdRecieved("device-7"); },
       std::string("/v0.1/members/android/AssociateRegistrationDeviceId?memberId=") + kMe +
           "&registrationDeviceId=device-7"},
  };
  // With no replies set, each request is answered with 404. That is enough here, since only the
  // addresses are compared, and it keeps a reply from setting off a further request, such as the
  // take-off after the wardrobe.
  serve({});
  showMenuWithFriends();
  // The opening request is waited for first, so that it cannot land among those of the cases.
  ASSERT_TRUE(waitForOurs(1)) << "the online menu asks for the friend list as it opens";
  EXPECT_EQ(ours(), Paths{kFriends});
  Paths expected = ours();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.ask(controller());
    expected.push_back(c.path);
    ASSERT_TRUE(waitForOurs(expected.size()));
    // The reply has to be in before the next case, because a friend request is turned away while
    // an earlier one waits.
    ASSERT_TRUE(drainReplies());
    // The whole history is compared each time, so a request sent twice or to a second address
    // fails in the case that caused it.
    EXPECT_EQ(ours(), expected);
  }
}

TEST_F(OnlineMenuRequestsTest, EachReplyEndsInWhatThePlayerIsTold) {
  struct Case {
    const char* name;
    std::string path, reply;
    std::function<void()> ask;
    std::string_view action;
    std::string key, value;
  };
  // One text serves three cases: the service says false, answers 404, or sends something
  // unreadable. A case with its reply under "/elsewhere" is one where the address asked for gets a
  // 404.
  const std::string refused = "Friend request already sent / Nickname Not Found";
  // These go out as navigation requests and not as calls on the controller, so the wait messages
  // and popups around them are tested too.
  const auto search = [] { navigate(action::kSearchByNickName, {{"nickName", "Nick Name"}}); };
  const auto buyItem = [] { navigate(action::kPurchaseItemCrystal, {{"ID", std::to_string(kSheesha)}}); };
  // A gesture differs from other items only in its outcome: the purchase is reported with "3"
  // instead of "0", and no popup is expected.
  const auto buyGesture = [] { navigate(action::kPurchaseItemCrystal, {{"ID", "171"}}); };
  const auto upgrade = [] { navigate(action::kPurchaseOrvekCrystal, {{"tID", "2"}, {"cID", "100"}}); };
  const Case cases[] = {
      {"request sent", kSearch, "true", search, action::kShowErrorMessageForNickName, "message",
       "Friend request sent"},
      {"request refused", kSearch, "false", search, action::kShowErrorMessageForNickName, "message", refused},
      {"answer in words", kSearch, R"({"Message":"Wait a little"})", search,
       action::kShowErrorMessageForNickName, "message", "Wait a little"},
      {"no such nickname", "/elsewhere", "", search, action::kShowErrorMessageForNickName, "message",
       refused},
      {"garbled search", kSearch, kGarbled, search, action::kShowErrorMessageForNickName, "message", refused},
      {"item", kBuy, kOk, buyItem, action::kItemPurchaseSuccessful, "orvek", "0"},
      {"gesture", kBuy, kOk, buyGesture, action::kItemPurchaseSuccessful, "orvek", "3"},
      {"orvek", kUpgrade, kOk, upgrade, action::kItemPurchaseSuccessful, "orvek", "1"},
      {"item refused", "/elsewhere", "", buyItem, action::kShowPopupMessage, "message",
       localizedText(TextId::Error)},
      {"garbled purchase", kBuy, kGarbled, buyItem, action::kShowPopupMessage, "message",
       localizedText(TextId::Error)},
      {"item used", kConsume, kOk,
       [] {
         navigate(action::kConsumeItem, {{"ID", "172"}, {"GID", "345"}});
       },
       action::kItemConsumed, "orvek", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    serve({{c.path, c.reply}, {kFriends, "{}"}, {kProfile, R"({"Id":"7001","Crystals":"465"})"}});
    rootOf().removeAllPopups();
    showMenuWithFriends();
    // The earlier case may have left 465 here. Only a profile that arrives after this purchase can
    // bring it back.
    member().setCrystals("");
    // Cleared after the menu is shown, so neither its opening nor the case before can supply the
    // action waited for.
    navigation_.clear();
    c.ask();
    ASSERT_TRUE(drainUntil([&] { return !requestsOf(c.action).empty(); }));
    EXPECT_EQ(requestsOf(c.action).back()->getString(c.key), c.value);
    ASSERT_TRUE(drainReplies());
    // The expected value also tells the kind of purchase: "0" an item, "1" an orvek, "3" a
    // gesture. The new profile is checked for the first two.
    if (c.action == action::kItemPurchaseSuccessful && c.value != "3") {
      EXPECT_TRUE(drainUntil([this] { return member().getCrystals() == "465"; }))
          << "a purchase has the member's profile asked for again";
    }
    app_.step();
    const KRMPopupView* popup = rootOf().getCurrentMessagePopup();
    // The consumed item also carries the value "1", so it is told apart by its action before the
    // values are read as kinds of purchase.
    if (c.action == action::kItemConsumed || c.value == "3") {
      EXPECT_EQ(popup, nullptr) << "the wait is over and nothing is said";
    } else {
      // For "0" and "1" the player sees a fixed sentence. For the rest the expected value is
      // itself the text: the "request sent" case has to show "Friend request sent".
      const std::string shown = c.value == "0"   ? kItemBought
                                : c.value == "1" ? "Orvek Purchased Successfully!"
                                                 : c.value;
      EXPECT_TRUE(app_.shows(shown)) << "on screen: " << ::testing::PrintToString(app_.texts());
    }
    EXPECT_FALSE(app_.shows("Please Wait...")) << "no wait is left";
    EXPECT_FALSE(app_.shows("Searching by nickName..."));
  }
}

TEST_F(OnlineMenuRequestsTest, TheWardrobeReplyTakesOffTheSheeshaWornAndOnlyThat) {
  for (const bool worn : {true, false}) {
    SCOPED_TRACE(worn ? "worn" : "none worn");
    // In the worn reply 71 and 73 are both of type 12, and the later one, 73, is to be taken off.
    // The other reply holds only type 13, so no second request may follow.
    serve({{kWardrobe,
            worn ? kWornSheesha : R"({"Wardrobe":{"Items":[{"ArticleTypeId":"13","ClosetItemId":"75"}]}})"},
           {kTakeOff, kOk}});
    showMenuWithFriends();
    ASSERT_TRUE(waitForOurs(1));
    navigate(action::kWearTakeOff, {{"API", "0"}, {"sheesha", std::to_string(kSheesha)}});
    // Two requests are the friend list and the wardrobe. The take-off goes out only once the
    // wardrobe's reply has been read, hence the drain before the third is waited for.
    ASSERT_TRUE(waitForOurs(2));
    ASSERT_TRUE(drainReplies());
    ASSERT_TRUE(waitForOurs(worn ? 3 : 2));
    ASSERT_TRUE(drainReplies());
    // When none is worn the wait for two requests holds already, so it is this comparison that
    // shows no third was sent.
    EXPECT_EQ(ours(), worn ? (Paths{kFriends, kWardrobe, kTakeOff}) : (Paths{kFriends, kWardrobe}));
    // The take-off is answered with the same body as a purchase and must not be reported as one.
    EXPECT_EQ(successes(), 0u);
  }
}

/// A wear request or an invitation's push that goes out while a purchase waits, or before it, is answered
/// in its own turn: the purchase succeeds once, and neither of them counts as one.
TEST_F(OnlineMenuRequestsTest, RepliesAreReadAsTheRequestsTheyAnswer) {
  const std::function<void(Controller&)> wear = [](Controller& c) { c.wearTakeOffSheesha(1, kSheesha); };
  const std::function<void(Controller&)> invite = [](Controller& c) {
    c.setInviteOrMessageToFriend(0, table());
  };
  const std::function<void(Controller&)> buy = [](Controller& c) { c.purchaseItemWithCrystals(kSheesha); };
  // Each order holds exactly one purchase, so one success is expected whatever surrounds it. None
  // holds more than one invitation, as a second friend request would be turned away while the
  // first waits.
  const std::vector<std::function<void(Controller&)>> orders[] = {
      {buy, wear}, {wear, buy}, {buy, invite}, {invite, buy}, {wear, invite, buy, wear}};
  for (const auto& order : orders) {
    // All three kinds get the same body, so a reply can be told apart only by the request it
    // belongs to.
    serve({{kBuy, kOk}, {kWear, kOk}, {kInvitePush, kOk}, {kFriends, "{}"}});
    showMenuWithFriends();
    ASSERT_TRUE(waitForOurs(1));
    navigation_.clear();
    // Asked one after another with no frame between, so that the requests overlap.
    for (const auto& ask : order) ask(controller());
    // The friend list of the opening comes on top: the order of four makes five.
    ASSERT_TRUE(waitForOurs(1 + order.size()));
    ASSERT_TRUE(drainReplies());
    EXPECT_EQ(successes(), 1u);
  }
}

TEST_F(OnlineMenuRequestsTest, OneFriendRequestAtATime) {
  LoopbackRestService& service = serve({{kDelete, kOk}, {kSearch, "true"}, {kFriends, "{}"}});
  showMenuWithFriends();
  ASSERT_TRUE(waitForOurs(1));
  // The deletion stays unanswered until it is released, so the busy state lasts however fast the
  // service is.
  service.hold(kDelete);
  controller().deleteFriend(0);
  ASSERT_TRUE(waitForOurs(2));
  EXPECT_TRUE(controller().isBusy());
  controller().deleteFriend(0);
  EXPECT_FALSE(controller().searchByNickName("Nick Name"));
  controller().setInviteOrMessageToFriend(1, table());
  // The one in flight is the deletion. The second deletion, the search and the invitation were
  // turned away, not queued.
  EXPECT_EQ(controller().getRequestsInFlight().size(), 1u) << "nothing else went out";

  service.release(kDelete);
  ASSERT_TRUE(drainReplies());
  // `deleteFriend` was called twice, but only the call that went out leads to a notification.
  EXPECT_EQ(deletions_, 1);
  EXPECT_TRUE(controller().searchByNickName("Nick Name")) << "once the deletion is answered";
  ASSERT_TRUE(drainReplies());
  // The menu's friends strip asks for the list again once a friend is removed, through a loader of its own.
  ASSERT_TRUE(waitForOurs(4));
  Paths asked = ours();
  // The refresh and the search come from different loaders, so either may arrive first. The
  // refresh is taken out before the order is compared, and the search for it starts after the
  // first entry, which is the list asked for at the opening.
  const auto refresh = std::find(asked.begin() + 1, asked.end(), kFriends);
  // Erasing at the end of the list would be undefined, so the test stops here if no refresh came.
  ASSERT_NE(refresh, asked.end());
  asked.erase(refresh);
  EXPECT_EQ(asked, (Paths{kFriends, kDelete, kSearch}));
}

TEST_F(OnlineMenuRequestsTest, TheLocalMenuAsksForNothingAndLeavesNoWait) {
  serve({});
  // The menu is first shown online, so that the member and both friends are in place. Otherwise
  // the calls below might send nothing merely for want of a friend.
  showMenuWithFriends();
  ASSERT_TRUE(waitForOurs(1));
  controller().setIsLocal(true);
  rootOf().gotoView(&controller());
  app_.step(2);
  controller().getFriendListData(0);
  controller().deleteFriend(0);
  controller().setInviteOrMessageToFriend(1, table());
  controller().consumeItem(kGesture, kGame);
  controller().wearTakeOffSheesha(1, kSheesha);
  // These three come by navigation, the way that can put up a wait message, so the checks below
  // can tell whether one was left standing.
  navigate(action::kSearchByNickName, {{"nickName", "Nick Name"}});
  navigate(action::kPurchaseItemCrystal, {{"ID", "171"}});
  navigate(action::kPurchaseOrvekCrystal, {{"tID", "2"}, {"cID", "100"}});
  app_.step();
  EXPECT_TRUE(controller().getRequestsInFlight().empty());
  EXPECT_FALSE(controller().isBusy()) << "what did not go out holds nothing up";
  EXPECT_TRUE(app_.shows(localizedText(TextId::UnableToConnectOnline)))
      << "a purchase that did not go says so";
  EXPECT_FALSE(app_.shows("Please Wait...")) << "no wait is left";
  EXPECT_FALSE(app_.shows("Searching by nickName..."));
  // Each loader sends in order, so anything sent in local mode would come before these two.
  controller().setIsLocal(false);
  controller().getFriendListData(0);
  EXPECT_TRUE(controller().searchByNickName("Nick Name"));
  // The friend list of the opening and the two just asked for. A request that had slipped out in
  // local mode would be a further entry in the comparison below.
  ASSERT_TRUE(waitForOurs(3));
  ASSERT_TRUE(drainReplies());
  Paths seen = ours();
  // The list and the search may arrive in either order, so the paths are sorted on both sides.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (Paths{kFriends, kFriends, kSearch}));
}

/// The store keeps the closet id of each item the member has; without one there is nothing to wear or use.
TEST_F(OnlineMenuRequestsTest, AnItemWithoutAClosetIdIsNeitherWornNorUsed) {
  serve({});
  showMenuWithFriends();
  ASSERT_TRUE(waitForOurs(1));
  // Two ways to have no closet id: the sheesha's key is missing, and the gesture's holds a word
  // instead of a number.
  engine::Settings::getInstance().removeKey(setting::ClosetId(kSheesha));
  engine::Settings::getInstance().setStringForKey(setting::ClosetId(kGesture), "none");
  controller().wearTakeOffSheesha(1, kSheesha);
  controller().consumeItem(kGesture, kGame);
  EXPECT_TRUE(controller().getRequestsInFlight().empty());
}

/// A push message is handed on for the lobby as it came; one that is not a JSON object is dropped.
TEST_F(OnlineMenuRequestsTest, APushMessageGoesToTheLobbyWhole) {
  serve({});
  showMenuWithFriends();
  // The empty text and the words are not JSON, and the third is valid JSON but an array. Only the
  // last is an object, so exactly one message is handed on.
  for (const char* text : {"", "not json", "[1,2]", R"({"gameId":"345","memberId":"8001"})"})
    controller().onPushMessageRecieved(text);
  const auto handed = requestsOf(action::kUpdatePushNotification);
  ASSERT_EQ(handed.size(), 1u);
  const engine::Ref<engine::Dictionary> data = handed[0]->getDictionary("notificationData");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->getString("gameId"), "345");
  EXPECT_EQ(data->getString("memberId"), kOnlineFriend);
}

/// The invitation to an online friend goes to the lobby as the friend's lobby reads it.
TEST_F(OnlineMenuRequestsTest, AnOnlineFriendIsInvitedThroughTheLobby) {
  serve({});
  showMenuWithFriends();
  // The name holds a comma, a semicolon and a star, which may not appear inside a field. The first
  // two become backquotes and the star a bar: "Sam, the; host*" is sent as "Sam` the` host|".
  member().setDisplayName("Sam, the; host*");
  controller().setInviteOrMessageToFriend(0, table());
  const auto sent = requestsOf(action::kSendInviteOrMessageTroughLobby);
  ASSERT_EQ(sent.size(), 1u);
  const engine::Ref<engine::Array> fields = sent[0]->getArray("arrayOfTheMessage");
  ASSERT_NE(fields, nullptr);
  std::vector<std::string> texts;
  for (std::size_t index = 0; index < fields->size(); ++index) texts.push_back(fields->getString(index));
  // Eight plain fields and then the invitation. The count is asserted first because the last field
  // is split off below.
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(
      std::vector<std::string>(texts.begin(), texts.end() - 1),
      (std::vector<std::string>{"-10", "504", kOnlineFriend, "-1", "7", "345", kMe, "Sam` the` host|"}));
  // The invitation is JSON and full of commas, so it has to travel escaped. The decoding below
  // shows that nothing is lost by it.
  EXPECT_EQ(texts.back().find_first_of(",;*"), std::string::npos) << "the invitation is one field";
  // The game id 345, the 20 for the timer and the score of 31 are those set in `table()`.
  EXPECT_EQ(decode(texts.back()),
            R"({"replaceOrvek":0,"timerToPlay":20,"gameSpeedType":"FAST","gameid":345,"gameType":"PUBLIC",)"
            R"("minPrestige":0,"userPrestige":12,"privateGame":false,)"
            R"("selectedBackground":"images/alley_comp_thumb.jpg","scoreToWin":31})");
}

}  // namespace
}  // namespace dovrin::test
