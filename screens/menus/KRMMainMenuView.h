// The main menu of a signed-in player and of local WiFi play: four large buttons (join a game, create a
// game, play offline, the store) under the member's top bar and, online, the strip of the member's friends
// along the bottom. In local mode, set before the view is built,
// the menu stays off the network, its join and create buttons read as joining and hosting a WiFi game, and
// the list of WiFi games nearby can be laid over it.
#pragma once

#include "foundation/kit/KRMBaseView.h"
#include "screens/friends/KRMFriendsList.h"
#include "screens/menus/KRMJoinWifiList.h"
#include "screens/menus/KRMTopInfoView.h"

namespace dovrin {

class KRMMainMenuView : public KRMBaseView {
 public:
  static constexpr engine::Size kButtonFrame{164, 53};
  static constexpr const char* kFriendListKey = "scheduleForUpdateFriendList";

  /// The menu of the controller, local or online, built.
  static engine::Ref<KRMMainMenuView> create(KRMBaseController* controller, bool isLocal);

  /// Only before building.
  void setIsLocal(bool local);
  bool getIsLocal() const { return local_; }

  void buildView() override;
  void arrange() override;
  void registerEvents() override;

  /// In local mode, lays a fresh list of the WiFi games nearby over the menu, in place of an earlier one;
  /// online the menu ignores it.
  void addWifiList();

  /// Run once, in the first frame of the online menu: the friend list is asked for, for this menu.
  void scheduleForUpdateFriendList();
  /// The member's friend list, for the friends strip of the online menu.
  void upDateFriendList(engine::Dictionary* friends);
  /// The strip's touches, off while the table is shown over the menu.
  void disableFriendListTouches();
  void enableFriendListTouches();

  KRMTopInfoView* getTopInfoView() const { return topInfo_.get(); }
  KRMButton* getJoinButton() const { return join_.get(); }
  KRMButton* getCreateButton() const { return create_.get(); }
  KRMButton* getOfflineButton() const { return offline_.get(); }
  KRMButton* getStoreButton() const { return store_.get(); }
  /// The friends strip of the online menu, or null in local mode.
  KRMFriendsList* getFriendsList() const { return friendsList_.get(); }
  /// The WiFi list laid over the menu, or null.
  KRMJoinWifiList* getWifiList() const { return wifiList_.get(); }

 private:
  void storeLocations();
  engine::Ref<KRMButton> addMenuButton(const std::string& path);

  bool local_ = false;
  engine::Ref<KRMTopInfoView> topInfo_;
  engine::Ref<KRMButton> join_;
  engine::Ref<KRMButton> create_;
  engine::Ref<KRMButton> offline_;
  engine::Ref<KRMButton> store_;
  engine::Ref<KRMFriendsList> friendsList_;
  engine::WeakRef<KRMJoinWifiList> wifiList_;
};

}  // namespace dovrin
