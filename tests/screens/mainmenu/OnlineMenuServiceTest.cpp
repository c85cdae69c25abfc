// The online main menu against the real web service, by the roads a player takes: the friend list comes
// as the menu opens, a nickname search is answered, a friend is removed after a question, crystals buy an
// item and an Orvek level, and a sheesha is worn and taken off. The menu and its popups are pictured in
// both languages for the tour.

#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/KRMModel.h"
#include "tests/screens/mainmenu/OnlineMenuFixture.h"

namespace dovrin::test {
namespace {

// The charset is spelled out because every request made here through the client carries this
// header with an empty body; the parameters travel in the path.
constexpr char kJson[] = "application/json; charset=utf-8";

// Gives the notification centre an object to register and later remove an observer by. The work is
// done in the lambda registered with it.
struct Listener : engine::Object {
  bool init() { return true; }
};

class OnlineMenuServiceTest : public OnlineMenuTest {
 protected:
  // The service has to be up before anyone can register, and both members must exist before they
  // are befriended. Each test therefore starts with exactly one friendship, so Lina is the only
  // entry in the list, at index 0.
  explicit OnlineMenuServiceTest(const std::string& language = "en") : OnlineMenuTest(language) {
    startService();
    me_ = registerMember("Samir");
    friend_ = registerMember("Lina");
    befriend(me_, friend_);
  }

  /// The menu, once the member's friend list has come.
  void openMenu() {
    // The friend list is null until the service has answered, so a test that reads it must come
    // through here first. The helper returns void because ASSERT_TRUE leaves its function with a
    // plain return.
    showMenuAs(me_, "Samir");
    ASSERT_TRUE(drainUntil([this] { return member().getFriendsInfo() != nullptr; }));
  }
  /// A text of the member's private profile at the service.
  std::string profileText(const char* key) {
    // Asks the service directly instead of reading the app's copy, so a test can compare the two.
    // A string or an integer comes back as text; a failed reply, unreadable JSON or a missing key
    // gives "", on which std::stoi in the callers throws.
    const auto reply = client_->Post("/v0.1/members/" + me_ + "?InfoLevel=Private", "", kJson);
    json_t* json = reply ? json_loadb(reply->body.data(), reply->body.size(), 0, nullptr) : nullptr;
    const json_t* value = json_object_get(json, key);
    std::string text = json_is_string(value) ? json_string_value(value) : "";
    if (json_is_integer(value)) text = std::to_string(json_integer_value(value));
    // The value is borrowed from the parsed document, so its text is copied before the document is
    // released. Jansson accepts null here and in the lookups above, which is why a failed reply
    // needs no branch of its own.
    json_decref(json);
    return text;
  }
  void tapButton(KRMButton* button) {
    ASSERT_NE(button, nullptr);
    app_.tap(*itemOf(button));
  }
  // Replies are worked through until the text is on screen; false means that the waiting ended
  // without it.
  bool showsMessage(const std::string& text) {
    return drainUntil([&] { return app_.shows(text); });
  }

