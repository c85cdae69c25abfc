// The notifications: the popup that the bells open and the rows it lists, kept current as the member's
// lists and the lobby's invitations change; the wait while a row's answer goes to the web service; what the
// player is told of the answers to its own invitations; and the warning before an invitation takes the
// player away from the table it sits at.
#include <string>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/friends/KRMInvitationPopup.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "services/lobby/KRMLobby.h"
#include "services/model/KRMModel.h"

namespace dovrin {
namespace {

// These two waiting texts are fixed English, unlike the answers and warnings below, which go
// through localizedText.
constexpr char kJoiningGame[] = "Joining game...";
constexpr char kUpdatingNotifications[] = "Updating Notifications...";
constexpr char kTrue[] = "true";

/// Whether a popup of this group is still open: one that went with the rest of the popup stack (as the home
/// screen clears it) counts as closed, so that it opens again.
template <class Popup>
bool stillOpen(engine::Ref<Popup>& popup) {
  // The reference alone can't tell, because it keeps a popup alive after the stack has dropped it;
  // having no parent is the sign. The parameter is not const so that such a leftover is released
  // here.
  if (popup && !popup->getParent()) popup.reset();
  return popup != nullptr;
}

// The answer may be null, when a warning carried no data. The callers hold their own reference
// until the post returns.
void postInvitationAnswer(engine::Dictionary* answer) {
  engine::NotificationCenter::getInstance().post(notification::kGameInvitation, answer);
}

}  // namespace

// The handlers keep no state. What lasts between two actions is in the layer: the open popup, the
// open warning with its data, and the wait indicator.
struct KRMDovrinUILayer::InvitationActions {
  static void showInvitations(KRMDovrinUILayer& root, const Request& request);
  static void hideInvitations(KRMDovrinUILayer& root, const Request&) {
    root.closeAndForget(root.invitationPopup_);
  }
  static void refreshInvitations(KRMDovrinUILayer& root, const Request&) { refreshGameInvitations(root); }
  static void removeRow(KRMDovrinUILayer& root, const Request& request);
  static void showGameAfterInvitationAccept(KRMDovrinUILayer& root, const Request&);
  static void showNotificationUpdateActivity(KRMDovrinUILayer& root, const Request&);
  static void removeNotificationUpdateActivity(KRMDovrinUILayer& root, const Request&);
  static void requestNewNotifications(KRMDovrinUILayer& root, const Request&);
  // The three answers to the player's own invitations differ only in the text that follows the
  // name.
  static void rejectedGameInvite(KRMDovrinUILayer& root, const Request& request) {
    tellAnswer(root, request, TextId::RejectedGameInvite);
  }
  static void acceptedGameInvite(KRMDovrinUILayer& root, const Request& request) {
    tellAnswer(root, request, TextId::AcceptedGameInvite);
  }
  static void ignoredGameInvite(KRMDovrinUILayer& root, const Request& request) {
    tellAnswer(root, request, TextId::IgnoredGameInvite);
  }
  static void gameAcceptWarning(KRMDovrinUILayer& root, const Request& request);
  static void gameAcceptOkForJoining(KRMDovrinUILayer& root, const Request&);
  // The two results the lobby can be sent from this warning are "join" and "ignore". Refusing is
  // therefore an answer too, unlike cancelling a friend's table, which posts nothing.
  static void gameAcceptOk(KRMDovrinUILayer& root, const Request&) { answerWarning(root, "join"); }
  static void gameAcceptCancel(KRMDovrinUILayer& root, const Request&) { answerWarning(root, "ignore"); }
  /// Cancelling the warning of a friend's table only closes it, so that a later warning shows.
  static void gameAcceptCancelJoining(KRMDovrinUILayer& root, const Request&) {
    root.closeAndForget(root.gameAcceptWarning_);
  }

  // Shared by the opening of the popup, the refresh action and the lobby's notification, so the
  // game invitations are listed the same way in all three cases.
  static void refreshGameInvitations(KRMDovrinUILayer& root);
  static void fillFromMember(KRMDovrinUILayer& root);
  static void tellAnswer(KRMDovrinUILayer& root, const Request& request, TextId answer);
  /// Closes the warning and sends the lobby its data with the result.
  static void answerWarning(KRMDovrinUILayer& root, std::string_view result);

