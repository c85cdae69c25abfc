// The controller of the home screen, and the app's keeper of the signed-in member's three notification
// lists: friend requests, missed game invitations and accepted friend requests. The root object asks it for
// the lists after a login and when the notifications popup asks for fresh ones; the home screen asks every
// five seconds while it is shown; the rows of the notifications popup answer a friend request or mark a
// notification read through it. Each list reply is posted as a notification for the bells and the popup;
// with the sequential flag set, one list's reply asks for the next. A request that fails ends the
// notifications' indicator just as a reply does.
#pragma once

#include <string>

#include "foundation/kit/KRMBaseController.h"
#include "services/rest/KRMURLLoader.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {

class KRMMainScreenController : public KRMBaseController, public ResponderDelegate {
 public:
  /// What the request in flight asked for: its reply is read by it.
  enum RequestType : int {
    /// After a login; a reply that comes afterwards is not read.
    kMessages = 1,
    kFriendRequests = 2,
    kMissedGames = 3,
    kAcceptedFriends = 4,
    kFriendRequestAnswer = 5,
    kMissedGameRead = 6,
    kAcceptedFriendRead = 7,
    /// Nothing asked yet.
    kNone = 8,
  };

  KRMMainScreenController();
  ~KRMMainScreenController() override;
  /// Makes the loader and listens for the answers of the notifications popup's rows.
  void initialize() override;
  /// The home screen's view.
  void constructView() override;

  // The signed-in member's lists.
  /// Asks for the member's pending friend requests, and keeps the member id for the answers.
  void getFriendNotifications(const std::string& memberId);
  /// Asks for the missed game invitations, unless a request of the web service is in flight.
  void getMissedGameNotifications();
  /// Asks for the accepted friend requests, unless a request of the web service is in flight.
  void getAcceptedFriendNotifications();
  /// After a login: no reply of an earlier request is read any more.
  void getMessages();

  // The rows' answers: {"result", "data", "object"}.
  /// Accepts ("result" "accept") or refuses the friend request of "data"'s "MemberId".
  void friendInvitationHandler(engine::Object* answer);
  /// Marks the missed game invitation of "data"'s "Id" read.
  void missedGameInvitationHandler(engine::Object* answer);
  /// Marks the accepted friend request of "data"'s "Id" read.
  void acceptedFriendInviteHandler(engine::Object* answer);

  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  void OnLoadError(int code) override;
  void OnLoadStart() override;
  LoaderSlot loaderSlot() const override { return LoaderSlot::MainScreen; }

  virtual const std::string& getMemId() const { return memberId_; }
  virtual void setMemId(const std::string& id) { memberId_ = id; }
  virtual bool getFirstTimeLogin() const { return firstTimeLogin_; }
  virtual void setFirstTimeLogin(bool first) { firstTimeLogin_ = first; }
  virtual bool getSequentialUpdate() const { return sequentialUpdate_; }
  virtual void setSequentialUpdate(bool sequential) { sequentialUpdate_ = sequential; }

  int getRequestType() const { return requestType_; }
  KRMURLLoader* getLoader() const { return loader_.get(); }

 private:
  /// Posts a list's notification with its count under `countKey` and, when the reply holds the list under
  /// `listKey` as an array, the list under `dataKey`.
  static void postList(const engine::Ref<engine::Dictionary>& reply, std::string_view listKey,
                       std::string_view notification, std::string_view countKey, std::string_view dataKey);
  /// Sends the request of `type`, unless `onlyWhenIdle` and a request is in flight.
  void send(RequestType type, const RestRequest& request, bool onlyWhenIdle);
  void onListReply(const engine::Ref<engine::Dictionary>& reply);
  /// Marks the notification of the answer's "data" "Id" read, and tells the root object to hide its row.
  void markRead(engine::Object* answer, RequestType type, std::string_view hideAction);

  engine::Ref<KRMURLLoader> loader_;
  int requestType_ = kNone;
  std::string memberId_;
  bool firstTimeLogin_ = false;
  bool sequentialUpdate_ = false;
};

}  // namespace dovrin
