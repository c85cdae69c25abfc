// The friends' steps: the main menu's strip, the add-friend popup and its
// nickname search, the bell and the notifications popup, the friend's profile
// and its removal, and the friends list opened at the table.
#include <functional>
#include <string>
#include <vector>

#include "foundation/kit/KRMBasePopup.h"
#include "foundation/kit/KRMButton.h"
#include "foundation/kit/KRMPopupView.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/Label.h"
#include "screens/friends/KRMFriendInvitationLayer.h"
#include "screens/friends/KRMFriendsList.h"
#include "screens/friends/KRMFriendsListItem.h"
#include "screens/friends/KRMFriendsListItemPopUp.h"
#include "screens/friends/KRMInvitationListItem.h"
#include "screens/friends/KRMInvitationNotificator.h"
#include "screens/friends/KRMInvitationPopup.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/menus/KRMTopInfoView.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/journeys/social/device/SocialDeviceSteps.h"

namespace dovrin::test {
namespace {

constexpr double kStepSeconds = 60;
// A tile is online only while its status dot shows this picture; a tile without a dot, or with
// another picture on it, is reported as offline.
constexpr const char* kOnline = "OnlineScreen/circle_green.png";
/// What names the first game invitation in `accept-row`.
constexpr const char* kGameRow = "game";
constexpr const char* kFriendsButton = "Misc/myfriends_button.png";

/// Every node of the class under `root` that is drawn, in drawing order.
template <class T>
void collectShown(engine::Node& root, std::vector<T*>& found) {
  if (!root.isVisible()) return;
  if (auto* node = dynamic_cast<T*>(&root); node != nullptr && drawn(node)) found.push_back(node);
  for (const engine::Ref<engine::Node>& child : root.getChildren()) collectShown(*child, found);
}

template <class T>
std::vector<T*> allShown(engine::Node* root) {
  std::vector<T*> found;
  if (root != nullptr) collectShown(*root, found);
  return found;
}

std::string nameOn(const KRMFriendsListItem& tile) { return tile.getNameLabel()->getString(); }

bool online(const KRMFriendsListItem& tile) {
  const engine::Sprite* dot = tile.getStatusDot();
  return dot != nullptr && dot->showsPicture(kOnline);
}

}  // namespace

/// The list opened at the table while it is open, else the menu's strip, once it has listed what came.
KRMFriendsList* SocialDeviceSteps::listedFriends() {
  // The pointer is set inside the polled condition and outlives it. When the time runs out, the
  // last poll has left it null, so the result of `settle` need not be looked at and callers test
  // the pointer alone.
  KRMFriendsList* strip = nullptr;
  settle(
      [&] {
        // Hints come up over the menu at their own time, so they are closed at every poll and not
        // just once before the wait.
        journey_->closeHint();
        return (strip = friendsListed()) != nullptr;
      },
      kStepSeconds);
  return strip;
}

// A single look without waiting, which `listedFriends` and `friends` repeat inside their own
// waits. The list held by the root comes first; the search through what is shown is only the
// fallback.
KRMFriendsList* SocialDeviceSteps::friendsListed() {
  KRMFriendsList* strip = rootOf().getFriendsList();
  if (strip == nullptr) strip = journey_->findShown<KRMFriendsList>();
  // While the loading label is drawn the tiles say nothing yet, so the answer is null and the
  // caller polls again. A list without friends still counts as listed once the label is gone.
  return strip != nullptr && drawn(strip) && !drawn(strip->getLoadingLabel()) ? strip : nullptr;
}

// Compares whole nicknames, and the first tile wins when two are equal. The pointer returned holds
// no reference of its own: the strip's list keeps the tile alive.
KRMFriendsListItem* SocialDeviceSteps::friendTile(KRMFriendsList& strip, const std::string& name) {
  for (const engine::Ref<KRMFriendsListItem>& tile : strip.getFriendListItems())
    if (nameOn(*tile) == name) return tile.get();
  return nullptr;
}

SocialDeviceSteps::Reply SocialDeviceSteps::friends(const std::string& argument) {
  // Text that is no number reads as 0, which waits for an empty list.
  const std::size_t wanted = std::strtoul(argument.c_str(), nullptr, 10);
  KRMFriendsList* strip = nullptr;
  const bool listed = settle(
      [&] {
        journey_->closeHint();
        strip = friendsListed();
        // The count must match exactly: for "2", a strip with one or three tiles keeps the step
        // waiting until the limit, then fails it.
        return strip != nullptr && strip->getFriendListItems().size() == wanted;
      },
      kStepSeconds);
  if (!listed) return failedStep("the strip never listed " + argument + " friends");
  // The reply keeps the order of the strip: Nadia online and Omar offline give
  // "Nadia:online,Omar:offline".
  std::vector<std::string> tiles;
  for (const engine::Ref<KRMFriendsListItem>& tile : strip->getFriendListItems())
    tiles.push_back(nameOn(*tile) + (online(*tile) ? ":online" : ":offline"));
  return {.text = joined(tiles, ",")};
}

// Searches for the nickname through the popup and replies with the message that followed, whatever
// it says: an unknown nickname is no failure of the step. Every popup opened on the way is closed
// again, so the next step finds the menu uncovered.
SocialDeviceSteps::Reply SocialDeviceSteps::addFriend(const std::string& nickname) {
  KRMFriendsList* strip = listedFriends();
  if (strip == nullptr || !shown(strip->getAddFriendsButton())) return failedStep("no add-friends button");
  App& app = journey_->app();
  app.tap(*strip->getAddFriendsButton()->getMenuItem());
  KRMFriendInvitationLayer* popup = nullptr;
  if (!settle([&] { return (popup = rootOf().getFriendInvitationLayer()) != nullptr && drawn(popup); },
              kStepSeconds))
    return failedStep("no add-friend popup");
  app.tap(*popup->getNicknameButton()->getMenuItem());
  engine::EditBox* box = popup->getEditBox();
  // The box is fetched anew at each poll, as it need not be there or drawn right after the
  // nickname button is tapped.
  if (!settle([&] { return (box = popup->getEditBox()) != nullptr && drawn(box); }, kStepSeconds))
    return failedStep("no nickname box");
  app.tap(*box);
  // A tap that gave the box no keyboard is reported here; otherwise it would show up later as a
  // search for the wrong text.
  if (!box->isEditing()) return failedStep("the nickname box took no keyboard");
  app.type(nickname);
  app.pressEnter();
  app.tap(*popup->getPostButton()->getMenuItem());
  // The message is read only after the requests have settled, so that it is the answer to this
  // search.
  if (!settleRequests()) return failedStep("the search was never answered");
  // The text is taken before the message is closed, because `messageShown` reads the popup in
  // sight.
  const std::string answer = messageShown();
  if (Reply closed = closeMessage({}); !closed.ok) return closed;
  // The nickname part and the popup around it have a close button each, tapped from the inside
  // out.
  app.tap(*popup->getNicknameCloseButton()->getMenuItem());
  app.tap(*popup->getCloseButton()->getMenuItem());
  if (!settle([] { return rootOf().getFriendInvitationLayer() == nullptr; }, kStepSeconds))
    return failedStep("the add-friend popup stayed");
  return {.text = answer};
}

/// The count on the bell in sight (the menu's or the table's) once it reads N; an unlit bell reads 0.
SocialDeviceSteps::Reply SocialDeviceSteps::awaitBell(const std::string& argument) {
  // The bell is looked up again at each poll, so a change of screen during the wait does no harm.
  // Numbers are compared as text: a lit "2" matches the argument "2" and not "02".
  const auto reads = [&] {
    journey_->closeHint();
    const auto* bell = journey_->findShown<KRMInvitationNotificator>();
    if (bell == nullptr) return false;
    const bool lit = drawn(bell->getCountLabel());
    return lit ? bell->getCountLabel()->getString() == argument : argument == "0";
  };
  return settle(reads, kStepSeconds) ? Reply{} : failedStep("the bell never read " + argument);
}

/// The bell's popup, opened by its button: one line per row, its kind first.
SocialDeviceSteps::Reply SocialDeviceSteps::notifications(const std::string&) {
  KRMInvitationPopup* popup = openNotifications();
  if (popup == nullptr) return failedStep("the bell opened nothing");
  std::vector<std::string> rows;
  for (unsigned index = 0; index < popup->getRowCount(); ++index) {
    const KRMInvitationListItem* row = popup->getRow(index);
    // A row of type 2 with the text "Hi" becomes "2:Hi"; a bar separates the rows.
    rows.push_back(std::to_string(row->getType()) + ":" + row->getTextLabel()->getString());
  }
  return {.text = joined(rows, "|")};
}

KRMInvitationPopup* SocialDeviceSteps::openNotifications() {
  // A popup already open is used as it is, so `notifications` followed by `acceptRow` does not go
  // looking for the bell a second time.
  if (KRMInvitationPopup* open = rootOf().getInvitationPopup(); open != nullptr && drawn(open)) return open;
  KRMInvitationNotificator* bell = nullptr;
  const auto found = [&] {
    journey_->closeHint();
    bell = journey_->findShown<KRMInvitationNotificator>();
    return bell != nullptr && shown(bell->getBellButton());
  };
  if (!settle(found, kStepSeconds)) return nullptr;
  journey_->app().tap(*bell->getBellButton()->getMenuItem());
  KRMInvitationPopup* popup = nullptr;
  settle([&] { return (popup = rootOf().getInvitationPopup()) != nullptr && drawn(popup); }, kStepSeconds);
  return popup;
}

/// Taps the first button of the row that names the player (Accept, or Join),
/// once the row is listed.
SocialDeviceSteps::Reply SocialDeviceSteps::acceptRow(const std::string& name) {
  KRMInvitationPopup* popup = openNotifications();
  if (popup == nullptr) return failedStep("the bell opened nothing");
  // Once found, the row is kept over the polls: the loop no longer runs, and only its first button
  // is still waited for.
  KRMInvitationListItem* row = nullptr;
  const auto listed = [&] {
    for (unsigned index = 0; index < popup->getRowCount() && row == nullptr; ++index) {
      KRMInvitationListItem* each = popup->getRow(index);
      // The word "game" picks the first row of the game-invitation type, whoever sent it. Any
      // other argument is looked for in the row's text, where part of the text is enough, and the
      // topmost match wins.
      const bool game = name == kGameRow && each->getType() == KRMInvitationListItem::kGameInvitation;
      if (game || each->getTextLabel()->getString().find(name) != std::string::npos) row = each;
    }
    return row != nullptr && shown(row->getFirstButton());
  };
  if (!settle(listed, kStepSeconds)) return failedStep("no row names " + name);
  journey_->app().tap(*row->getFirstButton()->getMenuItem());
  // The reply is empty when the answer was taken without a message; `invite` differs in that it
  // demands one.
  return settleRequests() ? Reply{.text = messageShown()} : failedStep("the answer was never taken");
}

SocialDeviceSteps::Reply SocialDeviceSteps::closeNotifications(const std::string&) {
  KRMInvitationPopup* popup = rootOf().getInvitationPopup();
  // Nothing is waited for here: the popup must already be open, with its back button in sight.
  if (popup == nullptr || !shown(popup->getBackButton())) return failedStep("no notifications to close");
  journey_->app().tap(*popup->getBackButton()->getMenuItem());
  return settle([] { return rootOf().getInvitationPopup() == nullptr; }, kStepSeconds)
             ? Reply{}
             : failedStep("the notifications stayed");
}

/// The friend's tile in the menu's strip, its profile's delete button and the
/// question's yes.
SocialDeviceSteps::Reply SocialDeviceSteps::deleteFriend(const std::string& name) {
  KRMFriendsList* strip = listedFriends();
  // A missing strip also gives a null tile, so one check covers both failures.
  KRMFriendsListItem* tile = strip ? friendTile(*strip, name) : nullptr;
  if (tile == nullptr) return failedStep("no tile of " + name);
  App& app = journey_->app();
  app.tap(*tile);
  KRMFriendsListItemPopUp* profile = nullptr;
  const auto opened = [&] {
    // `invite` uses the same popup but waits for another button; the button waited for is the one
    // that the step taps next.
    profile = rootOf().getFriendProfilePopup();
    return profile != nullptr && shown(profile->getDeleteButton());
  };
  if (!settle(opened, kStepSeconds)) return failedStep("no profile with a delete button");
  app.tap(*profile->getDeleteButton()->getMenuItem());
  KRMPopupView* question = nullptr;
  const auto asked = [&] {
    question = rootOf().getDeleteFriendConfirmation();
    return question != nullptr && shown(question->getButton1());
  };
  if (!settle(asked, kStepSeconds)) return failedStep("nobody asked before removing");
  // The question is copied before yes is tapped, since the popup may be gone afterwards.
  const std::string asking = question->getTitleLabel()->getString();
  app.tap(*question->getButton1()->getMenuItem());
  // The step ends with the service's answer and does not look at the strip; a following `friends`
  // step waits for the shorter list.
  if (!settleRequests()) return failedStep("the removal was never answered");
  return {.text = asking};
}

/// At the table: the friends button of the side panel opens the friends list.
SocialDeviceSteps::Reply SocialDeviceSteps::openFriendsList(const std::string&) {
  App& app = journey_->app();
  // Away from the table this fails at once, without spending the wait on a button that belongs to
  // the table.
  if (!journey_->atTable() || !settle([&] { return app.shows(kFriendsButton); }, kStepSeconds))
    return failedStep("no friends button at the table");
  app.tap(kFriendsButton);
  // It is enough that the list is drawn; its friends may still be loading, which `invite` allows
  // for by waiting for the tile itself.
  const auto opened = [] { return rootOf().getFriendsList() != nullptr && drawn(rootOf().getFriendsList()); };
  return settle(opened, kStepSeconds) ? Reply{} : failedStep("no friends list came");
}

/// The friend's tile in the list opened at the table and the invite button of the friend's profile.
SocialDeviceSteps::Reply SocialDeviceSteps::invite(const std::string& name) {
  KRMFriendsListItem* tile = nullptr;
  const auto listed = [&] {
    KRMFriendsList* list = rootOf().getFriendsList();
    // The tile is assigned in the last condition, so it is set only when the list is drawn and
    // names the friend.
    return list != nullptr && drawn(list) && (tile = friendTile(*list, name)) != nullptr;
  };
  if (!settle(listed, kStepSeconds)) return failedStep("the list at the table shows no " + name);
  App& app = journey_->app();
  app.tap(*tile);
  KRMFriendsListItemPopUp* profile = nullptr;
  const auto opened = [&] {
    profile = rootOf().getFriendProfilePopup();
    return profile != nullptr && shown(profile->getMessageButton());
  };
  if (!settle(opened, kStepSeconds)) return failedStep("no profile with an invite button");
  app.tap(*profile->getMessageButton()->getMenuItem());
  // The message may come some frames after the request is answered, hence the second wait; silence
  // fails the step.
  if (!settleRequests() || !settle([] { return !messageShown().empty(); }, kStepSeconds))
    return failedStep("nothing was said of the invitation");
  return {.text = messageShown()};
}

SocialDeviceSteps::Reply SocialDeviceSteps::closeList(const std::string&) {
  KRMFriendsList* list = rootOf().getFriendsList();
  if (list == nullptr || !shown(list->getCloseButton())) return failedStep("no list to close");
  journey_->app().tap(*list->getCloseButton()->getMenuItem());
  // The list counts as closed when the root no longer holds it, not when it is merely hidden.
  return settle([] { return rootOf().getFriendsList() == nullptr; }, kStepSeconds)
             ? Reply{}
             : failedStep("the list stayed");
}

}  // namespace dovrin::test
