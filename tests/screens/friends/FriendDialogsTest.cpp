// The dialogs around the friends strip, opened by the root object: a player's profile card in its three
// kinds, the list opened at the table with its own friend list, and the add-friend popup and its
// nickname box.

#include <gtest/gtest.h>

#include "foundation/kit/KRMWorkingIndicator.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/friends/KRMFriendInvitationLayer.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "services/model/KRMModel.h"
#include "tests/screens/friends/FriendsFixture.h"

namespace dovrin::test {
namespace {

// Drives the dialogs by navigation requests and taps, and reads the result from the root object's
// getters, which give a null pointer once a dialog is gone. showStrip puts up a set friend list,
// open posts the request that a tile would make and returns the resulting profile card, and
// navigation_ records the actions that follow. A test clears that record just before the tap it
// wants to judge. Each row here gives a friend's id, name, online state, level and, if wanted,
// further JSON fields.
const std::string kThreeFriends = friendsReply(
    {{"81", "Lina", true, 9, R"("InGame":true,"GameId":"5150","Score":"1200","Country":"Jordan")"},
     {"82", "Omar", true, 4, R"("Score":"80")"},
     {"83", "Rami", false, 2}});

class FriendDialogsTest : public FriendsTest {
 protected:
  KRMFriendsListItemPopUp* profile() { return rootOf().getFriendProfilePopup(); }
  /// The card that a tile of the list opened at the table, or of the menu, asks for.
  KRMFriendsListItemPopUp* open(int index, const char* where, bool inGame) {
    // The request carries its values as text, so the index goes as a decimal string. isInGame is
    // added just for true and left out otherwise. The card is read right after the post, without a
    // wait, so the request has to be handled within post; null means that no card is open.
    const engine::Ref<engine::Dictionary> request =
        engine::Dictionary::create({{"action", std::string(action::kShowFriendsInvitationDialog)},
                                    {"indexOfItem", std::to_string(index)},
                                    {"popupType", where}});
    if (inGame) request->set("isInGame", "true");
    engine::NotificationCenter::getInstance().post(kNavigation, request.get());
    return profile();
  }
};

TEST_F(FriendDialogsTest, AProfileCardHasTheButtonsOfWhereItWasOpened) {
  showStrip(kThreeFriends);
  struct Case {
    const char* name;
    int index;
    const char* where;
    bool inGame;
    bool message, join, remove;
  };
  // Where the card is opened picks its buttons: from the table, message, with join beside it if
  // the friend is playing; from the menu, delete alone.
  const Case cases[] = {
      {"friend at a table, from the table", 0, "gameViewInvitation", true, true, true, false},
      {"friend not at a table, from the table", 1, "gameViewInvitation", false, true, false, false},
      {"friend from the menu", 2, "menuViewInvitation", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KRMFriendsListItemPopUp* card = open(c.index, c.where, c.inGame);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getMessageButton() != nullptr, c.message);
    EXPECT_EQ(card->getJoinButton() != nullptr, c.join);
    EXPECT_EQ(card->getDeleteButton() != nullptr, c.remove);
    EXPECT_EQ(card->getTitleLabel()->getString(), localizedText(TextId::Profile));
    if (c.message) {
      const float middle = worldBox(*card->getMask()).midX();
      const float x = worldBox(*itemOf(card->getMessageButton())).midX();
      if (c.join) {
        EXPECT_LT(x, middle);
      } else {
        EXPECT_NEAR(x, middle, 1) << "alone, the message button is centred";
      }
    }
    picture(std::string("profile_") + (c.join ? "join" : c.remove ? "delete" : "message"));
    app_.tap(*itemOf(card->getCloseButton()));
    EXPECT_EQ(profile(), nullptr);
  }
  EXPECT_FALSE(rootOf().getPopupLayer()->isVisible()) << "closing the last dialog hides the popup layer";
}

TEST_F(FriendDialogsTest, AFriendsCardShowsTheFriendsFiguresAndNothingForAnIndexThatNoLongerFits) {
  showStrip(friendsReply({{"91", "Lina", true, 9, R"("Score":"1200","Country":"Jordan","FbId":"-1")"},
                          {"92", "Omar", false, 3}}));
  // The figures go into the stored friend list before the cards open, as the cards are filled from
  // there. Lina gets both: 12 won and 5 lost make 17 played. Omar gets 4 won and no lost figure,
  // so no sum is made and his card keeps its own 37.
  member().getFriendsInfo()->getArray("Items")->getDictionary(0)->getDictionary("Member")->set("GamesWon",
                                                                                               "12");
  member().getFriendsInfo()->getArray("Items")->getDictionary(0)->getDictionary("Member")->set("GamesLost",
                                                                                               "5");
  member().getFriendsInfo()->getArray("Items")->getDictionary(1)->getDictionary("Member")->set("GamesWon",
                                                                                               "4");
  KRMFriendsListItemPopUp* lina = open(0, "menuViewInvitation", false);
  ASSERT_NE(lina, nullptr);
  EXPECT_EQ(lina->getNameLabel()->getString(), "Lina");
  EXPECT_EQ(lina->getLevelLabel()->getString(), "9");
  EXPECT_EQ(lina->getScoreLabel()->getString(), "1200");
  EXPECT_EQ(lina->getCountryLabel()->getString(), "Jordan");
  EXPECT_EQ(lina->getGamesWonLabel()->getString(), "12");
  EXPECT_EQ(lina->getGamesPlayedLabel()->getString(), "17");
  EXPECT_EQ(lina->getStatusLabel()->getString(), localizedText(TextId::Online));
  EXPECT_TRUE(lina->getPicture()->showsPicture(KRMFriendsListItemPopUp::kPlaceholder));
  // Opened while Lina's card is still up: profile() now gives Omar's card, and the earlier pointer
  // is not used again.
  KRMFriendsListItemPopUp* omar = open(1, "menuViewInvitation", false);
  ASSERT_NE(omar, nullptr);
  EXPECT_EQ(omar->getGamesPlayedLabel()->getString(), "37") << "played needs both games won and lost";
  EXPECT_EQ(omar->getScoreLabel()->getString(), "3 375") << "no score, the card's own";
  // The text "true" does not mean online here; it reads as offline just as "0" does.
  for (const char* status : {"0", "", "true"}) {
    omar->setPlayerStatus(status);
    EXPECT_EQ(omar->getStatusLabel()->getString(), localizedText(TextId::Offline)) << status;
  }
  // The open card has to go first. Otherwise profile() could still return it, and the null check
  // could not tell a refused index from an accepted one.
  rootOf().removeFriendMessageDialog();
  // With two friends the valid indexes are 0 and 1, so 2 is just past the end and -3 lies below
  // the start. The value -1 is not a stray index: the member's own card carries it.
  for (const int index : {2, -3}) {
    EXPECT_EQ(open(index, "menuViewInvitation", false), nullptr) << index;
  }
}

TEST_F(FriendDialogsTest, TheMembersOwnProfileHasNoFriendButtonsButTheSocialNetworkConnection) {
  showStrip(kThreeFriends);
  member().setScore("4321");
  navigate(action::kShowPlayerProfileInformationDialog);
  KRMFriendsListItemPopUp* card = profile();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getKind(), KRMFriendsListItemPopUp::kOwnProfile);
  EXPECT_EQ(card->getIndex(), -1);
  EXPECT_EQ(card->getNameLabel()->getString(), "Samir");
  EXPECT_EQ(card->getScoreLabel()->getString(), "4321");
  EXPECT_EQ(card->getTitleLabel()->getString(), localizedText(TextId::MyProfile));
  for (KRMButton* none : {card->getMessageButton(), card->getJoinButton(), card->getDeleteButton()})
    EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(app_.shows(localizedImagePath(ImageId::SocialConnect)));
  picture("own_profile");
}

TEST_F(FriendDialogsTest, TheActionButtonsOfACardAskTheRootObjectAndCloseTheCard) {
  showStrip(kThreeFriends);
  struct Case {
    const char* where;
    bool inGame;
    KRMButton* (KRMFriendsListItemPopUp::*button)() const;
    std::string_view action;
  };
  // Each row holds a pointer to the getter of its button, applied to the card through
  // card->*c.button. The rows all use friend 0, so the delete request must name Lina and member
  // 81.
  const Case cases[] = {
      {"gameViewInvitation", false, &KRMFriendsListItemPopUp::getMessageButton, action::kSendInviteOrMessage},
      {"gameViewInvitation", true, &KRMFriendsListItemPopUp::getJoinButton, action::kGameAcceptWarning},
      {"menuViewInvitation", false, &KRMFriendsListItemPopUp::getDeleteButton, action::kDeleteFriend},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    KRMFriendsListItemPopUp* card = open(0, c.where, c.inGame);
    ASSERT_NE(card, nullptr);
    // Opening the card was itself a navigation request; clearing here leaves requestsOf with what
    // the tap asked for.
    navigation_.clear();
    app_.tap(*itemOf((card->*c.button)()));
    const auto asked = requestsOf(c.action);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(card->getParent(), nullptr);
    // A delete or join request leads on to a further step, so both are brought to an end here
    // before the next case opens its card.
    if (c.action == action::kDeleteFriend) {
      EXPECT_EQ(asked[0]->getString("name"), "Lina");
      EXPECT_EQ(asked[0]->getString("memberID"), "81");
      navigate(action::kDeleteFriendConfirmFailed);
    }
    if (c.action == action::kGameAcceptWarning) {
      EXPECT_EQ(asked[0]->getString("removeFriendList"), "true");
      rootOf().removeAllPopups();
    }
    rootOf().removeFriendMessageDialog();
  }
}

TEST_F(FriendDialogsTest, TheListAtTheTableTakesItsOwnFriendListAndClosesByATapOutside) {
  showStrip(kThreeFriends);
  navigation_.clear();
  standIn_->waitForRequests(1);
  // Counted before the list opens, so that asked + 1 below needs a request beyond those already
  // received; a list filled from the old data alone would fail.
  const std::size_t asked = standIn_->paths().size();
  navigate(action::kAddFriendList);
  KRMFriendsList* list = rootOf().getFriendsList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getFriendListType(), KRMFriendsListItem::kInGame);
  EXPECT_TRUE(controller().getIsInGameList());
  ASSERT_TRUE(standIn_->waitForRequests(asked + 1)) << "the list asks for the friends afresh";
  // Receiving the request is not enough: the reply still has to be handled before the tiles exist,
  // so the test drains until the list has them.
  ASSERT_TRUE(drainUntil([&] { return !list->getFriendListItems().empty(); }));
  EXPECT_EQ(tileNames(*list), (std::vector<std::string>{"Lina", "Omar", "Rami"}));
  EXPECT_TRUE(app_.shows(localizedText(TextId::InviteFriendsToGame)));
  picture("invite_list");
  // Lina's row says InGame, so her card opened from this list is the kind with the join button.
  tapTile(*list->getFriendListItems()[0]);
  ASSERT_NE(profile(), nullptr);
  EXPECT_EQ(profile()->getKind(), KRMFriendsListItemPopUp::kFriendAtTable);
  EXPECT_NE(profile()->getJoinButton(), nullptr);
  picture("invite_profile");
  // The card goes first, so that the next tap, outside the list, is judged by what it does to the
  // list itself.
  app_.tap(*itemOf(profile()->getCloseButton()));
  app_.tapAt({240, 300});
  EXPECT_EQ(rootOf().getFriendsList(), nullptr);
  EXPECT_FALSE(controller().getIsInGameList()) << "the menu's strip takes the lists again";
  EXPECT_FALSE(rootOf().getPopupLayer()->isVisible());
}

