// The steps of a member's app among friends, on top of the online road's (`OnlineDeviceSteps`): what the
// member owns as the app keeps it, and, by real touches, the friends strip, the add-friend popup, the bell
// and its notifications, the store, and at the table the friends list, the Orvek chooser and the gestures.
// A step that the online road knows is handed to it.
//
//   friends N             waits until the list opened at the table, or else the menu's strip, lists N
//                         friends: "name:online,name:offline" in the list's order
//   add-friend NICK       the strip's add-friends button, the nickname search with the nickname typed in,
//                         and its post button: the message that answers; the message and the popups are
//                         closed again
//   await-bell N          waits until the bell in sight (the menu's or the table's) counts N
//   notifications         the bell's popup, opened: its rows, "type:text|..."
//   accept-row NAME       in the bell's popup, the first button (Accept or Join) of the row naming NAME, or
//                         with "game" of the first game invitation
//   close-notifications   the bell's popup's back button
//   delete-friend NAME    the friend's tile in the menu's strip, its profile's delete button and the
//                         question's yes: the question
//   open-friends-list     at the table, the friends button of the side panel, which opens the friends list
//   invite NAME           in the list opened at the table, the friend's tile and the profile's invite
//                         button: the message then shown
//   close-list            the close button of the list opened at the table
//   open-store            the menu's store button, until the store shows
//   store-buy CAT ID      the category's button and the product's buy button: the wait or message that
//                         follows
//   close-store           the store's close button, back to the menu
//   create-wearing ID     the menu's create button and the wizard's pages, the sheesha page turned to the
//                         item, to the table: the item the wizard asked to wear, or nothing
//   seat-orvek LEVEL SEAT at the table, the free seat's plate, its add-Orvek button and the level's card in
//                         the chooser: the member id of the computer player that sits down
//   member                the signed-in member's id
//   balance               the crystals that the app keeps for the member
//   await-balance N       waits until the app keeps N crystals for the member
//   stock ID              the count of the item that the app keeps, "0" for none
//   await-stock ID N      waits until that count is N
//   seat-of NAME          the seat at which the table shows that player, in this table's numbering
//   sheesha-of NAME       waits until that player's figure at the table wears a sheesha: its item id
//   gesture-buy ID        opens the table's gesture panel, taps the gesture, which the member owns none of,
//                         and its buy button, and sees the wait or the message that follows: its text
//   await-answer          waits until the app has its answers from the service and ends its waits: the
//                         message then shown, or nothing
//   gesture-send ID SEAT  opens the panel, taps the owned gesture and then the player at the seat
//   await-gesture ID      waits until this table has played that gesture; the gestures played, in order
//   await-table           waits until a table is what the member sees
//   leave                 quits the table through its settings, back to the menu
//   message               the message shown now, or nothing
//   messages              every message shown since this step was last taken, in order
//   close-message         the message's button
#pragma once

#include <string>
#include <vector>

#include "tests/journeys/tables/device/OnlineDeviceSteps.h"

namespace dovrin {
class KRMFriendsList;
class KRMFriendsListItem;
class KRMGesturesView;
class KRMInvitationPopup;
}  // namespace dovrin

namespace dovrin::test {

class SocialDeviceSteps : public OnlineDeviceSteps {
 public:
  using OnlineDeviceSteps::OnlineDeviceSteps;

  Reply run(const std::string& line) override;
  /// One frame of the online road's, noting the messages that show and the gestures that start to play.
  void frame() override;

 private:
  using Step = Reply (SocialDeviceSteps::*)(const std::string& argument);
  struct Command {
    const char* name;
    Step step;
  };

  /// Frames until the app has no web request, purchase or wait of its own left.
  bool settleRequests();
  /// The text of the message popup on screen, or nothing.
  static std::string messageShown();
  /// The table's gesture panel, opened and still; null when there is none.
  KRMGesturesView* openGestures();
  void noteGestures();
  void noteMessages();
  /// The seat at which the table shows that player; -1 when none shows after a while.
  int seatNamed(const std::string& name);

  /// The list opened at the table while it is open, else the menu's strip, once it has listed; null when
  /// none comes.
  KRMFriendsList* listedFriends();
  /// The same without waiting.
  KRMFriendsList* friendsListed();
  static KRMFriendsListItem* friendTile(KRMFriendsList& strip, const std::string& name);
  /// The bell's popup, opened by the bell when it is not open; null when none comes.
  KRMInvitationPopup* openNotifications();

  Reply friends(const std::string& argument);
  Reply addFriend(const std::string& argument);
  Reply awaitBell(const std::string& argument);
  Reply notifications(const std::string& argument);
  Reply acceptRow(const std::string& argument);
  Reply closeNotifications(const std::string& argument);
  Reply deleteFriend(const std::string& argument);
  Reply openFriendsList(const std::string& argument);
  Reply invite(const std::string& argument);
  Reply closeList(const std::string& argument);
  Reply openStore(const std::string& argument);
  Reply storeBuy(const std::string& argument);
  Reply closeStore(const std::string& argument);
  Reply createWearing(const std::string& argument);
  Reply seatOrvek(const std::string& argument);

  Reply member(const std::string& argument);
  Reply balance(const std::string& argument);
  Reply awaitBalance(const std::string& argument);
  Reply stock(const std::string& argument);
  Reply awaitStock(const std::string& argument);
  Reply seatOf(const std::string& argument);
  Reply sheeshaOf(const std::string& argument);
  Reply gestureBuy(const std::string& argument);
  Reply awaitAnswer(const std::string& argument);
  Reply gestureSend(const std::string& argument);
  Reply awaitGesture(const std::string& argument);
  Reply awaitTable(const std::string& argument);
  Reply leave(const std::string& argument);
  Reply message(const std::string& argument);
  Reply messages(const std::string& argument);
  Reply closeMessage(const std::string& argument);

  static const Command kCommands[];

  /// The gestures that have started to play at this table, in order, and those playing now.
  std::vector<std::string> gesturesPlayed_;
  std::vector<int> playing_;
  /// The messages shown since the test last asked, and the one shown now.
  std::vector<std::string> messagesSeen_;
  std::string messageNow_;
};

}  // namespace dovrin::test
