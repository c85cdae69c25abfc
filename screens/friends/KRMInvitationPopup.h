// The full-screen "Notifications" popup that the bell opens: one scrolling list of rows, always in this
// order: the game invitations that the lobby keeps, incoming friend requests, missed game invitations and
// accepted friend requests. The root object fills the four groups as the popup opens and again when a list
// changes, and takes away a row whose request was answered. With every group empty it says that there is
// nothing to show. The back button closes it.
#pragma once

#include <array>
#include <vector>

#include "foundation/kit/KRMBasePopup.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/widgets/TableView.h"
#include "screens/friends/KRMInvitationListItem.h"

namespace dovrin {

class KRMInvitationPopup : public KRMBasePopup,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
 public:
  /// The groups, in the order of the list.
  enum Group : int { kGameInvitations = 0, kFriendRequests, kMissedGames, kAcceptedRequests, kGroups };
  static constexpr engine::Size kRowSize{480, 75};
  static constexpr engine::Size kTableSize{480, 250};
  /// A row's cell is tagged this plus the row's place in its group.
  static constexpr int kRowTag = 345;
  /// Served after the message popups, so that the warning opened over it takes its touches first.
  static constexpr int kTouchPriority = TouchPriority::ActivityIndicator;

  static engine::Ref<KRMInvitationPopup> create(bool insideGame) {
    return engine::create<KRMInvitationPopup>(insideGame);
  }
  using KRMBasePopup::init;
  bool init(bool insideGame);

  /// Group 1 from the lobby's invitations: sender's member id -> game id -> entry.
  void buildListWith(engine::Dictionary* invitations);
  /// Group 2 from the entries whose "IsIncomming" is true.
  void buildListWithFriendRequests(engine::Array* requests);
  void buildListWithMissedGameInvitations(engine::Array* invitations);
  void buildListWithAcceptedFriendRequests(engine::Array* requests);
  /// Takes the row out of its group; `reloadData` shows the change.
  void removeTheItemsFromItemsArray(KRMInvitationListItem* row);
  void reloadData();

  /// The back button: hides the popup and asks the root object to close it.
  void buttonHandler() override;
  engine::Ref<engine::Sprite> createPopupBack() override;
  /// Every touch is the popup's while it is shown.
  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& touch) override;

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, unsigned index) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  bool isInsideGame() const { return insideGame_; }
  const std::vector<engine::Ref<KRMInvitationListItem>>& getGroup(Group group) const {
    return groups_[group];
  }
  /// The row at that place of the whole list, or null past its end.
  KRMInvitationListItem* getRow(unsigned index) const;
  unsigned getRowCount() const;
  engine::TableView* getTableView() const { return table_.get(); }
  KRMButton* getBackButton() const { return back_.get(); }
  engine::Label* getEmptyLabel() const { return empty_.get(); }

 private:
  void addTitle();
  void addEmptyLabel();
  void addBackButton();
  void addTable();
  /// Gives the n-th entry to the n-th row of the group, making rows that are missing and dropping those
  /// left over, then shows the list again.
  void rebuild(Group group, const std::vector<engine::Ref<engine::Dictionary>>& entries);

  bool insideGame_ = false;
  std::array<std::vector<engine::Ref<KRMInvitationListItem>>, kGroups> groups_;
  engine::Ref<engine::TableView> table_;
  engine::Ref<KRMButton> back_;
  engine::Ref<engine::Label> empty_;
};

}  // namespace dovrin