TEST_F(FriendDialogsTest, TheAddFriendPopupSendsATypedNicknameAndNothingForAnEmptyBox) {
  KRMFriendsList& shown = showStrip(kThreeFriends);
  app_.tap(*itemOf(shown.getAddFriendsButton()));
  KRMFriendInvitationLayer* popup = rootOf().getFriendInvitationLayer();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getTag(), KRMFriendInvitationLayer::kTag);
  expectOnScreenAndApart({{"wall post", itemOf(popup->getFacebookButton())},
                          {"sms", itemOf(popup->getSmsButton())},
                          {"e-mail", itemOf(popup->getEmailButton())},
                          {"nickname", itemOf(popup->getNicknameButton())},
                          {"close", itemOf(popup->getCloseButton())},
                          {"title", popup->getTitleLabel()}});
  picture("add_friend");
  navigation_.clear();
  app_.tapAt({60, 300});
  app_.tapAt({240, 40});
  EXPECT_TRUE(navigation_.actions().empty()) << "touches outside the buttons are the popup's";
  // The popup stays open through these three messages although the action is called a dismissal:
  // what ends is the loading indicator. The log is cleared for each button, or the dismissal of
  // the one before would end the wait at once.
  for (KRMButton* message : {popup->getSmsButton(), popup->getEmailButton(), popup->getFacebookButton()}) {
    navigation_.clear();
    app_.tap(*itemOf(message));
    ASSERT_TRUE(drainUntil([&] { return navigation_.saw(action::kFriendInvitationLayerDismiss); }))
        << "the wait ends as the message goes";
    EXPECT_TRUE(navigation_.saw(action::kFriendInvitationLayerLoadingMessages));
    EXPECT_EQ(rootOf().getAddFriendLoadingIndicator(), nullptr);
  }
  app_.tap(*itemOf(popup->getNicknameButton()));
  ASSERT_NE(popup->getNicknamePopup(), nullptr);
  picture("nickname_box");
  navigation_.clear();
  // The box is still empty here, so the tap must neither search nor close the nickname box, which
  // stays ready for typing.
  app_.tap(*itemOf(popup->getPostButton()));
  EXPECT_FALSE(navigation_.saw(action::kSearchByNickName));
  EXPECT_TRUE(popup->getNicknamePopup()->isTouchEnabled());
  app_.tap(*popup->getEditBox());
  app_.type("Nick Name ");
  app_.tap(*itemOf(popup->getPostButton()));
  const auto asked = requestsOf(action::kSearchByNickName);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->getString("nickName"), "Nick Name ") << "blanks and all";
  EXPECT_TRUE(popup->getEditBox()->getText().empty());
  ASSERT_TRUE(drainUntil([&] { return app_.shows("Friend request already sent / Nickname Not Found"); }))
      << "the stand-in knows no member";
  EXPECT_FALSE(app_.shows("Searching by nickName...")) << "a refused search ends its wait";
  // This closes the message about the search, not the nickname box, whose own close button is
  // tapped next.
  app_.tap(localizedImagePath(ImageId::CloseButton));
  app_.tap(*itemOf(popup->getNicknameCloseButton()));
  EXPECT_EQ(popup->getNicknamePopup(), nullptr);
}

}  // namespace
}  // namespace dovrin::test
