#include "screens/menus/KRMMainMenuViewController.h"

#include <cstdlib>

#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/menus/KRMMainMenuView.h"
#include "services/model/KRMModel.h"
#include "services/rest/JsonReader.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

/// A row's answer to a friend request that makes the two members friends.
constexpr char kAcceptedAnswer[] = "accept";

}  // namespace

/// The friend-list loader's delegate: its reports have the same names as the REST loader's, so they reach
/// the controller through this small object, under names of their own.
class KRMMainMenuViewController::FriendListReceiver : public engine::Object,
                                                      public ResponderDelegateForFriendList {
 public:
  bool init(KRMMainMenuViewController* controller) {
    controller_ = controller;
    return true;
  }
  void OnLoadData(ResponderDelegateForFriendList*, const engine::Ref<engine::Dictionary>& reply) override {
    if (KRMMainMenuViewController* controller = controller_.get()) controller->OnLoadFriendListData(reply);
  }
  void OnLoadError(int code) override {
    if (KRMMainMenuViewController* controller = controller_.get()) controller->OnLoadFriendListError(code);
  }
  void OnLoadStart() override {
    if (KRMMainMenuViewController* controller = controller_.get()) controller->OnLoadFriendListStart();
  }

 private:
  engine::WeakRef<KRMMainMenuViewController> controller_;
};

KRMMainMenuViewController::KRMMainMenuViewController() = default;

KRMMainMenuViewController::~KRMMainMenuViewController() {
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  center.removeObserver(this, notification::kFriendInvitation);
  center.removeObserver(this, notification::kFriendInvitationUpdate);
  if (loader_) loader_->Close();
  if (friendListLoader_) friendListLoader_->Close();
}

void KRMMainMenuViewController::initialize() {
  loader_ = KRMURLLoader::Create(this);
  friendListReceiver_ = engine::create<FriendListReceiver>(this);
  friendListLoader_ = KRMFriendListURLLoader::Create(friendListReceiver_.get());
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  center.addObserver(this, std::string(notification::kFriendInvitation),
                     [this](engine::Object* answer) { friendRequestAnswered(answer); });
  center.addObserver(this, std::string(notification::kFriendInvitationUpdate),
                     [this](engine::Object*) { friendRequestsListed(); });
}

/// A friend request that the player accepts makes a new friend, once the web service has it.
void KRMMainMenuViewController::friendRequestAnswered(engine::Object* answer) {
  const auto* dictionary = dynamic_cast<engine::Dictionary*>(answer);
  if (dictionary && dictionary->getString("result") == kAcceptedAnswer) newFriendPending_ = true;
}

/// The requests are listed again once the answer is in, so the friend list now holds the new friend. It is
/// asked for while the menu's strip is in use; under a table the menu asks again when it shows once more.
void KRMMainMenuViewController::friendRequestsListed() {
  if (!newFriendPending_) return;
  newFriendPending_ = false;
  const KRMMainMenuView* menu = getMenuView();
  if (menu && menu->getFriendsList() && menu->getFriendsList()->isTouchEnabled()) getFriendListData(0);
}

void KRMMainMenuViewController::constructView() {
  setView(KRMMainMenuView::create(this, local_).get());
  scheduleFriendListUpdate();
}

/// The menu asks for the friend list once it is on the stage, for itself.
void KRMMainMenuViewController::scheduleFriendListUpdate() {
  KRMMainMenuView* menu = getMenuView();
  if (local_ || !menu) return;
  const engine::WeakRef<KRMMainMenuView> view(menu);
  menu->scheduleOnce(
      KRMMainMenuView::kFriendListKey,
      [view](float) {
        if (KRMMainMenuView* shown = view.get()) shown->scheduleForUpdateFriendList();
      },
      0);
}

KRMMainMenuView* KRMMainMenuViewController::getMenuView() const {
  return dynamic_cast<KRMMainMenuView*>(getView());
}

