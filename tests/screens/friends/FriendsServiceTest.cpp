// The friends roads against the real web service: a friend request by an Arabic nickname from the
// add-friend popup, a friend's picture downloaded for the strip and the card, and a removal that takes
// the friend named in the question even when the list has changed under it.

#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdio>

#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Array.h"
#include "screens/friends/KRMFriendInvitationLayer.h"
#include "services/model/KRMModel.h"
#include "services/rest/MemberPicture.h"
#include "tests/screens/friends/FriendsFixture.h"

namespace dovrin::test {
namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kArabicNickname[] = "سمير الحلبي";

class FriendsServiceTest : public FriendsTest {
 protected:
  // The service is started during construction, so a test body can register members from its first
  // line.
  explicit FriendsServiceTest(const std::string& language = "en") : FriendsTest(language) { startService(); }

  /// The menu of the member, once its friend list has come and filled the strip.
  KRMFriendsList& openMenu(const std::string& memberId, const std::string& name) {
    KRMMainMenuView& menu = showMenuAs(memberId, name);
    EXPECT_TRUE(drainUntil([&] { return !menu.getFriendsList()->getLoadingLabel()->isVisible(); }));
    return *menu.getFriendsList();
  }
  /// The members who asked `memberId` for friendship, as the service keeps them.
  std::vector<std::string> askersOf(const std::string& memberId) {
    // Asks the service itself, not the app's model, so a test sees what was really stored.
    const auto reply = client_->Post("/v0.1/members/" + memberId + "/friendrequests", "", kJson);
    // A failed request or an unreadable body leaves `json` null. The jansson calls below accept
    // that: the lookup gives null, the array size is 0 and json_decref does nothing, so the result
    // is an empty list.
    json_t* json = reply ? json_loadb(reply->body.data(), reply->body.size(), 0, nullptr) : nullptr;
    std::vector<std::string> askers;
    const json_t* data = json_object_get(json, "data");
    for (std::size_t index = 0; index < json_array_size(data); ++index) {
      const json_t* request = json_array_get(data, index);
      // The key is spelled as the service sends it. Requests the member sent to others are
      // skipped, and so is an entry whose flag is anything but a true boolean.
      if (json_is_true(json_object_get(request, "IsIncomming")))
        askers.push_back(json_string_value(json_object_get(request, "MemberId")));
    }
    // The strings read above belong to `json`; they were copied into `askers`, so the tree can go
    // now.
    json_decref(json);
    return askers;
  }
  // Gives the first tile with that name, or null. The pointer is borrowed from the strip's list
  // and adds no reference, so look the tile up again after the list changes.
  KRMFriendsListItem* tileOf(KRMFriendsList& strip, const std::string& name) {
    for (const engine::Ref<KRMFriendsListItem>& tile : strip.getFriendListItems())
      if (tile->getNameLabel()->getString() == name) return tile.get();
    return nullptr;
  }
};

class ArabicFriendsServiceTest : public FriendsServiceTest {
 protected:
  ArabicFriendsServiceTest() : FriendsServiceTest("ar") {}
};

TEST_F(ArabicFriendsServiceTest, AFriendRequestGoesToTheMemberOfAnArabicNicknameTypedInTheAddFriendPopup) {
  const std::string me = registerMember("Samir");
  const std::string other = registerMember(kArabicNickname);
  KRMFriendsList& strip = openMenu(me, "Samir");
  // A member just registered has no friends, so the strip starts with its empty label.
  EXPECT_NE(strip.getEmptyListLabel(), nullptr);
  app_.tap(*itemOf(strip.getAddFriendsButton()));
  KRMFriendInvitationLayer& popup = *rootOf().getFriendInvitationLayer();
  app_.tap(*itemOf(popup.getNicknameButton()));
  app_.tap(*popup.getEditBox());
  app_.type(kArabicNickname);
  app_.tap(*itemOf(popup.getPostButton()));
  // Checked straight after the tap, before drainUntil waits for the answer, because the last line
  // of the test expects this text to be gone by then.
  EXPECT_TRUE(app_.shows("Searching by nickName..."));
  ASSERT_TRUE(drainUntil([&] { return app_.shows("Friend request sent"); }))
      << ::testing::PrintToString(app_.texts());
  // Comparing the whole list shows that exactly one request arrived and that it came from `me`.
  EXPECT_EQ(askersOf(other), std::vector<std::string>{me});
  EXPECT_FALSE(app_.shows("Searching by nickName...")) << "the wait ends with the answer";
}

TEST_F(FriendsServiceTest, AFriendsPictureIsDownloadedForTheStripAndShownOnTheCard) {
  const std::string me = registerMember("Samir"), lina = registerMember("Lina");
  befriend(me, lina);
  const std::string file = pictureFile(lina + ".jpg");
  // A picture left by an earlier run would count as kept, and the strip would then ask for none
  // instead of one.
  std::remove(file.c_str());
  KRMFriendsList& strip = openMenu(me, "Samir");
  ASSERT_EQ(strip.getPictureRequests(), 1);
  ASSERT_TRUE(drainUntil([&] { return strip.getFriendListItems()[0]->getPicture()->showsPicture(file); }));
  tapTile(*strip.getFriendListItems()[0]);
  ASSERT_NE(rootOf().getFriendProfilePopup(), nullptr);
  EXPECT_TRUE(rootOf().getFriendProfilePopup()->getPicture()->showsPicture(file));
  rootOf().removeFriendMessageDialog();
  // Kept only to compare addresses: a different dictionary in the model means that a new friends
  // reply has been stored. It is not read through, as the old dictionary may be gone by then.
  const engine::Dictionary* before = member().getFriendsInfo().get();
  navigate(action::kDeleteAndUpdateFriendList);
  ASSERT_TRUE(drainUntil([&] { return member().getFriendsInfo().get() != before; }));
  // The count is still 1 although the list was loaded twice, since the file from the first
  // download is on disk.
  EXPECT_EQ(strip.getPictureRequests(), 1) << "a kept picture is not fetched again";
  std::remove(file.c_str());
}

TEST_F(FriendsServiceTest, ARemovalTakesTheFriendNamedInTheQuestionAfterTheListChanged) {
  const std::string me = registerMember("Samir"), lina = registerMember("Lina"),
                    omar = registerMember("Omar");
  befriend(me, lina);
  befriend(me, omar);
  KRMFriendsList& strip = openMenu(me, "Samir");
  // Both friends must be listed first, or the swap below would change nothing.
  ASSERT_EQ(strip.getFriendListItems().size(), 2u);
  KRMFriendsListItem* tile = tileOf(strip, "Lina");
  ASSERT_NE(tile, nullptr);
  tapTile(*tile);
  app_.tap(*itemOf(rootOf().getFriendProfilePopup()->getDeleteButton()));
  ASSERT_NE(rootOf().getDeleteFriendConfirmation(), nullptr);
  EXPECT_TRUE(app_.shows(localizedText(TextId::ConfirmRemoveFriend) + " Lina " +
                         localizedText(TextId::FromYourFriends)));
  // A later list puts the friends the other way round while the question is open.
  const engine::Ref<engine::Array> items = member().getFriendsInfo()->getArray("Items");
  // The Ref keeps the entry alive between removeAt and add. Moving the first of two entries to the
  // end swaps them: [Lina, Omar] becomes [Omar, Lina]. A removal that went by the position of the
  // tapped tile would now hit Omar.
  const engine::Ref<engine::Object> first = items->get(0);
  items->removeAt(0);
  items->add(first);
  // The array in the model was changed in place, so this refreshes the strip without a new reply
  // from the service.
  navigate(action::kUpdateFriendList);
  app_.tap(localizedImagePath(ImageId::YesButton));
  // The service's own list is awaited first, then the strip, which can only follow once the
  // removal is stored and the list has been fetched or rebuilt.
  ASSERT_TRUE(drainUntil([&] { return friendsOf(me) == std::vector<std::string>{"Omar"}; }));
  ASSERT_TRUE(drainUntil([&] { return tileNames(strip) == std::vector<std::string>{"Omar"}; }))
      << "the strip is listed again after the removal";
}

}  // namespace
}  // namespace dovrin::test