  std::string me_, friend_;
};

TEST_F(OnlineMenuServiceTest, TheMenuShowsTheMemberFriendsAsItOpens) {
  openMenu();
  const engine::Ref<engine::Array> items = member().getFriendsInfo()->getArray("Items");
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ(items->getDictionary(0)->getString("ScreenName"), "Lina");
  // The entry carries the screen name itself, but the id sits one level down, in its "Member"
  // dictionary.
  EXPECT_EQ(items->getDictionary(0)->getDictionary("Member")->getString("Id"), friend_);
  EXPECT_TRUE(navigation_.saw(action::kUpdateFriendList));
  // Pointers are compared, not contents: the controller must hold the very list that the member
  // holds.
  EXPECT_EQ(controller().getFriendListData(), member().getFriendsInfo().get()) << "the last list is kept";
}

TEST_F(OnlineMenuServiceTest, ANicknameSearchIsAnsweredOnScreen) {
  registerMember("Omar");
  openMenu();
  struct Case {
    const char* nickname;
    std::string shown;
  };
  // The service's refusal reads the same whether the request is already pending, the two are
  // already friends or nobody has that name.
  const std::string refused = "Friend request already sent / Nickname Not Found";
  // The order matters: the first search for Omar creates the request that makes the second one a
  // repeat. Lina is refused as an existing friend, and "Nobody" was never registered.
  const Case cases[] = {
      {"Omar", "Friend request sent"}, {"Omar", refused}, {"Lina", refused}, {"Nobody", refused}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname);
    navigate(action::kSearchByNickName, {{"nickName", c.nickname}});
    // This must be looked at before the replies are drained, since the answer takes the message
    // away.
    EXPECT_TRUE(app_.shows("Searching by nickName...")) << "while the service is asked";
    ASSERT_TRUE(drainReplies());
    app_.step();
    EXPECT_TRUE(app_.shows(c.shown));
    EXPECT_FALSE(app_.shows("Searching by nickName..."));
  }
  // The service's own list of requests shows that the search did more than put a message on
  // screen.
  const auto asked = client_->Post("/v0.1/members/" + me_ + "/friendrequests", "", kJson);
  ASSERT_TRUE(asked);
  EXPECT_NE(asked->body.find("Omar"), std::string::npos) << "Omar has been asked once: " << asked->body;
}

TEST_F(OnlineMenuServiceTest, AFriendIsRemovedOnlyOnceThePlayerSaysYes) {
  openMenu();
  int deleted = 0;
  const engine::Ref<Listener> observer = engine::create<Listener>();
  engine::NotificationCenter::getInstance().addObserver(
      observer.get(), std::string(notification::kFriendDeleted), [&deleted](engine::Object*) { ++deleted; });
  // The name in the middle comes from the request's "name" parameter, so the question has to
  // contain the same "Lina" that is sent below.
  const std::string question =
      localizedText(TextId::ConfirmRemoveFriend) + " Lina " + localizedText(TextId::FromYourFriends);

  navigate(action::kDeleteFriend, {{"name", "Lina"}, {"index", "0"}});
  ASSERT_TRUE(app_.shows(question));
  // The question is the newest popup, hence the back of the stack. The pointer is only good while
  // that popup lives, so it is fetched again after the second request.
  KRMPopupView* confirmation = dynamic_cast<KRMPopupView*>(rootOf().getPopupStack().back().get());
  ASSERT_NE(confirmation, nullptr);
  // The second button is the "no" and the first, tapped further down, is the "yes".
  tapButton(confirmation->getButton2());
  app_.step();
  EXPECT_FALSE(app_.shows(question));
  EXPECT_EQ(friendsOf(me_), std::vector<std::string>{"Lina"}) << "no is no";

  navigate(action::kDeleteFriend, {{"name", "Lina"}, {"index", "0"}});
  confirmation = dynamic_cast<KRMPopupView*>(rootOf().getPopupStack().back().get());
  ASSERT_NE(confirmation, nullptr);
  tapButton(confirmation->getButton1());
  // Waiting for the count to reach 1 also shows that the earlier "no" announced nothing, since the
  // observer has been listening from before the first question.
  ASSERT_TRUE(drainUntil([&] { return deleted == 1; }));
  EXPECT_TRUE(friendsOf(me_).empty());
  EXPECT_TRUE(friendsOf(friend_).empty()) << "both lose the other";
  // The menu's friends strip asks for the list again: one request, answered before the test ends.
  ASSERT_TRUE(drainUntil([&] {
    const engine::Ref<engine::Array> items = member().getFriendsInfo()->getArray("Items");
    return items && items->empty();
  }));
  // The callback writes to a local variable by reference, so it must be unregistered before that
  // variable goes out of scope.
  engine::NotificationCenter::getInstance().removeObserver(observer.get(), notification::kFriendDeleted);
}

/// A friend who is away hears of the table as a missed invitation; one who is online through the lobby.
TEST_F(OnlineMenuServiceTest, AFriendIsInvitedAsTheFriendCanHearIt) {
  openMenu();
  GameSettings table;
  table.gameId = 345;
  // Asks the service for the friend's unread notifications of this type. The total is matched with
  // both its quotes, so "1" counts but "10" does not.
  const auto missed = [&] {
    const auto list = client_->Post(
        "/v0.1/notifications/?MemberId=" + friend_ + "&RecordCount=10&TypeId=2&IsRead=false", "", kJson);
    return list && list->body.find("\"Total\":\"1\"") != std::string::npos;
  };
  // A reference into the member's own list, not a copy: the status set through it below is the one
  // the controller goes by when it picks the road.
  engine::Dictionary& lina =
      *member().getFriendsInfo()->getArray("Items")->getDictionary(0)->getDictionary("Member");
  ASSERT_EQ(lina.getString("OnlineStatus"), "1") << "a member who has just registered is about";
  controller().setInviteOrMessageToFriend(0, table);
  EXPECT_EQ(requestsOf(action::kSendInviteOrMessageTroughLobby).size(), 1u);
  ASSERT_TRUE(drainReplies());
  EXPECT_FALSE(missed());

  // Only the app's list is changed, the service is not told. The same call for the same table now
  // leaves a notification, so the choice is made in the app.
  lina.set("OnlineStatus", "0");
  controller().setInviteOrMessageToFriend(0, table);
  ASSERT_TRUE(drainReplies());
  EXPECT_TRUE(missed());
  // The requests add up over the whole test, so a count that is still 1 means the second
  // invitation did not go to the lobby.
  EXPECT_EQ(requestsOf(action::kSendInviteOrMessageTroughLobby).size(), 1u) << "nothing more for the lobby";
}

TEST_F(OnlineMenuServiceTest, CrystalsBuyAnItemAndAnOrvekLevelAtTheServicePrices) {
  openMenu();
  // The starting balance is read, not assumed, and every later sum is taken from it: the item
  // costs 35 and the first level 100, so a balance of c goes to c - 35 and then c - 135.
  const int crystals = std::stoi(profileText("Crystals"));
  navigate(action::kPurchaseItemCrystal, {{"ID", "169"}});
  EXPECT_TRUE(app_.shows("Please Wait..."));
  ASSERT_TRUE(showsMessage(
      "Item purchased successfully! Your new purchased article can be found in \"My Stuff\" section"));
  EXPECT_EQ(std::stoi(profileText("Crystals")), crystals - 35);
  // The app's own figure changes only when the refreshed profile arrives, after the success
  // message, so it is waited for. It is kept as text, hence the conversion.
  EXPECT_TRUE(drainUntil([&] { return member().getCrystals() == std::to_string(crystals - 35); }))
      << "the member's profile is asked for again";

  // Here "tID" is the level and "cID" the amount the app names. The amount is 1, yet 100 crystals
  // are taken.
  navigate(action::kPurchaseOrvekCrystal, {{"tID", "2"}, {"cID", "1"}});
  ASSERT_TRUE(showsMessage("Orvek Purchased Successfully!"));
  EXPECT_EQ(std::stoi(profileText("Crystals")), crystals - 35 - 100) << "whatever amount the app names";

  // Only level 2 has been bought, so 5 would skip 3 and 4. Level 3, the next in order, is accepted
  // right after, so a refusal does not block later purchases.
  navigate(action::kPurchaseOrvekCrystal, {{"tID", "5"}, {"cID", "400"}});
  ASSERT_TRUE(showsMessage(localizedText(TextId::Error))) << "a level out of order is refused";
  EXPECT_FALSE(app_.shows("Please Wait..."));

  navigate(action::kPurchaseOrvekCrystal, {{"tID", "3"}, {"cID", "1"}});
  ASSERT_TRUE(showsMessage("Orvek Purchased Successfully!"));
  // Read after level 3 is paid, so that the refusal of level 4 can be shown to cost nothing.
  const int left = std::stoi(profileText("Crystals"));
  navigate(action::kPurchaseOrvekCrystal, {{"tID", "4"}, {"cID", "1"}});
  ASSERT_TRUE(showsMessage("You don't have enough crystals to purchase this item"))
      << "the service's count of crystals is the one that holds";
  EXPECT_EQ(std::stoi(profileText("Crystals")), left);
  EXPECT_FALSE(app_.shows("Please Wait..."));
}

TEST_F(OnlineMenuServiceTest, ASheeshaIsWornAndTakenOff) {
  openMenu();
  navigate(action::kPurchaseItemCrystal, {{"ID", "169"}});
  // The purchase has to be finished before the closet is asked for, or the item might not be in it
  // yet.
  ASSERT_TRUE(drainUntil([this] { return controller().getRequestsInFlight().empty(); }));
  const auto closet = client_->Post("/v0.1/members/" + me_ + "/closet", "", kJson);
  ASSERT_TRUE(closet);
  json_t* json = json_loadb(closet->body.data(), closet->body.size(), 0, nullptr);
  const json_t* item = json_array_get(json_object_get(json_object_get(json, "data"), "Items"), 0);
  const json_t* id = json_object_get(item, "Id");
  // The id belongs to the parsed document and is copied before the release below. Anything but a
  // string becomes "", which the assertion then catches, printing the reply.
  const std::string closetId = json_is_string(id) ? json_string_value(id) : "";
  json_decref(json);
  ASSERT_FALSE(closetId.empty()) << closet->body;
  // The store keeps each item's closet id; the table's sheesha picker asks with the product id.
  engine::Settings::getInstance().setStringForKey(setting::ClosetId(169), closetId);

  // Each call asks the service afresh, so the same check serves before and after the sheesha is
  // taken off.
  const auto worn = [&] {
    const auto wardrobe = client_->Post("/v0.1/members/" + me_ + "?IncludeWardrobe=true", "", kJson);
    return wardrobe && wardrobe->body.find("\"ClosetItemId\":\"" + closetId + "\"") != std::string::npos;
  };
  // "API" is "1" to put on and "0" to take off. The request names product 169, while the wardrobe
  // is searched for the closet id, so this passes only if the one is turned into the other.
  navigate(action::kWearTakeOff, {{"API", "1"}, {"sheesha", "169"}});
  ASSERT_TRUE(drainReplies());
  EXPECT_TRUE(worn());
  navigate(action::kWearTakeOff, {{"API", "0"}, {"sheesha", "169"}});
  ASSERT_TRUE(drainUntil([&] { return controller().getRequestsInFlight().empty() && !worn(); }));
  // The one success belongs to the purchase at the start; neither wearing nor taking off may add
  // another.
  EXPECT_TRUE(requestsOf(action::kItemPurchaseSuccessful).size() == 1) << "wearing is no purchase";
  // The settings are a shared instance, so the test takes back the key it put there.
  engine::Settings::getInstance().removeKey(setting::ClosetId(169));
}

/// The online menu's pictures in the tour (`scripts/tour` runs the suite `Tour`), numbered after the
/// offline road's: the menu, the question before a friend is removed, a nickname search and its answer.
class Tour : public OnlineMenuServiceTest {
 protected:
  static constexpr int kFirstPicture = 61;

