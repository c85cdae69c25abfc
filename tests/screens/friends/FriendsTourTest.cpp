// The friends' pictures in the tour (`scripts/tour` runs the suites named for the tour): the strip full and
// empty, the add-friend popup and its nickname box, a friend's card and the member's own, and the list
// opened at the table, in English and in Arabic, against the real web service.

#include <gtest/gtest.h>

#include <string>

#include "foundation/navigation/Navigation.h"
#include "screens/friends/KRMFriendInvitationLayer.h"
#include "services/model/KRMModel.h"
#include "tests/screens/friends/FriendsFixture.h"

namespace dovrin::test {
namespace {

class FriendsTour : public FriendsTest {
 protected:
  // Number of the first screenshot. step counts up from it, so a walk saves
  // "en_71_friends_strip_empty" to "en_78_invite_friend_profile". Each test has its own fixture
  // and starts at 71 again; the language in front keeps the names apart.
  static constexpr int kFirstPicture = 71;
  static constexpr float kSettleSeconds = 1;

  // The base class needs the language before this object exists, so it comes from a static
  // function. GoogleTest already knows the current test while it constructs the fixture.
  FriendsTour() : FriendsTest(languageOfThisTest()) { startService(); }
  static std::string languageOfThisTest() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return name.ends_with("Arabic") ? "ar" : "en";
  }
  void step(const std::string& name) {
    app_.advance(kSettleSeconds);
    EXPECT_TRUE(app_.saveScreenshot(language_ + "_" + std::to_string(next_++) + "_" + name));
  }
  KRMFriendsList& openMenu(const std::string& memberId, const std::string& name) {
    KRMMainMenuView& menu = showMenuAs(memberId, name);
    EXPECT_TRUE(drainUntil([&] { return !menu.getFriendsList()->getLoadingLabel()->isVisible(); }));
    return *menu.getFriendsList();
  }
  void walk() {
    // The language is part of the registered nickname, so the English and Arabic walks register
    // different members, such as "Loneren" and "Lonerar".
    const std::string loner = registerMember("Loner" + language_);
    KRMFriendsList& empty = openMenu(loner, "Loner");
    ASSERT_NE(empty.getEmptyListLabel(), nullptr);
    step("friends_strip_empty");
    const std::string me = registerMember("Samir" + language_);
    for (const char* name : {"Lina", "Omar", "Rami", "Hala", "Yusuf", "Nour", "Karim", "Dana"})
      befriend(me, registerMember(name + language_));
    loadProfileOf(me);
    KRMFriendsList& full = openMenu(me, "Samir");
    ASSERT_EQ(full.getFriendListItems().size(), 8u);
    // Lets the controller's open requests finish, so that none changes the screen between
    // pictures.
    ASSERT_TRUE(drainUntil([&] { return controller().getRequestsInFlight().empty(); }));
    // The result is dropped on purpose of the walk going on: if the first picture never comes, the
    // strip is saved with its placeholder and the test does not fail here.
    drainUntil([&] {
      return !full.getFriendListItems()[0]->getPicture()->showsPicture(KRMFriendsListItem::kPlaceholder);
    });
    step("friends_strip_full");
    tapTile(*full.getFriendListItems()[0]);
    step("friend_profile");
    // Each dialog is closed before the next is opened, so a screenshot shows one at a time.
    rootOf().removeFriendMessageDialog();
    navigate(action::kShowPlayerProfileInformationDialog);
    step("own_profile");
    rootOf().removeFriendMessageDialog();
    app_.tap(*itemOf(full.getAddFriendsButton()));
    step("add_friend");
    app_.tap(*itemOf(rootOf().getFriendInvitationLayer()->getNicknameButton()));
    step("add_friend_nickname");
    rootOf().removeFriendInvitationDialog();
    navigate(action::kAddFriendList);
    // This list belongs to the root object and is filled separately from the menu's `full`, so it
    // needs its own wait before a tile can be indexed.
    ASSERT_TRUE(drainUntil([&] { return rootOf().getFriendsList()->getFriendListItems().size() == 8u; }));
    step("invite_friends");
    tapTile(*rootOf().getFriendsList()->getFriendListItems()[1]);
    step("invite_friend_profile");
  }

 private:
  int next_ = kFirstPicture;
};

// The end of the test's name picks the language: a name ending in "Arabic" runs in Arabic and any
// other in English, so renaming a test can change what it shows.
TEST_F(FriendsTour, FriendsInEnglish) { walk(); }
TEST_F(FriendsTour, FriendsInArabic) { walk(); }

}  // namespace
}  // namespace dovrin::test
