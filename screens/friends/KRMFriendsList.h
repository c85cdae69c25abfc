// The strip of friend tiles that scrolls sideways: at the bottom of the online main menu, and as a full
// screen list when a player at a table wants to invite friends. It builds a tile per friend of a friends
// reply, online friends first and higher levels first, fills in their status, level, name and picture
// (fetched into the writable path when it is not there yet), and asks the root object for the add-friend
// popup, for a friend's profile (a tapped tile) and, at the table, for closing itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/kit/KRMButton.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/ScrollView.h"
#include "screens/friends/KRMFriendsListItem.h"

namespace dovrin {

class KRMFriendsList : public engine::LayerColor, public engine::ScrollViewDelegate {
 public:
  /// The strip takes touches here whatever its owner asks; its buttons and scroll view just before it.
  static constexpr int kTouchPriority = -240;
  static constexpr int kButtonPriority = -241;
  static constexpr const char* kBackground = "Misc/friendslist_bg_bottom.png";
  static constexpr const char* kCloseButton = "ProfilePreview/close_button.png";
  static constexpr const char* kDivider = "OnlineScreen/divider_bottom.png";
  static constexpr const char* kArrow = "CharacterSelectionScreen/point_arrow.png";
  static constexpr engine::Size kViewSize{480, 127};
  static constexpr float kScrollX = 85;
  /// A touch that moves less than this across is a tap.
  static constexpr float kTapSlop = 1;

  /// A strip of the placement (`KRMFriendsListItem::Placement`), built.
  static engine::Ref<KRMFriendsList> create(int placement, engine::Color4B color, engine::Size size,
                                            bool swallow);
  ~KRMFriendsList() override;

  void setFriendListType(int placement) { placement_ = placement; }
  int getFriendListType() const { return placement_; }

  /// Builds the strip; the touch priority asked for is not used.
  bool initWithColor(engine::Color4B color, float width, float height, bool swallow, int touchPriority);
  /// The tiles again, from a friends reply: its "Items" are sorted in place, so that a tile's index is
  /// the friend's index in the reply.
  void updateFriendListView(engine::Dictionary* reply);
  /// Removes every tile and divider and the empty-list note.
  void deletePreviousListAndUpdateFriendListView();
  /// A friend was removed: the strip empties and the list is asked for again.
  void friendDeletionHandler();
  void addFriendsCall();
  void closePopUp();
  /// Switches the strip's touches, with its buttons' and its scroll view's.
  void setTouchesOn(bool on);

  /// Online friends first, then by level from high to low; equal friends keep their order.
  static void sortFriends(engine::Array& items);

  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchMoved(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& touch) override;

  const std::vector<engine::Ref<KRMFriendsListItem>>& getFriendListItems() const { return tiles_; }
  KRMButton* getAddFriendsButton() const { return addFriends_.get(); }
  KRMButton* getCloseButton() const { return close_.get(); }
  engine::Label* getLoadingLabel() const { return loading_.get(); }
  engine::Label* getEmptyListLabel() const { return emptyLabel_.get(); }
  engine::Sprite* getEmptyListArrow() const { return emptyArrow_.get(); }
  engine::ScrollView* getScrollView() const { return scrollView_.get(); }
  engine::Sprite* getBackground() const { return background_.get(); }
  /// How many picture downloads this strip started.
  int getPictureRequests() const { return pictureRequests_; }

 private:
  void buildButtons();
  void buildScrollView();
  void buildLabels();
  void showEmptyList();
  void addTile(int index);
  void fillTile(KRMFriendsListItem& tile, const engine::Dictionary& entry);
  void fetchPicture(KRMFriendsListItem& tile, const engine::Dictionary& entry);
  /// A downloaded picture goes to the tile it was asked for, while that tile still shows that friend.
  void pictureArrived(std::uint64_t listing, int index, const std::string& memberId, const std::string& path);
  /// The tile under a tap, or null.
  KRMFriendsListItem* tileAt(engine::Vec2 world) const;

  int placement_ = KRMFriendsListItem::kUnplaced;
  bool swallow_ = false;
  bool moved_ = false;
  engine::Vec2 touchBegan_;
  float lastTileX_ = 0;
  float lastTileWidth_ = 0;
  /// Counts the listings, so that a picture asked for in an earlier one is not shown in a later one.
  std::uint64_t listing_ = 0;
  int pictureRequests_ = 0;
  engine::Ref<engine::Array> items_;
  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::ScrollView> scrollView_;
  engine::Ref<engine::Layer> container_;
  engine::Ref<KRMButton> addFriends_;
  engine::Ref<KRMButton> close_;
  engine::Ref<engine::Label> loading_;
  engine::Ref<engine::Label> title_;
  engine::Ref<engine::Label> explanation_;
  engine::Ref<engine::Label> emptyLabel_;
  engine::Ref<engine::Sprite> emptyArrow_;
  std::vector<engine::Ref<KRMFriendsListItem>> tiles_;
  /// The member id that each tile shows, by index.
  std::vector<std::string> tileMembers_;
  std::vector<engine::Ref<engine::Sprite>> dividers_;
};

}  // namespace dovrin
