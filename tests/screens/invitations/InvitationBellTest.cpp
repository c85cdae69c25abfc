// The bells of the notifications: the counts that they share and show, when a new count is announced with
// a toast and a blink, the bell at the table (not in WiFi games), the bell's tap, and a friend request made
// at the real web service that reaches the top bar's bell and is accepted from the popup into the friends
// strip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "screens/friends/KRMInvitationNotificator.h"
#include "screens/menus/KRMMainScreenController.h"
#include "services/model/KRMModel.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/screens/invitations/InvitationsFixture.h"
#include "tests/screens/mainmenu/OnlineMenuFixture.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

using Bell = KRMInvitationNotificator;

/// Long enough for a blink and a toast to end.
constexpr float kQuietSeconds = 3;

// The bell is built for use outside a game (insideGame is false) and put in the scene that runs
// now, so the app must be up first. Each call uses the same spot, so several bells lie on top of
// each other. That does no harm where they are only read; the test that taps builds just one.
engine::Ref<Bell> bellOnScreen(int type) {
  engine::Ref<Bell> bell = Bell::create({{0, 0}, Bell::kFrame}, /*insideGame=*/false);
  bell->setViewType(type);
  bell->setPosition({200, 150});
  engine::Director::getInstance().getRunningScene()->addChild(bell);
  return bell;
}

/// The number that the bell shows, or "" while it shows none.
std::string shownNumber(const Bell& bell) {
  // The number decides which picture is right: with a number the highlight shows and the base
  // picture hides, without one the reverse. Checking it here makes each reading of the number
  // check the pictures too.
  const bool shown = bell.getCountLabel()->isVisible();
  EXPECT_EQ(bell.getHighlight()->isVisible(), shown);
  EXPECT_EQ(bell.getBasePicture()->isVisible(), !shown);
  return shown ? bell.getCountLabel()->getString() : "";
}

// Builds the payload of an update. Without a listKey the dictionary carries the texts alone, which
// is how the counts that come without a list are posted.
engine::Ref<engine::Dictionary> update(std::initializer_list<std::pair<std::string, std::string>> texts,
                                       const char* listKey = nullptr,
                                       const engine::Ref<engine::Array>& list = nullptr) {
  engine::Ref<engine::Dictionary> dictionary = engine::Dictionary::create(texts);
  if (listKey) dictionary->set(listKey, list);
  return dictionary;
}

class InvitationBellTest : public InvitationsTest {
 protected:
  // The toasts on the host at this moment, not a running total, so a toast must have ended before
  // the next one is counted.
  std::size_t toasts() { return app_.host().toasts().count(); }
};

