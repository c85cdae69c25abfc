// The controller of the main menu of a signed-in player, which also serves local WiFi play. Online it loads
// the member's friend list for the menu or for the list opened at the table, and it makes the web-service
// requests that the root object runs for the player: inviting a friend to the player's table, removing a
// friend, asking a member for friendship by nickname, and spending crystals (an Orvek level, an item,
// wearing or taking off a sheesha, using an item). Each reply is read as the request it answers, and tells
// the root object what came of it. In local mode, set for WiFi play and when the network is down, it asks
// the web service for nothing. A friend request that the player accepts from the notifications has the
// friend list asked for again, so that the new friend joins the strip.
#pragma once

#include <deque>
#include <string>

#include "foundation/kit/KRMBaseController.h"
#include "services/bridges/BridgeListeners.h"
#include "services/lobby/GameSettings.h"
#include "services/rest/KRMFriendListURLLoader.h"
#include "services/rest/KRMURLLoader.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {

class KRMMainMenuView;

class KRMMainMenuViewController : public KRMBaseController,
                                  public ResponderDelegate,
                                  public PushNotificationListener {
 public:
  /// What a request asked for: its reply is read by it.
  enum RequestType : int {
    kNone = 9,
    kPushToOfflineFriend = 12,
    kDeleteFriend = 13,
    kFriendRequestByName = 14,
    kItemPurchase = 18,
    kGesturePurchase = 19,
    kWardrobe = 20,
    kOrvekUpgrade = 21,
    kItemUse = 22,
    // Their replies need nothing done.
    kGameInvitePush = 23,
    kWearItem = 24,
    kTakeOffItem = 25,
    kPushRegistration = 26,
  };

  KRMMainMenuViewController();
  ~KRMMainMenuViewController() override;
  /// Makes the two loaders.
  void initialize() override;
  /// Builds the menu, local or online as the flag says, makes it the controller's view and, online, has it
  /// ask for the friend list in the next frame.
  void constructView() override;
  void scheduleFriendListUpdate();

  virtual void setIsLocal(bool local) { local_ = local; }
  virtual bool getIsLocal() const { return local_; }
  /// Set while the friend list feeds the list opened at the table, clear while it feeds the menu.
  virtual void setIsInGameList(bool inGame) { inGameList_ = inGame; }
  virtual bool getIsInGameList() const { return inGameList_; }

  // The friend list.
  /// Asks for the member's friend list; the number is not used.
  void getFriendListData(int unused);
  /// The last friend list that came, or null.
  virtual engine::Dictionary* getFriendListData() const { return friendListData_.get(); }
  virtual void setFriendListData(engine::Dictionary* data) {
    friendListData_ = engine::Ref<engine::Dictionary>(data);
  }
  /// Hands the list to the menu while it is shown.
  void loadFriendList(engine::Dictionary* friends);

  // Friends. A friend is named by its index in the member's friends information.
  /// An online friend is sent an invitation to the table through the lobby, an offline one a push request.
  void setInviteOrMessageToFriend(int index, const GameSettings& settings);
  void deleteFriend(int index);
  /// Whether the request went out: not while another friend request is under way, nor in local mode.
  bool searchByNickName(const std::string& nickname);

  // Crystals and items. A purchase says whether it went out.
  bool purchaseOrvekWithCrystals(int level, int amount);
  bool purchaseItemWithCrystals(int productId);
  /// With the flag 1 wears the sheesha of the product; otherwise takes off the one worn.
  void wearTakeOffSheesha(int wear, int productId);
  void consumeItem(int productId, int count);

  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  void OnLoadError(int code) override;
  void OnLoadStart() override;
  LoaderSlot loaderSlot() const override { return LoaderSlot::MainMenu; }
  void OnLoadFriendListData(const engine::Ref<engine::Dictionary>& reply);
  void OnLoadFriendListError(int code);
  void OnLoadFriendListStart();

  /// The device's push registration sent for the member.
  void onRegistrationIdRecieved(const std::string& id) override;
  /// A push message, handed to the lobby as "updatePushNotification".
  void onPushMessageRecieved(const std::string& text) override;

  virtual const std::string& getMemId() const { return memberId_; }
  virtual void setMemId(const std::string& id) { memberId_ = id; }
  virtual bool getFirstTimeLogin() const { return firstTimeLogin_; }
  virtual void setFirstTimeLogin(bool first) { firstTimeLogin_ = first; }
  virtual bool getSequentialUpdate() const { return sequentialUpdate_; }
  virtual void setSequentialUpdate(bool sequential) { sequentialUpdate_ = sequential; }

  /// The menu while it is shown, else null.
  KRMMainMenuView* getMenuView() const;
  /// Whether a friend request (an offline push, a deletion, a nickname search) waits for its reply.
  bool isBusy() const;
  /// The requests waiting for their replies, oldest first.
  const std::deque<RequestType>& getRequestsInFlight() const { return inFlight_; }
  KRMURLLoader* getLoader() const { return loader_.get(); }

 private:
  class FriendListReceiver;

  /// The member's id, from the model.
  std::string ownId() const;
  /// The "Member" record of the friend at `index` of the friends information, or null.
  engine::Ref<engine::Dictionary> friendAt(int index) const;
  /// The closet item that the store keeps for the product; 0 when there is none.
  static int closetItemOf(int productId);
  /// Sends the request, whose reply is then read as `type`.
  void send(RequestType type, const RestRequest& request);
  void read(RequestType type, const engine::Ref<engine::Dictionary>& reply);
  void failed(RequestType type, int code);
  void readNicknameReply(const engine::Dictionary& reply);
  void takeOffWornSheesha(const engine::Dictionary& member);
  void inviteOnlineFriend(const engine::Dictionary& buddy, const GameSettings& settings);
  void friendRequestAnswered(engine::Object* answer);
  void friendRequestsListed();

  engine::Ref<KRMURLLoader> loader_;
  engine::Ref<KRMFriendListURLLoader> friendListLoader_;
  engine::Ref<FriendListReceiver> friendListReceiver_;
  engine::Ref<engine::Dictionary> friendListData_;
  /// In the order they went out, which is the order their replies come in.
  std::deque<RequestType> inFlight_;
  /// Set while a request is handed to the loader, which reports a missing network at once.
  bool sending_ = false;
  bool local_ = false;
  bool inGameList_ = false;
  /// Set from an accepted friend request until the requests are listed again after it.
  bool newFriendPending_ = false;
  std::string memberId_;
  bool firstTimeLogin_ = false;
  bool sequentialUpdate_ = false;
};

}  // namespace dovrin
