// The notifications as the player sees them, in English and in Arabic: the top bar's bell with a number,
// the popup with nothing in it and with every kind of row, each row clear of the others and of the screen's
// edges, and the bell at the table.

#include <gtest/gtest.h>

#include <string>

#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/friends/KRMInvitationNotificator.h"
#include "screens/friends/KRMInvitationPopup.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/screens/invitations/InvitationsFixture.h"
#include "tests/screens/mainmenu/OnlineMenuFixture.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

/// Long enough for a popup to stand still.
constexpr float kSettleSeconds = 1;

// Six rows in all: two games, two requests, one missed game and one accepted request. Both
// requests are incoming, since outgoing ones get no row. The walk relies on there being more than
// three rows.
void fillEveryGroup(KRMInvitationPopup& popup) {
  popup.buildListWith(invitationsOf({gameInvitation("Samir", "4512"), gameInvitation("Huda", "7005")}).get());
  popup.buildListWithFriendRequests(
      arrayOf({friendRequest("Lina", true), friendRequest("Omar", true)}).get());
  popup.buildListWithMissedGameInvitations(arrayOf({contentEntry("friendName", "Karim")}).get());
  popup.buildListWithAcceptedFriendRequests(arrayOf({contentEntry("acceptorName", "Rana")}).get());
}

// The font size that the caption really has on screen, read from the label under the button's tag;
// 0 stands for a button without such a label.
float captionSize(const KRMButton* button) {
  const auto* label =
      dynamic_cast<const engine::Label*>(itemOf(button)->getChildByTag(KRMSprite::kButtonLabelTag));
  return label ? label->getFontSize() : 0;
}

/// The row's text and buttons lie on the screen and clear of each other, and both captions are alike.
void expectRowApart(const KRMInvitationListItem& row) {
  // Rows for missed games and accepted requests have one button, so the second one joins the
  // comparison only where it exists.
  ScreenParts parts = {{"text", row.getTextLabel()}, {"first", itemOf(row.getFirstButton())}};
  if (row.getSecondButton()) {
    parts.push_back({"second", itemOf(row.getSecondButton())});
    EXPECT_EQ(captionSize(row.getSecondButton()), captionSize(row.getFirstButton()));
  }
  expectOnScreenAndApart(parts);
}

class InvitationPictures : public OnlineMenuTest {
 protected:
  // The language goes to the base class, which starts the app in it, and is kept to name the
  // pictures. The counts are cleared first because they are shared by all bells and outlive a
  // test.
  explicit InvitationPictures(const std::string& language) : OnlineMenuTest(language), language_(language) {
    KRMInvitationNotificator::resetAllValues();
    startService();
    me_ = registerMember("Samir");
  }
  ~InvitationPictures() override { KRMInvitationNotificator::resetAllValues(); }

  // The file name is made of the language and the name, for example en_invitations_bell_number, so
  // the two languages do not overwrite each other.
  void picture(const std::string& name) {
    app_.advance(kSettleSeconds);
    EXPECT_TRUE(app_.saveScreenshot(language_ + "_invitations_" + name));
  }

  // The order matters: the bell is pictured first, the popup is opened by tapping it, and the
  // empty popup is pictured before the rows go in.
  void walk() {
    KRMMainMenuView& menu = showMenuAs(me_, "Samir");
    // The replies to the menu's own requests are taken in first, so that none arrives after the
    // posted 3 and changes the bell.
    ASSERT_TRUE(drainReplies());
    KRMInvitationNotificator* bell = menu.getTopInfoView()->getInvitationBell();
    ASSERT_NE(bell, nullptr);
    // Only a count is posted and no list, so the bell says 3 while the popup that it opens still
    // has no rows and shows its empty label.
    const engine::Ref<engine::Dictionary> three = engine::Dictionary::create({{"invitationsCount", "3"}});
    engine::NotificationCenter::getInstance().post(notification::kInvitationsUpdate, three.get());
    EXPECT_TRUE(app_.shows("3"));
    picture("bell_number");

    app_.tap(*itemOf(bell->getBellButton()));
    app_.advance(kSettleSeconds);
    KRMInvitationPopup* popup = rootOf().getInvitationPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getEmptyLabel()->isVisible());
    expectOnScreenAndApart({{"back", itemOf(popup->getBackButton())}, {"empty", popup->getEmptyLabel()}});
    picture("popup_empty");

    fillEveryGroup(*popup);
    app_.step();
    // Only the first three rows are measured before scrolling; the later ones are measured after
    // it, because a row must be on the screen to pass.
    for (unsigned index = 0; index < 3; ++index) expectRowApart(*popup->getRow(index));
    picture("popup_full");
    // The last rows, scrolled up into sight.
    popup->getTableView()->setContentOffset({0, 0});
    app_.step();
    for (unsigned index = 3; index < popup->getRowCount(); ++index) expectRowApart(*popup->getRow(index));
    picture("popup_full_end");
  }

  std::string language_;
  std::string me_;
};

// TEST_F builds its fixture without arguments, so each language needs a class of its own to pass
// it on.
class InvitationPicturesInEnglish : public InvitationPictures {
 protected:
  InvitationPicturesInEnglish() : InvitationPictures("en") {}
};
class InvitationPicturesInArabic : public InvitationPictures {
 protected:
  InvitationPicturesInArabic() : InvitationPictures("ar") {}
};

TEST_F(InvitationPicturesInEnglish, TheBellAndThePopupEmptyAndFull) { walk(); }
TEST_F(InvitationPicturesInArabic, TheBellAndThePopupEmptyAndFull) { walk(); }

// Each pass builds a new table, because the language is given when the table is made. The counts
// are cleared at both ends of the pass, so the 2 posted for English cannot reach the Arabic table
// or a later test.
TEST(InvitationPicturesAtTheTable, TheBellWithANumber) {
  for (const char* language : {"en", "ar"}) {
    KRMInvitationNotificator::resetAllValues();
    OfflineTable table({.language = language});
    const engine::Ref<engine::Dictionary> two = engine::Dictionary::create({{"invitationsCount", "2"}});
    engine::NotificationCenter::getInstance().post(notification::kInvitationsUpdate, two.get());
    table.app().advance(kSettleSeconds);
    EXPECT_TRUE(table.app().shows(KRMInvitationNotificator::kTableBellActive));
    EXPECT_TRUE(table.app().saveScreenshot(std::string(language) + "_invitations_table_bell"));
    KRMInvitationNotificator::resetAllValues();
  }
}

}  // namespace
}  // namespace dovrin::test