  // Several actions may lead to one handler: three of them remove a row, and two close the warning
  // of a friend's table. Handlers must be declared above the table to be named in it.
  static constexpr Route kRoutes[] = {
      {action::kShowInvitations, &showInvitations},
      {action::kHideInvitations, &hideInvitations},
      {action::kRefreshInvitations, &refreshInvitations},
      {action::kShowFriendInvitatiomAccept, &removeRow},
      {action::kAcceptedFriendInviteHide, &removeRow},
      {action::kMissedGameInvitationHide, &removeRow},
      {action::kShowGameAfterInvitationAccept, &showGameAfterInvitationAccept},
      {action::kShowActivityIndicatorForNotificationUpdate, &showNotificationUpdateActivity},
      {action::kRemoveNotificationUpdateActivity, &removeNotificationUpdateActivity},
      {action::kRequestNewNotifications, &requestNewNotifications},
      {action::kRejectedGameInvite, &rejectedGameInvite},
      {action::kAcceptedGameInvite, &acceptedGameInvite},
      {action::kIgnoredGameInvite, &ignoredGameInvite},
      {action::kGameAcceptWarning, &gameAcceptWarning},
      {action::kGameAcceptOkForJoining, &gameAcceptOkForJoining},
      {action::kGameAcceptCancelJoining, &gameAcceptCancelJoining},
      {action::kGameAcceptCancelForJoining, &gameAcceptCancelJoining},
      {action::kGameAcceptOk, &gameAcceptOk},
      {action::kGameAcceptCancel, &gameAcceptCancel},
  };
};

// The span points into the static table, so the caller may keep it.
std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::invitationRoutes() {
  return InvitationActions::kRoutes;
}

/// The model keeps the member's three lists; an open popup shows each list as it comes.
void KRMDovrinUILayer::observeInvitationLists() {
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  // The stored callback copies this and the handler, because the helper's parameters are gone by
  // the time a notification arrives. The layer itself is captured as a plain pointer, so an
  // observer must not stay registered longer than the layer lives.
  const auto observe = [&](std::string_view name, void (KRMDovrinUILayer::*handler)(engine::Object*)) {
    center.addObserver(this, std::string(name),
                       [this, handler](engine::Object* update) { (this->*handler)(update); });
  };
  // This notification only says that something changed, and its handler reads the list from the
  // lobby. The three below bring their list along in the update.
  observe(notification::kInvitationsUpdate, &KRMDovrinUILayer::invitationsUpdateHandler);
  observe(notification::kFriendInvitationUpdate, &KRMDovrinUILayer::invitationsUpdateHandlerForFriendInvites);
  observe(notification::kMissedGameInvitationUpdate,
          &KRMDovrinUILayer::invitationsUpdateHandlerForGameInvites);
  observe(notification::kFriendAcceptNotifUpdate,
          &KRMDovrinUILayer::invitationsUpdateHandlerForAcceptedFriendRequests);
}

void KRMDovrinUILayer::invitationsUpdateHandler(engine::Object* /*update*/) {
  // The update is ignored; with no popup or no lobby this does nothing, and the next opening reads
  // the lobby afresh.
  InvitationActions::refreshGameInvitations(*this);
}

void KRMDovrinUILayer::invitationsUpdateHandlerForFriendInvites(engine::Object* update) {
  // Each of the three list handlers names only the key in the update, the model's setter and the
  // popup's builder; the common work is in keepInvitationList. The key has to belong to the same
  // list as the two functions.
  keepInvitationList(update, "friendRequestData", &KRMUserModel::setFriendInvitations,
                     &KRMInvitationPopup::buildListWithFriendRequests);
}

void KRMDovrinUILayer::invitationsUpdateHandlerForGameInvites(engine::Object* update) {
  keepInvitationList(update, "gameRequestData", &KRMUserModel::setMissedGameInvitations,
                     &KRMInvitationPopup::buildListWithMissedGameInvitations);
}

void KRMDovrinUILayer::invitationsUpdateHandlerForAcceptedFriendRequests(engine::Object* update) {
  keepInvitationList(update, "friendAcceptData", &KRMUserModel::setAcceptedFriendRequests,
                     &KRMInvitationPopup::buildListWithAcceptedFriendRequests);
}

/// A list that is not an array counts as none.
void KRMDovrinUILayer::keepInvitationList(engine::Object* update, std::string_view key,
                                          void (KRMUserModel::*keep)(engine::Ref<engine::Array>),
                                          void (KRMInvitationPopup::*show)(engine::Array*)) {
  // The cast gives null both for a null update and for one that is not a dictionary, and either
  // case goes on as an absent list.
  const auto* lists = dynamic_cast<const engine::Dictionary*>(update);
  // A null list is still stored below, so it replaces the one the model held before. The model is
  // updated whether or not a popup is open, which is what lets fillFromMember show the latest
  // lists on a later opening.
  const engine::Ref<engine::Array> entries = lists ? lists->getArray(key) : nullptr;
  (model_->getuserModel().get()->*keep)(entries);
  // An open popup is handed the null as well, so its builder has to cope with an absent array.
  if (invitationPopup_) (invitationPopup_.get()->*show)(entries.get());
}

// The notifications popup.

void KRMDovrinUILayer::InvitationActions::showInvitations(KRMDovrinUILayer& root, const Request& request) {
  // A second press on a bell leaves the open popup as it is. One that was cleared away with the
  // stack is dropped here and built anew.
  if (stillOpen(root.invitationPopup_)) return;
  // Only the exact text "true" counts as inside a game; any other text gives false.
  root.invitationPopup_ = KRMInvitationPopup::create(request.text("isInsideGame") == kTrue);
  if (!root.invitationPopup_) return;
  root.addPopup(root.invitationPopup_.get());
  root.invitationPopup_->animateIn();
  // The popup starts with what is already at hand: the three lists from the model, then the game
  // invitations from the lobby. Later changes reach it through the notifications.
  fillFromMember(root);
  refreshGameInvitations(root);
}

// Needs an open popup, as it dereferences the reference untested; showInvitations calls it only
// after the creation succeeded.
void KRMDovrinUILayer::InvitationActions::fillFromMember(KRMDovrinUILayer& root) {
  const KRMUserModel& member = *root.model_->getuserModel();
  KRMInvitationPopup& popup = *root.invitationPopup_;
  // A list the model does not have yet is skipped, so its builder is not called at all; here the
  // builders never see null.
  if (const engine::Ref<engine::Array>& requests = member.getFriendInvitations())
    popup.buildListWithFriendRequests(requests.get());
  if (const engine::Ref<engine::Array>& missed = member.getMissedGameInvitations())
    popup.buildListWithMissedGameInvitations(missed.get());
  if (const engine::Ref<engine::Array>& accepted = member.getAcceptedFriendRequests())
    popup.buildListWithAcceptedFriendRequests(accepted.get());
}

void KRMDovrinUILayer::InvitationActions::refreshGameInvitations(KRMDovrinUILayer& root) {
  // Both are tested because this is also reached from notifications, which may come while no popup
  // is open or before there is a lobby.
  if (root.invitationPopup_ && root.lobby_)
    root.invitationPopup_->buildListWith(root.lobby_->invitations().get());
}

/// A row whose request was answered leaves the list.
void KRMDovrinUILayer::InvitationActions::removeRow(KRMDovrinUILayer& root, const Request& request) {
  // The answer may arrive after the player closed the popup; there is then no row left to remove.
  if (!root.invitationPopup_) return;
  // The request carries the row object itself, not its position, so rows that moved in the
  // meantime do not matter.
  auto* row = dynamic_cast<KRMInvitationListItem*>(request.dictionary()->get("object").get());
  root.invitationPopup_->removeTheItemsFromItemsArray(row);
  // The reload follows the removal, so that the list is rebuilt from the items that remain.
  root.invitationPopup_->reloadData();
}

void KRMDovrinUILayer::InvitationActions::showGameAfterInvitationAccept(KRMDovrinUILayer& root,
                                                                        const Request&) {
  // The interface is brought back and the popup closed before the wait is shown on the current
  // view. If there is no current view, the player just sees no wait.
  root.showUIView(true);
  root.closeAndForget(root.invitationPopup_);
  if (KRMBaseView* view = root.getCurrentView()) view->showActivity(kJoiningGame);
}

// The wait while a row's answer goes to the web service: the lists do not chain while it shows.

void KRMDovrinUILayer::InvitationActions::showNotificationUpdateActivity(KRMDovrinUILayer& root,
                                                                         const Request&) {
  // Chaining stops before the indicator appears and resumes in removeNotificationUpdateActivity,
  // so the two actions belong together.
  root.mainScreen_->setSequentialUpdate(false);
  // A wait that is already showing is replaced; otherwise its only reference would be lost and the
  // removal could not close it.
  root.closeAndForget(root.notificationUpdateIndicator_);
  root.notificationUpdateIndicator_ = root.showWorkingIndicator(kUpdatingNotifications);
}

void KRMDovrinUILayer::InvitationActions::removeNotificationUpdateActivity(KRMDovrinUILayer& root,
                                                                           const Request&) {
  // Without a wait there is nothing to undo, so a stray or repeated removal does not touch the
  // chaining flag.
  if (!root.notificationUpdateIndicator_) return;
  root.closeAndForget(root.notificationUpdateIndicator_);
  root.mainScreen_->setSequentialUpdate(true);
}

void KRMDovrinUILayer::InvitationActions::requestNewNotifications(KRMDovrinUILayer& root, const Request&) {
  // Chaining is switched on before the request goes out, so that the lists which follow its answer
  // are fetched as well.
  root.mainScreen_->setSequentialUpdate(true);
  root.mainScreen_->getFriendNotifications(root.model_->getuserModel()->getMemberID());
}

void KRMDovrinUILayer::InvitationActions::tellAnswer(KRMDovrinUILayer& root, const Request& request,
                                                     TextId answer) {
  // The name comes first in every language: for "Player7" the message is "Player7", a space and
  // the localized text. The translations must therefore read well after a name.
  root.showMessage(request.text("displayName") + " " + localizedText(answer));
}

// The warning before an invitation takes the player from its table.

void KRMDovrinUILayer::InvitationActions::gameAcceptWarning(KRMDovrinUILayer& root, const Request& request) {
  // The first warning wins: while it is open, a further request is dropped together with its data.
  if (stillOpen(root.gameAcceptWarning_)) return;
  // Only the presence of the key matters, not its value. It selects the question as well as the
  // pair of actions that the two buttons send.
  const bool fromFriendsList = request.dictionary()->has("removeFriendList");
  // The pairs end differently. For a friend's table, yes posts the data as it stands and no posts
  // nothing; for an invitation, both buttons post a result with the data wrapped inside.
  root.gameAcceptWarning_ =
      fromFriendsList
          ? KRMPopupView::create(KRMPopupView::kYesNo, localizedText(TextId::JoinNewGameQuestion),
                                 action::kGameAcceptOkForJoining, action::kGameAcceptCancelJoining)
          : KRMPopupView::create(KRMPopupView::kYesNo, localizedText(TextId::InviteLeavesCurrentGame),
                                 action::kGameAcceptOk, action::kGameAcceptCancel);
  if (!root.gameAcceptWarning_) return;
  // The friends' list is closed only once the warning exists, so a failed creation leaves the list
  // open.
  if (fromFriendsList) navigate(action::kRemoveFriendsList);
  // The warning carries the data until a button is pressed; the handlers below read it back from
  // there, so it must be set before the popup can be answered.
  root.gameAcceptWarning_->setData(request.dictionary()->getDictionary("data").get());
  root.addPopup(root.gameAcceptWarning_.get());
}

/// The friend's table: the data is the whole answer for the lobby.
void KRMDovrinUILayer::InvitationActions::gameAcceptOkForJoining(KRMDovrinUILayer& root, const Request&) {
  if (!root.gameAcceptWarning_) return;
  // The reference is taken before the warning closes, as the popup may be the last owner of the
  // data.
  const engine::Ref<engine::Dictionary> answer(root.gameAcceptWarning_->getData());
  root.closeAndForget(root.gameAcceptWarning_);
  postInvitationAnswer(answer.get());
}

void KRMDovrinUILayer::InvitationActions::answerWarning(KRMDovrinUILayer& root, std::string_view result) {
  // A second press, or an action that comes after the warning closed, finds no warning and so
  // posts no second answer.
  if (!root.gameAcceptWarning_) return;
  // Yes with data gives {"result": "join", "data": {...}}. If the warning had no data, the answer
  // holds the result alone.
  const engine::Ref<engine::Dictionary> answer =
      engine::Dictionary::create({{"result", std::string(result)}});
  // Putting the data into the answer also keeps it alive once the warning is closed below.
  if (engine::Dictionary* data = root.gameAcceptWarning_->getData())
    answer->set("data", engine::Ref<engine::Object>(data));
  root.closeAndForget(root.gameAcceptWarning_);
  // The post comes after the close, so an observer that raises a new warning does not find the old
  // one in its place.
  postInvitationAnswer(answer.get());
}

}  // namespace dovrin
