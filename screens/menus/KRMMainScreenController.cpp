/*
 * Fetches three notification lists of one member through a single loader and posts each with its
 * count. One field, the type of the latest request, decides how the next reply or error is read. A
 * popup row's answer is sent as a request, the root object is told about the row without waiting
 * for the reply, and that reply has the matching list fetched again. initialize must run before
 * any request, since it makes the loader, and the member id must be set before the lists that rely
 * on the stored one are asked for.
 */
#include "screens/menus/KRMMainScreenController.h"

#include <string>

#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/menus/KRMMainScreenView.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

constexpr char kAccept[] = "accept";
constexpr char kRead[] = "true";

/// How a reply of one list is posted.
struct ListReply {
  KRMMainScreenController::RequestType type;
  std::string_view listKey;
  std::string_view notification;
  std::string_view countKey;
  std::string_view dataKey;
};
// Each type that OnLoadData passes to onListReply needs an entry here, because onListReply uses
// the result of listReplyOf without a null check.
constexpr ListReply kListReplies[] = {
    {KRMMainScreenController::kFriendRequests, "data", notification::kFriendInvitationUpdate,
     "invitationsCount", "friendRequestData"},
    {KRMMainScreenController::kMissedGames, "Items", notification::kMissedGameInvitationUpdate, "Total",
     "gameRequestData"},
    {KRMMainScreenController::kAcceptedFriends, "Items", notification::kFriendAcceptNotifUpdate, "Total",
     "friendAcceptData"},
};

const ListReply* listReplyOf(int type) {
  for (const ListReply& list : kListReplies) {
    if (list.type == type) return &list;
  }
  return nullptr;
}

/// The answer's "data" dictionary, or an empty one.
engine::Ref<engine::Dictionary> answerData(engine::Object* answer) {
  // The cast gives null for a null answer as well as for one of another class. The result itself
  // is never null, so callers can read from it directly.
  const auto* dictionary = dynamic_cast<engine::Dictionary*>(answer);
  engine::Ref<engine::Dictionary> data = dictionary ? dictionary->getDictionary("data") : nullptr;
  return data ? data : engine::Dictionary::create();
}

/// Asks the root object for `action`, handing it the answer's "object" (the row).
void postRowAction(std::string_view action, engine::Object* answer) {
  const engine::Ref<engine::Dictionary> request =
      engine::Dictionary::create({{"action", std::string(action)}});
  if (const auto* dictionary = dynamic_cast<engine::Dictionary*>(answer)) {
    if (engine::Ref<engine::Object> row = dictionary->get("object")) request->set("object", row);
  }
  KRMBaseController::sendNotification(request.get());
}

}  // namespace

KRMMainScreenController::KRMMainScreenController() = default;

KRMMainScreenController::~KRMMainScreenController() {
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  // The handlers registered in initialize capture this object's bare pointer, so they have to be
  // gone before it is. The loader, which was given the same pointer, is closed for that reason
  // too, if initialize ever made it.
  for (std::string_view name : {notification::kFriendInvitation, notification::kGameMissedInvitation,
                                notification::kFriendRequestAcceptedInvitation})
    center.removeObserver(this, name);
  if (loader_) loader_->Close();
}

void KRMMainScreenController::initialize() {
  loader_ = KRMURLLoader::Create(this);
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  center.addObserver(this, std::string(notification::kFriendInvitation),
                     [this](engine::Object* answer) { friendInvitationHandler(answer); });
  center.addObserver(this, std::string(notification::kGameMissedInvitation),
                     [this](engine::Object* answer) { missedGameInvitationHandler(answer); });
  center.addObserver(this, std::string(notification::kFriendRequestAcceptedInvitation),
                     [this](engine::Object* answer) { acceptedFriendInviteHandler(answer); });
}

void KRMMainScreenController::constructView() { setView(KRMMainScreenView::create(this).get()); }

void KRMMainScreenController::send(RequestType type, const RestRequest& request, bool onlyWhenIdle) {
  // The type changes only with a request that goes out, so that a reply in flight is read as what it is.
  if (onlyWhenIdle && loader_->GetIsLoading()) return;
  // The type is set before Load because the loader can report a missing network at once, and
  // OnLoadError then already reads this field.
  requestType_ = type;
  loader_->Load(request);
}

void KRMMainScreenController::getFriendNotifications(const std::string& memberId) {
  memberId_ = memberId;
  send(kFriendRequests, restRequest(endpoint::API_GET_FREIND_LIST_URL, {memberId_}), /*onlyWhenIdle=*/false);
}

void KRMMainScreenController::getMissedGameNotifications() {
  send(kMissedGames, restRequest(endpoint::API_MISSED_GAME_INVITE_NOTIF_LIST, {memberId_}),
       /*onlyWhenIdle=*/true);
}