// The steps build on each other: the counts stay between them, and both bells must agree after
// each one. Moving or dropping a step changes the numbers that the later steps expect.
TEST_F(InvitationBellTest, BellsShareTheirCountsAndAGrowingOneIsAnnouncedOnceAndBlinksEveryBell) {
  struct Step {
    const char* what;
    std::string_view notification;
    engine::Ref<engine::Object> payload;
    // The sum over all the groups after this step, not what the step itself adds.
    std::string shown;
    bool announced;
  };
  // Traced by group: invitations go 1, 2; the sent request adds 0, so 2 stays; Lina's adds 1 for
  // 3, while Omar's in the same list adds none; missed games add 4 for 7. The accepted list has
  // one entry, which counts as 1 despite its Total of 5, giving 8. Invitations falling to 0 leave
  // 1 + 4 + 1 = 6, and a payload that is no dictionary changes nothing.
  const Step steps[] = {
      {"a first invitation", notification::kInvitationsUpdate, update({{"invitationsCount", "1"}}), "1",
       false},
      {"a second", notification::kInvitationsUpdate, update({{"invitationsCount", "2"}}), "2", true},
      {"a request the member sent", notification::kFriendInvitationUpdate,
       update({{"invitationsCount", "1"}}, "friendRequestData", arrayOf({friendRequest("Omar", false)})), "2",
       false},
      {"a request to the member", notification::kFriendInvitationUpdate,
       update({}, "friendRequestData", arrayOf({friendRequest("Lina", true), friendRequest("Omar", false)})),
       "3", true},
      {"missed games are counted unannounced", notification::kMissedGameInvitationUpdate,
       update({{"Total", "4"}}), "7", false},
      {"an accepted request, by its list", notification::kFriendAcceptNotifUpdate,
       update({{"Total", "5"}}, "friendAcceptData", arrayOf({contentEntry("acceptorName", "Huda")})), "8",
       false},
      {"a count that falls", notification::kInvitationsUpdate, update({{"invitationsCount", "0"}}), "6",
       false},
      {"no dictionary", notification::kInvitationsUpdate, engine::String::create("9"), "6", false},
  };
  // Two bells of different types listen from the start, so that a toast raised by each bell would
  // show up as two.
  const engine::Ref<Bell> menu = bellOnScreen(Bell::kMainMenu);
  const engine::Ref<Bell> table = bellOnScreen(Bell::kTable);
  EXPECT_EQ(shownNumber(*menu), "");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    engine::NotificationCenter::getInstance().post(step.notification, step.payload.get());
    app_.step();
    EXPECT_EQ(shownNumber(*menu), step.shown);
    EXPECT_EQ(shownNumber(*table), step.shown);
    EXPECT_EQ(toasts(), step.announced ? 1u : 0u) << "one toast for all bells";
    EXPECT_EQ(app_.shows("You have recieved a new invite"), step.announced);
    EXPECT_EQ(menu->isBlinking(), step.announced);
    EXPECT_EQ(table->isBlinking(), step.announced);
    // The toast and the blink of this step must be over before the next step counts toasts from
    // zero. Afterwards the blink must have left both the button and the bell visible.
    app_.advance(kQuietSeconds);
    EXPECT_TRUE(menu->getBellButton()->isVisible() && menu->isVisible());
  }

  // A bell built while notifications wait shows their number at once, unannounced.
  const engine::Ref<Bell> later = bellOnScreen(Bell::kMainMenu);
  app_.step();
  EXPECT_EQ(shownNumber(*later), "6");
  EXPECT_FALSE(later->isBlinking());
  EXPECT_EQ(toasts(), 0u);

  // Logging out forgets the counts: the next update shows none.
  rootOf().logoutHandler();
  EXPECT_EQ(Bell::counts().gameInvitations + Bell::counts().missedGameInvitations, 0);
  // Before the logout one friend request and one accepted request were counted. Had they survived,
  // this update of the missed games to 0 would show 2, so an empty bell proves that those groups
  // were cleared as well.
  engine::NotificationCenter::getInstance().post(notification::kMissedGameInvitationUpdate,
                                                 update({{"Total", "0"}}).get());
  EXPECT_EQ(shownNumber(*later), "");
  EXPECT_EQ(Bell::counts().total, 0);
}

// The bell was created with insideGame false, and the popup must report the same value after the
// tap has gone through the navigation.
TEST_F(InvitationBellTest, ATapOpensTheNotificationsSayingWhetherThePlayerIsAtATable) {
  const engine::Ref<Bell> bell = bellOnScreen(Bell::kMainMenu);
  app_.step();
  tapButton(bell->getBellButton());
  ASSERT_NE(popup(), nullptr);
  EXPECT_FALSE(popup()->isInsideGame());
  navigate(action::kHideInvitations);
}

TEST(InvitationBellAtTheTable, OfflineTheBellIsAtTheTableAndSaysSo) {
  OfflineTable offline;
  // The log has to exist before the tap, since it is what catches the request that the bell sends.
  NavigationLog navigation;
  // The scene hands out its badge as a more general type, so the cast also proves that a bell
  // stands there.
  auto* atTable = dynamic_cast<Bell*>(offline.scene()->getInvitationBadge());
  ASSERT_NE(atTable, nullptr);
  EXPECT_TRUE(atTable->isVisible()) << "offline the bell is at the table";
  EXPECT_EQ(atTable->getPosition(), (engine::Vec2{5, 180}));
  offline.app().tap(*itemOf(atTable->getBellButton()));
  ASSERT_FALSE(navigation.requests().empty());
  EXPECT_EQ(navigation.requests()[0]->getString("action"), action::kShowInvitations);
  // The flag travels as text, \"true\" or \"false\", just as the fixture's open() sends it.
  EXPECT_EQ(navigation.requests()[0]->getString("isInsideGame"), "true");
}