  Tour() : OnlineMenuServiceTest(languageOfThisTest()) {}
  // Static because the base class needs the language before any part of Tour is constructed.
  // GoogleTest already knows the running test by then, so its name can decide.
  static std::string languageOfThisTest() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return name.ends_with("Arabic") ? "ar" : "en";
  }
  // Names follow language, number, title: the first picture in English is "en_61_online_menu", the
  // next "en_62_remove_friend".
  void picture(const std::string& name) {
    app_.advance(kSettleSeconds);
    EXPECT_TRUE(app_.saveScreenshot(languageOfThisTest() + "_" + std::to_string(next_++) + "_" + name));
  }
  void walk() {
    loadProfileOf(me_);
    openMenu();
    KRMMainMenuView& menu = *controller().getMenuView();
    // Checked in each language, since the labels differ and a longer one could push a button off
    // the screen or into its neighbour.
    expectOnScreenAndApart({{"join", itemOf(menu.getJoinButton())},
                            {"create", itemOf(menu.getCreateButton())},
                            {"offline", itemOf(menu.getOfflineButton())},
                            {"store", itemOf(menu.getStoreButton())}});
    picture("online_menu");
    navigate(action::kDeleteFriend, {{"name", "Lina"}, {"index", "0"}});
    picture("remove_friend");
    navigate(action::kDeleteFriendConfirmFailed);
    registerMember("Omar");
    navigate(action::kSearchByNickName, {{"nickName", "Omar"}});
    EXPECT_TRUE(app_.shows("Searching by nickName..."));
    // Saved at once instead of through picture(), whose settling second could let the answer
    // replace the search message. The number is still taken from the same counter.
    EXPECT_TRUE(
        app_.saveScreenshot(languageOfThisTest() + "_" + std::to_string(next_++) + "_nickname_search"));
    ASSERT_TRUE(showsMessage("Friend request sent"));
    picture("friend_request_sent");
  }

 private:
  /// Long enough for a popup's opening animation to end.
  static constexpr float kSettleSeconds = 1;
  // Each test gets a fresh fixture, so both languages count from 61 and matching pictures share a
  // number.
  int next_ = kFirstPicture;
};

// The end of the test's name chooses the language, so renaming a test can change both what is
// shown and the pictures' file names.
TEST_F(Tour, OnlineMenuInEnglish) { walk(); }
TEST_F(Tour, OnlineMenuInArabic) { walk(); }

}  // namespace
}  // namespace dovrin::test
