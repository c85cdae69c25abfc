// The notifications popup opened through the root object: its four groups in their order, the label of an
// empty list, what each row says and what a tap on each of its buttons sends, the warning that a game
// invitation accepted at the table waits for, and the wait while an answer goes to the web service.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/kit/KRMWorkingIndicator.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/menus/KRMMainScreenController.h"
#include "services/model/KRMModel.h"
#include "tests/screens/home/HomeFixture.h"
#include "tests/screens/invitations/InvitationsFixture.h"

namespace dovrin::test {
namespace {

using Row = KRMInvitationListItem;

/// A loopback port where nothing listens.
constexpr char kNoService[] = "http://127.0.0.1:1";

/// Asks until `done` holds; false when ten seconds of real time pass first.
bool untilInRealTime(const std::function<bool()>& done) {
  // The steady clock is not moved by changes of the system time. The condition is asked before the
  // deadline is looked at, so it is tried at least once. The loop does not sleep or run frames, so
  // `done` itself must move the app forward.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done())
    if (std::chrono::steady_clock::now() > deadline) return false;
  return true;
}

// The live user model that the app shares, not a copy: what a test sets here is what the popup
// reads when it opens.
KRMUserModel& member() { return *KRMDovrinUILayer::sharedModel()->getuserModel(); }

/// The member's three lists, and one game invitation.
void fillEveryGroup(KRMInvitationPopup& popup) {
  // Five rows come of these six entries, because Omar's request is outgoing.
  popup.buildListWith(invitationsOf({gameInvitation("Samir", "4512")}).get());
  popup.buildListWithFriendRequests(
      arrayOf({friendRequest("Lina", true), friendRequest("Omar", false), friendRequest("Rana", true)})
          .get());
  popup.buildListWithMissedGameInvitations(arrayOf({contentEntry("friendName", "Karim")}).get());
  popup.buildListWithAcceptedFriendRequests(arrayOf({contentEntry("acceptorName", "Huda")}).get());
}

// The types from the first row to the last, so one comparison checks both which rows there are and
// their order.
std::vector<int> rowTypes(const KRMInvitationPopup& popup) {
  std::vector<int> types;
  for (unsigned index = 0; index < popup.getRowCount(); ++index)
    types.push_back(popup.getRow(index)->getType());
  return types;
}

class InvitationPopupTest : public InvitationsTest {};

TEST_F(InvitationPopupTest, TheGroupsComeInTheirOrderAndTheEmptyLabelShowsOnlyWithoutRows) {
  // The popup fills itself from the member's lists as it opens.
  member().setMissedGameInvitations(arrayOf({contentEntry("friendName", "Karim")}));
  KRMInvitationPopup& popup = open();
  // One row for Karim, though nothing has been built by hand yet.
  EXPECT_EQ(popup.getRowCount(), 1u);
  EXPECT_FALSE(popup.getEmptyLabel()->isVisible());
  EXPECT_EQ(popup.getTableView()->getCellCount(), 1u);

  // Each build call replaces its own group and leaves the others alone: Karim is given again here
  // and still has a single row.
  fillEveryGroup(popup);
  // Only the requests that the other member sent are listed: Omar asked no one here.
  EXPECT_EQ(rowTypes(popup), (std::vector<int>{Row::kGameInvitation, Row::kFriendRequest, Row::kFriendRequest,
                                               Row::kMissedGameInvitation, Row::kAcceptedFriendRequest}));
  // With the game in row 0 and Lina in row 1, row 2 belongs to Rana, which shows that Omar was
  // skipped and not just left blank.
  EXPECT_EQ(popup.getRow(2)->getData()->getString("ScreenName"), "Rana");
  EXPECT_TRUE(app_.shows("\n Lina sent you a friend request"));

  // A rebuild keeps the rows it can and drops the rest; with every group empty the label says so.
  const Row* first = popup.getRow(1);
  // The two requests, Lina and Rana, give way to one. Row 1 stays the same object and takes Nour's
  // text, and Rana's row goes.
  popup.buildListWithFriendRequests(arrayOf({friendRequest("Nour", true)}).get());
  EXPECT_EQ(popup.getRow(1), first);
  EXPECT_EQ(first->getTextLabel()->getString(), "\n Nour sent you a friend request");
  // A null empties a group, and so does a list that holds only outgoing requests. After these
  // three calls Huda's accepted request is the one row left, at index 0, so the label must still
  // be hidden.
  popup.buildListWith(nullptr);
  popup.buildListWithFriendRequests(arrayOf({friendRequest("Omar", false)}).get());
  popup.buildListWithMissedGameInvitations(nullptr);
  EXPECT_FALSE(popup.getEmptyLabel()->isVisible());
  // Taking out that last row and reloading must bring the label back, just as rebuilding with
  // empty lists would.
  popup.removeTheItemsFromItemsArray(popup.getRow(0));
  popup.reloadData();
  EXPECT_EQ(popup.getRowCount(), 0u);
  EXPECT_TRUE(popup.getEmptyLabel()->isVisible());

  // Asked again while it is open, the popup stays as it is.
  navigate(action::kShowInvitations, {{"isInsideGame", "false"}});
  // The local reference hides the fixture's method of the same name, hence `this->`. Comparing
  // addresses shows that no second popup was made.
  EXPECT_EQ(this->popup(), &popup);
  // The reference is not used after this tap, because the root object gives the popup up when it
  // closes.
  app_.tap(*itemOf(popup.getBackButton()));
  EXPECT_EQ(this->popup(), nullptr);
  EXPECT_TRUE(rootOf().getPopupStack().empty());
}

TEST_F(InvitationPopupTest, TheModelKeepsTheListsAndAnOpenPopupShowsThemAsTheyCome) {
  // Posts an update as a reply would bring it. A null list leaves the key out altogether, while
  // the Total of 1 stays, so the rows can be seen to follow the list and not the total.
  const auto post = [](std::string_view name, const char* key, const engine::Ref<engine::Array>& list) {
    const engine::Ref<engine::Dictionary> update = engine::Dictionary::create({{"Total", "1"}});
    if (list) update->set(key, list);
    engine::NotificationCenter::getInstance().post(name, update.get());
  };
  // Opened before the updates arrive; the rows below can therefore only come from the popup
  // following them.
  KRMInvitationPopup& popup = open();
  post(notification::kFriendInvitationUpdate, "friendRequestData", arrayOf({friendRequest("Lina", true)}));
  post(notification::kFriendAcceptNotifUpdate, "friendAcceptData",
       arrayOf({contentEntry("acceptorName", "Huda")}));
  EXPECT_EQ(rowTypes(popup), (std::vector<int>{Row::kFriendRequest, Row::kAcceptedFriendRequest}));
  EXPECT_EQ(member().getFriendInvitations()->size(), 1u);
  // A reply without its list leaves none, in the model and on screen.
  post(notification::kFriendInvitationUpdate, "friendRequestData", nullptr);
  // The model then holds null and not an empty array, so a reader of the list has to allow for
  // null. The accepted requests are another group and keep their row.
  EXPECT_EQ(member().getFriendInvitations(), nullptr);
  EXPECT_EQ(rowTypes(popup), (std::vector<int>{Row::kAcceptedFriendRequest}));
  EXPECT_TRUE(app_.shows("\n Huda has accepted your friend request"));
}

TEST_F(InvitationPopupTest, EachRowSaysWhoAskedWhat) {
  struct Case {
    int type;
    engine::Ref<engine::Dictionary> entry;
    std::string text;
  };
  // The game cases show how the number is shortened: the first digit goes, so 4512 gives 512 and
  // 5045 gives 045; where two zeros would then lead, one of them goes too, so 7005 gives 05 and
  // 1000 gives 00. A missing sender, or content that is not JSON, leaves the name empty and the
  // rest of the sentence whole.
  const Case cases[] = {
      {Row::kGameInvitation, gameInvitation("Samir", "4512"), "Samir invites you to game# 512"},
      {Row::kGameInvitation, gameInvitation("Samir", "5045"), "Samir invites you to game# 045"},
      {Row::kGameInvitation, gameInvitation("Samir", "7005"), "Samir invites you to game# 05"},
      {Row::kGameInvitation, gameInvitation("Samir", "1000"), "Samir invites you to game# 00"},
      {Row::kGameInvitation, engine::Dictionary::create({{"gameID", "4512"}}), " invites you to game# 512"},
      {Row::kFriendRequest, friendRequest("Lina", true), "\n Lina sent you a friend request"},
      {Row::kMissedGameInvitation, contentEntry("friendName", "Karim"),
       "You missed a game invitation from Karim"},
      {Row::kMissedGameInvitation, engine::Dictionary::create({{"Content", "not json"}}),
       "You missed a game invitation from "},
      {Row::kAcceptedFriendRequest, contentEntry("acceptorName", "Huda"),
       "\n Huda has accepted your friend request"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The row is made on its own, without a popup, since its text depends only on its type and its
    // entry.
    const engine::Ref<Row> row = Row::create(c.type, /*insideGame=*/false);
    row->setDataObject(c.entry.get());
    EXPECT_EQ(row->getTextLabel()->getString(), c.text);
    // This leans on the order of the type constants: friend requests and game invitations, which
    // can be refused, come no higher than kGameInvitation, and the two types with a single button
    // come after it.
    EXPECT_EQ(row->getSecondButton() != nullptr, c.type <= Row::kGameInvitation);
  }
  // A name too long for the row is cut short of the buttons; the game's number stays.
  const engine::Ref<Row> row = Row::create(Row::kGameInvitation, /*insideGame=*/false);
  // The name alone is shortened, with an ellipsis, and the words after it are kept. The right edge
  // of the text is then measured against the left edge of the second button.
  row->setDataObject(gameInvitation("Abdelrahman Mohammed Al-Sharif", "4512").get());
  const std::string shown = row->getTextLabel()->getString();
  EXPECT_TRUE(shown.starts_with("Abdel")) << shown;
  EXPECT_TRUE(shown.ends_with("\u2026 invites you to game# 512")) << shown;
  EXPECT_LT(worldBox(*row->getTextLabel()).maxX(), worldBox(*itemOf(row->getSecondButton())).minX());
}

TEST_F(InvitationPopupTest, EachButtonSendsItsAnswerWithTheEntryAndTheRow) {
  struct Case {
    const char* name;
    // The builder that puts the entry in the popup. It is null for the games, whose builder takes
    // a dictionary by sender instead of an array.
    void (KRMInvitationPopup::*fill)(engine::Array*);
    engine::Ref<engine::Dictionary> entry;
    bool second;
    std::string notification;
    std::string result;
  };
  const Case cases[] = {
      {"accept a friend", &KRMInvitationPopup::buildListWithFriendRequests, friendRequest("Lina", true),
       false, std::string(notification::kFriendInvitation), "accept"},
      {"reject a friend", &KRMInvitationPopup::buildListWithFriendRequests, friendRequest("Lina", true), true,
       std::string(notification::kFriendInvitation), "reject"},
      {"hide a missed game", &KRMInvitationPopup::buildListWithMissedGameInvitations,
       contentEntry("friendName", "Karim"), false, std::string(notification::kGameMissedInvitation),
       "accept"},
      {"hide an accepted request", &KRMInvitationPopup::buildListWithAcceptedFriendRequests,
       contentEntry("acceptorName", "Huda"), false,
       std::string(notification::kFriendRequestAcceptedInvitation), "accept"},
      {"join a game", nullptr, gameInvitation("Samir", "4512"), false,
       std::string(notification::kGameInvitation), "join"},
      {"ignore a game", nullptr, gameInvitation("Samir", "4512"), true,
       std::string(notification::kGameInvitation), "ignore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KRMInvitationPopup& popup = open();
    if (c.fill)
      (popup.*c.fill)(arrayOf({c.entry}).get());
    else
      popup.buildListWith(invitationsOf({c.entry}).get());
    app_.step();
    // The row is held by a reference of its own, because an answered row leaves the popup at once
    // and is still compared with the answer further down.
    const engine::Ref<Row> row(popup.getRow(0));
    // Forgets the requests made while opening, so that an indicator seen below was asked for by
    // this tap.
    navigation_.clear();
    // The answers pile up over the cases, so each case counts from where the last one ended and
    // expects exactly one more.
    const std::size_t before = answers().size();
    tapButton(c.second ? row->getSecondButton() : row->getFirstButton());
    ASSERT_EQ(answers().size(), before + 1);
    const Answer& answer = answers().back();
    EXPECT_EQ(answer.name, c.notification);
    EXPECT_EQ(answer.payload->getString("result"), c.result);
    EXPECT_EQ(answer.payload->getDictionary("data"), c.entry);
    EXPECT_EQ(answer.payload->get("object"), engine::Ref<engine::Object>(row));
    // The answers that go to the web service wait under the indicator; a game's goes to the lobby.
    EXPECT_EQ(navigation_.saw(action::kShowActivityIndicatorForNotificationUpdate),
              c.notification != notification::kGameInvitation);
    // Clears the popup and the indicator before the next case. A popup still open would be reused
    // by open() with its old rows, and the next case would read the wrong row 0.
    rootOf().removeAllPopups();
    navigate(action::kHideInvitations);
    navigate(action::kRemoveNotificationUpdateActivity);
  }
}

TEST_F(InvitationPopupTest, JoiningAtTheTableWaitsForTheWarningWhichThenAnswers) {
  struct Case {
    const char* name;
    bool ok;
    std::string result;
  };
  for (const Case& c : {Case{"joins", true, "join"}, Case{"ignores", false, "ignore"}}) {
    SCOPED_TRACE(c.name);
    // Being inside a game is the one difference from the join case above, where the same button
    // answers at once.
    KRMInvitationPopup& popup = open(/*insideGame=*/true);
    const engine::Ref<engine::Dictionary> entry = gameInvitation("Samir", "4512");
    popup.buildListWith(invitationsOf({entry}).get());
    app_.step();
    const std::size_t before = answers().size();
    tapButton(popup.getRow(0)->getFirstButton());
    EXPECT_EQ(answers().size(), before) << "nothing goes to the lobby before the warning is answered";
    KRMPopupView* warning = rootOf().getGameAcceptWarning();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(app_.shows(localizedText(TextId::InviteLeavesCurrentGame)));
    // Gives the warning time to come to rest before one of its buttons is tapped.
    app_.advance(0.5f);
    // Both buttons send an answer here: the first joins, and the second sends an ignore for the
    // same entry. The warning must be forgotten either way.
    tapButton(c.ok ? warning->getButton1() : warning->getButton2());
    ASSERT_EQ(answers().size(), before + 1);
    EXPECT_EQ(answers().back().name, notification::kGameInvitation);
    EXPECT_EQ(answers().back().payload->getString("result"), c.result);
    EXPECT_EQ(answers().back().payload->getDictionary("data"), entry);
    EXPECT_EQ(rootOf().getGameAcceptWarning(), nullptr);
    navigate(action::kHideInvitations);
  }
}

TEST_F(InvitationPopupTest, ACancelledWarningIsForgottenSoThatALaterOneShows) {
  const engine::Ref<engine::Dictionary> answer = engine::Dictionary::create({{"result", "join"}});
  // Asks for the warning as the friends list or another place would. The data is a whole
  // dictionary, and removeFriendList is set only for the friends list; it changes the question and
  // takes the list away.
  const auto warn = [&](bool fromFriendsList) {
    engine::Ref<engine::Dictionary> request =
        engine::Dictionary::create({{"action", std::string(action::kGameAcceptWarning)}});
    request->set("data", answer);
    if (fromFriendsList) request->set("removeFriendList", "true");
    engine::NotificationCenter::getInstance().post(kNavigation, request.get());
    app_.advance(0.5f);
  };
  warn(/*fromFriendsList=*/true);
  KRMPopupView* first = rootOf().getGameAcceptWarning();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(app_.shows(localizedText(TextId::JoinNewGameQuestion)));
  EXPECT_TRUE(navigation_.saw(action::kRemoveFriendsList));
  // A second request while the first warning is open neither replaces it nor adds another.
  warn(/*fromFriendsList=*/false);
  EXPECT_EQ(rootOf().getGameAcceptWarning(), first) << "one warning at a time";

  // Unlike the warning for an invitation in the popup, this one sends nothing when it is refused.
  // Had the root object kept the closed warning, the next request would be taken for a second one
  // and show nothing.
  tapButton(first->getButton2());
  EXPECT_EQ(rootOf().getGameAcceptWarning(), nullptr);
  EXPECT_TRUE(answers().empty()) << "cancelling sends nothing";
  warn(/*fromFriendsList=*/true);
  ASSERT_NE(rootOf().getGameAcceptWarning(), nullptr);
  EXPECT_TRUE(app_.shows(localizedText(TextId::JoinNewGameQuestion)));
  tapButton(rootOf().getGameAcceptWarning()->getButton1());
  ASSERT_EQ(answers().size(), 1u);
  // The payload is the given dictionary itself, not one that wraps it under \"data\" as the
  // answers of the popup's rows do.
  EXPECT_EQ(answers().back().payload, answer) << "the friend's table: the data is the lobby's answer";
}

TEST_F(InvitationPopupTest, APopupTakenAwayWithAllTheOthersOpensAgain) {
  // The home screen clears the popup stack as it comes; the bell and the warning must work after it.
  open();
  rootOf().removeAllPopups();
  KRMInvitationPopup& again = open();
  // Having a parent shows that the popup is really back on the screen and is not one that was
  // merely remembered after being taken away.
  EXPECT_NE(again.getParent(), nullptr);
  navigate(action::kGameAcceptWarning);
  ASSERT_NE(rootOf().getGameAcceptWarning(), nullptr);
  rootOf().removeAllPopups();
  navigate(action::kGameAcceptWarning);
  ASSERT_NE(rootOf().getGameAcceptWarning(), nullptr);
  EXPECT_NE(rootOf().getGameAcceptWarning()->getParent(), nullptr);
}

TEST_F(InvitationPopupTest, TheWaitForAnAnswerEndsWhenTheWebServiceFails) {
  // Nothing listens on the port, so the answer to the friend request fails.
  setJavaProperty("dovrin.rest.address", kNoService);
  KRMMainScreenController& home = *rootOf().getMainScreenController();
  home.setMemId(kMember);
  // Switched on beforehand, so that finding it off after the tap, and on again after the failure,
  // shows that the wait did both.
  home.setSequentialUpdate(true);
  KRMInvitationPopup& popup = open();
  popup.buildListWithFriendRequests(arrayOf({friendRequest("Lina", true)}).get());
  app_.step();
  tapButton(popup.getRow(0)->getFirstButton());
  EXPECT_NE(rootOf().getNotificationUpdateIndicator(), nullptr);
  EXPECT_TRUE(app_.shows("Updating Notifications..."));
  EXPECT_FALSE(home.getSequentialUpdate()) << "the lists do not chain while the wait shows";
  EXPECT_EQ(popup.getRowCount(), 0u) << "the answered row goes at once";
  // The failure comes from a real connection, so it is waited for in real time. The frames last
  // zero seconds: they let the reply be handled without moving the app's clock, so no timer in the
  // app can end the wait instead.
  EXPECT_TRUE(untilInRealTime([this] {
    app_.host().frame(0, /*draw=*/false);
    return rootOf().getNotificationUpdateIndicator() == nullptr;
  }));
  EXPECT_TRUE(home.getSequentialUpdate());
  // Puts the address back for the tests that follow. The checks above are EXPECTs, which do not
  // leave the test, so a failed one does not skip this line.
  setJavaProperty("dovrin.rest.address", "");
}

}  // namespace
}  // namespace dovrin::test