TEST(InvitationBellAtTheTable, AWifiGameHasNoBell) {
  OnlineTable table({.wifiClient = true});
  ASSERT_NE(table.grant(), nullptr);
  // In a WiFi game the badge is still built and merely hidden, so the test asks first that it
  // exists and then that it cannot be seen.
  ASSERT_NE(table.scene()->getInvitationBadge(), nullptr);
  EXPECT_FALSE(table.scene()->getInvitationBadge()->isVisible());
  EXPECT_FALSE(table.app().shows(Bell::kTableBell));
}

/// Two members of the real web service: Lina asks the player for friendship.
class BellAndServiceTest : public OnlineMenuTest {
 protected:
  // The counts belong to the class and not to one bell, so they outlive a test; they are cleared
  // before the service starts and again in the destructor.
  BellAndServiceTest() {
    Bell::resetAllValues();
    startService();
    me_ = registerMember("Samir");
    friend_ = registerMember("Lina");
  }
  ~BellAndServiceTest() override { Bell::resetAllValues(); }

  // The ids that registerMember returned: me_ enters the menu, friend_ goes into the path of the
  // request.
  std::string me_, friend_;
};

TEST_F(BellAndServiceTest, AFriendRequestAtTheServiceShowsOnTheBellAndIsAcceptedFromThePopup) {
  // Lina's request is posted straight to the service, past the app. With autoAccept=false it stays
  // pending, so there is something left to accept in the popup.
  const auto asked =
      client_->Post("/v0.1/members/" + friend_ + "/friendrequests/displayname/Samir?autoAccept=false", "{}",
                    "application/json; charset=utf-8");
  ASSERT_TRUE(asked && asked->status == 200);
  KRMMainMenuView& menu = showMenuAs(me_, "Samir");
  Bell* bell = menu.getTopInfoView()->getInvitationBell();
  ASSERT_NE(bell, nullptr);
  KRMFriendsList* strip = menu.getFriendsList();
  ASSERT_NE(strip, nullptr);
  // Waits until the strip has settled on having no friends; only then does the single entry at the
  // end prove that accepting put it there.
  ASSERT_TRUE(drainUntil([&] { return strip->getEmptyListLabel() != nullptr; }));
  navigate(action::kRequestNewNotifications);
  ASSERT_TRUE(drainUntil([&] { return bell->getCountLabel()->isVisible(); }));
  EXPECT_EQ(bell->getCountLabel()->getString(), "1");

  app_.tap(*itemOf(bell->getBellButton()));
  app_.advance(0.5f);
  KRMInvitationPopup* notifications = rootOf().getInvitationPopup();
  ASSERT_NE(notifications, nullptr);
  ASSERT_EQ(notifications->getRowCount(), 1u);
  EXPECT_TRUE(app_.shows("\n Lina sent you a friend request"));
  app_.tap(*itemOf(notifications->getRow(0)->getFirstButton()));
  // The answer travels to the service and back, so the vanishing number is waited for rather than
  // expected at once.
  ASSERT_TRUE(drainUntil([&] { return !bell->getCountLabel()->isVisible(); }));
  EXPECT_EQ(notifications->getRowCount(), 0u);
  EXPECT_EQ(rootOf().getNotificationUpdateIndicator(), nullptr);
  EXPECT_EQ(friendsOf(me_), (std::vector<std::string>{"Lina"}));
  ASSERT_TRUE(drainUntil([&] { return strip->getFriendListItems().size() == 1; }))
      << "the new friend joins the strip";
  EXPECT_EQ(strip->getFriendListItems()[0]->getNameLabel()->getString(), "Lina");
}

}  // namespace
}  // namespace dovrin::test