std::string KRMMainMenuViewController::ownId() const {
  KRMModel* model = getModel();
  return model && model->getuserModel() ? model->getuserModel()->getMemberID() : std::string();
}

engine::Ref<engine::Dictionary> KRMMainMenuViewController::friendAt(int index) const {
  KRMModel* model = getModel();
  if (index < 0 || !model || !model->getuserModel()) return nullptr;
  const engine::Ref<engine::Dictionary>& friends = model->getuserModel()->getFriendsInfo();
  const engine::Ref<engine::Array> items = friends ? friends->getArray("Items") : nullptr;
  const engine::Ref<engine::Dictionary> entry =
      items ? items->getDictionary(static_cast<std::size_t>(index)) : nullptr;
  return entry ? entry->getDictionary("Member") : nullptr;
}

// The friend list.

void KRMMainMenuViewController::getFriendListData(int /*unused*/) {
  if (local_) return;
  friendListLoader_->Load(restRequest(endpoint::API_FRIENDS_INFO_URL, {ownId()}));
}

void KRMMainMenuViewController::loadFriendList(engine::Dictionary* friends) {
  if (KRMMainMenuView* menu = getMenuView()) menu->upDateFriendList(friends);
}

/// The list goes into the member's profile, and the root object hands it to whichever list is open.
void KRMMainMenuViewController::OnLoadFriendListData(const engine::Ref<engine::Dictionary>& reply) {
  if (!reply || reply->empty()) return;
  friendListData_ = reply;
  if (KRMModel* model = getModel(); model && model->getuserModel())
    model->getuserModel()->setFriendsInfo(reply);
  navigate(action::kUpdateFriendList);
}

void KRMMainMenuViewController::OnLoadFriendListError(int /*code*/) {}

void KRMMainMenuViewController::OnLoadFriendListStart() {}

// Push messages.

void KRMMainMenuViewController::onRegistrationIdRecieved(const std::string& id) {
  if (local_ || id.empty()) return;
  const std::string member = ownId();
  send(kPushRegistration, restRequest(endpoint::API_REGISTER_MEMBER_FOR_PUSH_NOTIF, {member, id},
                                      engine::Dictionary::create({{"MemberId", member}})));
}

void KRMMainMenuViewController::onPushMessageRecieved(const std::string& text) {
  const engine::Ref<engine::Dictionary> message = readJsonObject(text);
  if (!message) return;
  const engine::Ref<engine::Dictionary> request =
      engine::Dictionary::create({{"action", std::string(action::kUpdatePushNotification)}});
  request->set("notificationData", message);
  sendNotification(request.get());
}

// Requests and replies.

bool KRMMainMenuViewController::isBusy() const {
  for (const RequestType type : inFlight_)
    if (type == kPushToOfflineFriend || type == kDeleteFriend || type == kFriendRequestByName) return true;
  return false;
}

void KRMMainMenuViewController::send(RequestType type, const RestRequest& request) {
  inFlight_.push_back(type);
  sending_ = true;
  loader_->Load(request);
  sending_ = false;
}

void KRMMainMenuViewController::OnLoadData(ResponderDelegate* /*sender*/,
                                           const engine::Ref<engine::Dictionary>& reply) {
  if (inFlight_.empty()) return;
  const RequestType type = inFlight_.front();
  inFlight_.pop_front();
  if (reply && !reply->empty()) read(type, reply);
}

/// A request that the loader could not send fails at once, while it is the newest one.
void KRMMainMenuViewController::OnLoadError(int code) {
  if (inFlight_.empty()) return;
  const RequestType type = sending_ ? inFlight_.back() : inFlight_.front();
  if (sending_) {
    inFlight_.pop_back();
  } else {
    inFlight_.pop_front();
  }
  failed(type, code);
}

void KRMMainMenuViewController::OnLoadStart() {}

}  // namespace dovrin