void KRMMainScreenController::getAcceptedFriendNotifications() {
  send(kAcceptedFriends, restRequest(endpoint::API_ACCEPTED_FRIEND_REQUEST_LIST, {memberId_}),
       /*onlyWhenIdle=*/true);
}

// Nothing is sent. OnLoadData has no case for kMessages and OnLoadError leaves it out of its
// range, so a late reply or error is ignored until the next send sets another type.
void KRMMainScreenController::getMessages() { requestType_ = kMessages; }

void KRMMainScreenController::friendInvitationHandler(engine::Object* answer) {
  const auto* dictionary = dynamic_cast<engine::Dictionary*>(answer);
  // Only the exact text "accept" accepts; any other result takes the refusal endpoint.
  const bool accept = dictionary && dictionary->getString("result") == kAccept;
  const Endpoint& endpoint = accept ? endpoint::kAcceptFriendRequest : endpoint::kRefuseFriendRequest;
  send(kFriendRequestAnswer, restRequest(endpoint, {memberId_, answerData(answer)->getString("MemberId")}),
       /*onlyWhenIdle=*/false);
  postRowAction(action::kShowFriendInvitatiomAccept, answer);
}

void KRMMainScreenController::markRead(engine::Object* answer, RequestType type,
                                       std::string_view hideAction) {
  // The endpoint's method adds the PUT marker to the body.
  const engine::Ref<engine::Dictionary> body = engine::Dictionary::create({{"IsRead", kRead}});
  // The type passed in decides which list comes back: after kMissedGameRead the reply has the
  // missed games fetched again, after kAcceptedFriendRead the accepted friends.
  send(type, restRequest(endpoint::API_NOTIFICATION_UPDATE, {answerData(answer)->getString("Id")}, body),
       /*onlyWhenIdle=*/false);
  postRowAction(hideAction, answer);
}

void KRMMainScreenController::missedGameInvitationHandler(engine::Object* answer) {
  markRead(answer, kMissedGameRead, action::kMissedGameInvitationHide);
}

void KRMMainScreenController::acceptedFriendInviteHandler(engine::Object* answer) {
  markRead(answer, kAcceptedFriendRead, action::kAcceptedFriendInviteHide);
}

void KRMMainScreenController::postList(const engine::Ref<engine::Dictionary>& reply, std::string_view listKey,
                                       std::string_view notification, std::string_view countKey,
                                       std::string_view dataKey) {
  const engine::Ref<engine::Dictionary> update = engine::Dictionary::create();
  const engine::Ref<engine::Array> list = reply ? reply->getArray(listKey) : nullptr;
  // The count is the length of the array, not a number read from the reply. A null reply or one
  // without the list is still posted, with count 0 and no data key.
  update->setInt(countKey, list ? static_cast<long long>(list->size()) : 0);
  if (list) update->set(dataKey, list);
  engine::NotificationCenter::getInstance().post(notification, update.get());
}

void KRMMainScreenController::onListReply(const engine::Ref<engine::Dictionary>& reply) {
  const ListReply* list = listReplyOf(requestType_);
  postList(reply, list->listKey, list->notification, list->countKey, list->dataKey);
  // The entry was looked up before the next send changes requestType_, so the tests compare the
  // list that has just come. The accepted friends end the chain.
  if (sequentialUpdate_) {
    if (list->type == kFriendRequests)
      getMissedGameNotifications();
    else if (list->type == kMissedGames)
      getAcceptedFriendNotifications();
  }
  navigate(action::kRemoveNotificationUpdateActivity);
}

void KRMMainScreenController::OnLoadData(ResponderDelegate* /*sender*/,
                                         const engine::Ref<engine::Dictionary>& reply) {
  switch (requestType_) {
    case kFriendRequests:
    case kMissedGames:
    case kAcceptedFriends:
      onListReply(reply);
      break;
    case kFriendRequestAnswer:
      // With the sequential flag set, one answered friend request thus reloads all three lists in
      // turn. The argument is the stored id itself, and assigning it to itself changes nothing.
      getFriendNotifications(memberId_);
      break;
    case kMissedGameRead:
      getMissedGameNotifications();
      break;
    case kAcceptedFriendRead:
      getAcceptedFriendNotifications();
      break;
    default:
      break;
  }
}

void KRMMainScreenController::OnLoadError(int /*code*/) {
  if (requestType_ == kFriendRequests) firstTimeLogin_ = true;
  if (requestType_ == kMissedGames || requestType_ == kAcceptedFriends) firstTimeLogin_ = false;
  // Whatever the notifications' indicator waited for has failed: it goes, as it does on a reply.
  if (requestType_ >= kFriendRequests && requestType_ <= kAcceptedFriendRead)
    navigate(action::kRemoveNotificationUpdateActivity);
}

void KRMMainScreenController::OnLoadStart() {}

}  // namespace dovrin
