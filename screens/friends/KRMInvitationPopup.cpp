/*
 * Keeps four vectors of row objects and presents them to a table view as one list. The
 * `buildList...` methods reduce their differently shaped input to a flat list of entries, and
 * `rebuild` fits one group's rows to it and reloads. The table then asks back for the row count
 * and the cells, and a row is moved into whichever cell is to show it. Rows therefore belong to
 * the groups, while cells are interchangeable holders. Removing a row and reloading are separate
 * steps, so a caller that removes one must reload afterwards.
 */
#include "screens/friends/KRMInvitationPopup.h"

#include <numeric>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"

namespace dovrin {
namespace {

const engine::Color4B kDim{0, 0, 0, 200};
constexpr engine::Size kWindow{480, 320};
constexpr const char* kBackground = "Background0.jpg";
constexpr engine::Color3B kBackgroundTint{0, 0, 0};
constexpr engine::Vec2 kTitleAt{240, 300};
constexpr float kArabicTitleShrink = 8;
constexpr float kEmptySize = 28;
constexpr float kArabicEmptySize = 12;
constexpr uint8_t kEmptyOpacity = 127;
constexpr float kEmptyWidth = 300;
constexpr engine::Vec2 kEmptyAt{240, 130};
constexpr engine::Vec2 kArabicEmptyAt{240, 120};
constexpr engine::Size kBackFrame{83, 32};
constexpr float kBackLabelSize = 14;
constexpr engine::Vec2 kBackAt{45, 300};
// With its height of 250 the table spans from -10 to 240, which keeps it below the title and the
// back button at 300.
constexpr engine::Vec2 kTableAt{5, -10};

/// A row stands in the middle of the screen's width; the table reaches below the screen's bottom edge, so
/// a row stands that much up in its cell, where the last one is wholly seen.
engine::Vec2 rowOrigin(const engine::Node& row) {
  // The table's own offset is taken off again: a row 460 wide gets x = (480 - 460) / 2 - 5 = 5,
  // which with the table's 5 leaves 10 on either side. The y of 10 cancels the table's -10.
  return {(kWindow.width - row.getContentSize().width) / 2 - kTableAt.x, -kTableAt.y};
}

using Entries = std::vector<engine::Ref<engine::Dictionary>>;

/// The dictionaries of an array; other values are left out.
Entries dictionariesOf(const engine::Array* array, bool (*keep)(const engine::Dictionary&)) {
  Entries entries;
  // A null array counts as an empty one, so passing null to a `buildList...` method empties that
  // group.
  if (!array) return entries;
  for (const engine::Ref<engine::Object>& item : *array) {
    auto* entry = dynamic_cast<engine::Dictionary*>(item.get());
    if (entry && keep(*entry)) entries.emplace_back(entry);
  }
  return entries;
}

// Keeps every dictionary, for the groups that need no filter.
bool any(const engine::Dictionary&) { return true; }

/// A friend request is listed only when the other member asked.
bool incoming(const engine::Dictionary& entry) {
  const engine::Ref<engine::Boolean> flag = entry.getAs<engine::Boolean>("IsIncomming");
  return flag && flag->value();
}

// Indexed by `Group`, so the order here must follow that enum; otherwise rows would get another
// group's text and buttons.
constexpr KRMInvitationListItem::INVITATION_LIST_ITEM_TYPE kRowTypes[KRMInvitationPopup::kGroups] = {
    KRMInvitationListItem::kGameInvitation, KRMInvitationListItem::kFriendRequest,
    KRMInvitationListItem::kMissedGameInvitation, KRMInvitationListItem::kAcceptedFriendRequest};

}  // namespace

bool KRMInvitationPopup::init(bool insideGame) {
  // The base comes first because the steps below use its message label, close button and dim
  // layer.
  if (!KRMBasePopup::init(kDim, kWindow.width, kWindow.height)) return false;
  insideGame_ = insideGame;
  setTouchPriority(kTouchPriority);
  addTitle();
  addEmptyLabel();
  addBackButton();
  addTable();
  return true;
}

engine::Ref<engine::Sprite> KRMInvitationPopup::createPopupBack() {
  engine::Ref<engine::Sprite> back = engine::Sprite::create(kBackground);
  // A missing picture yields an empty sprite, so the caller still gets one to work with.
  if (!back) return engine::Sprite::create();
  back->setTextureRect({{0, 0}, kWindow});
  back->setColor(kBackgroundTint);
  return back;
}

void KRMInvitationPopup::addTitle() {
  engine::Label* title = getMessageLabel();
  title->setString(localizedText(TextId::Notifications));
  // The Arabic title is 8 smaller than the base's size; for the other language 0 is taken off.
  title->setFontSize(title->getFontSize() - byLanguage(0.0f, kArabicTitleShrink));
  title->setPosition(kTitleAt);
  getCloseButton()->setVisible(false);
}

void KRMInvitationPopup::addEmptyLabel() {
  empty_ = engine::Label::create(localizedText(TextId::NoNotifications), kAppFont,
                                 byLanguage(kEmptySize, kArabicEmptySize), {kEmptyWidth, 0},
                                 engine::TextHAlignment::Center);
  empty_->setColor(kLabelColor);
  empty_->setOpacity(kEmptyOpacity);
  empty_->setPosition(byLanguage(kEmptyAt, kArabicEmptyAt));
  getDimLayer()->addChild(empty_);
}

void KRMInvitationPopup::addBackButton() {
  const std::string picture = localizedImagePath(ImageId::BackArrow);
  back_ = createUIButtonView(picture, picture, appLabel("", kBackLabelSize), "", kBackFrame,
                             [popup = engine::WeakRef<KRMInvitationPopup>(this)](engine::MenuItem*) {
                               if (engine::Ref<KRMInvitationPopup> alive = popup.lock())
                                 alive->buttonHandler();
                             });
  if (!back_) return;
  back_->setTouchPriority(kTouchPriority);
  back_->setPosition(kBackAt);
  getDimLayer()->addChild(engine::Ref<engine::Node>(back_));
}

void KRMInvitationPopup::addTable() {
  table_ = engine::TableView::create(this, kTableSize);
  table_->setTouchPriority(kTouchPriority);
  table_->setDirection(engine::ScrollDirection::Vertical);
  table_->setVerticalFillOrder(engine::TableFillOrder::TopDown);
  table_->setPosition(kTableAt);
  table_->setDelegate(this);
  getDimLayer()->addChild(table_);
  table_->reloadData();
}

void KRMInvitationPopup::buildListWith(engine::Dictionary* invitations) {
  Entries entries;
  if (invitations) {
    // Flattens the two levels: a sender with two games and another with one give three rows, in
    // the dictionaries' own order. Values that aren't dictionaries are skipped at both levels.
    for (const auto& [sender, games] : *invitations) {
      const auto* bySender = dynamic_cast<engine::Dictionary*>(games.get());
      if (!bySender) continue;
      for (const auto& [game, entry] : *bySender)
        if (auto* invitation = dynamic_cast<engine::Dictionary*>(entry.get()))
          entries.emplace_back(invitation);
    }
  }
  rebuild(kGameInvitations, entries);
}

void KRMInvitationPopup::buildListWithFriendRequests(engine::Array* requests) {
  rebuild(kFriendRequests, dictionariesOf(requests, &incoming));
}

void KRMInvitationPopup::buildListWithMissedGameInvitations(engine::Array* invitations) {
  rebuild(kMissedGames, dictionariesOf(invitations, &any));
}

void KRMInvitationPopup::buildListWithAcceptedFriendRequests(engine::Array* requests) {
  rebuild(kAcceptedRequests, dictionariesOf(requests, &any));
}

void KRMInvitationPopup::rebuild(Group group, const Entries& entries) {
  std::vector<engine::Ref<KRMInvitationListItem>>& rows = groups_[group];
  // Existing rows are reused by position. Three rows and two entries: the first two rows take the
  // new entries and the third is dropped; with one row and two entries, a second is made. A row
  // object may thus stand for a different entry after a rebuild, so it must not be used to
  // remember one.
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (index == rows.size()) rows.push_back(KRMInvitationListItem::create(kRowTypes[group], insideGame_));
    rows[index]->setDataObject(entries[index].get());
  }
  while (rows.size() > entries.size()) {
    // Dropping the group's reference isn't enough, since the cell that shows the row would still
    // hold it as a child.
    rows.back()->removeFromParent();
    rows.pop_back();
  }
  reloadData();
}

void KRMInvitationPopup::removeTheItemsFromItemsArray(KRMInvitationListItem* row) {
  // Compares by identity, so a row that is in no group changes nothing. The row stays in its cell
  // until the table is reloaded, and the group's reference to it is gone on return.
  for (std::vector<engine::Ref<KRMInvitationListItem>>& rows : groups_)
    std::erase_if(rows, [row](const engine::Ref<KRMInvitationListItem>& each) { return each.get() == row; });
}

/// The empty label shows exactly while there is no row.
void KRMInvitationPopup::reloadData() {
  if (empty_) empty_->setVisible(getRowCount() == 0);
  if (table_) table_->reloadData();
}

void KRMInvitationPopup::buttonHandler() {
  // Hidden at once, without waiting for the root object to close it; `onTouchBegan` then no longer
  // claims touches.
  hide();
  navigate(action::kHideInvitations);
}

bool KRMInvitationPopup::onTouchBegan(engine::Touch& /*touch*/) { return isVisible(); }

void KRMInvitationPopup::onTouchEnded(engine::Touch& /*touch*/) {}

unsigned KRMInvitationPopup::getRowCount() const {
  return std::accumulate(groups_.begin(), groups_.end(), 0u, [](unsigned sum, const auto& rows) {
    return sum + static_cast<unsigned>(rows.size());
  });
}

// Walks the groups and takes off the size of each one passed. With sizes 2, 0, 3 and 1, index 3
// becomes 1 after the first group and gives the second missed game. The subtraction can't wrap,
// because it is reached only when the index is at least that size.
KRMInvitationListItem* KRMInvitationPopup::getRow(unsigned index) const {
  for (const std::vector<engine::Ref<KRMInvitationListItem>>& rows : groups_) {
    if (index < rows.size()) return rows[index].get();
    index -= static_cast<unsigned>(rows.size());
  }
  return nullptr;
}

engine::Size KRMInvitationPopup::cellSizeForTable(engine::TableView* /*table*/) { return kRowSize; }

unsigned KRMInvitationPopup::numberOfCellsInTableView(engine::TableView* /*table*/) { return getRowCount(); }

/// The row moves into the cell, tagged by its place within its group.
engine::Ref<engine::TableViewCell> KRMInvitationPopup::tableCellAtIndex(engine::TableView* table,
                                                                        unsigned index) {
  engine::Ref<engine::TableViewCell> cell = table->dequeueCell();
  if (!cell) cell = engine::TableViewCell::create();
  // A row keeps its buttons' wobble as it moves between cells.
  cell->removeAllChildren(/*cleanup=*/false);
  // The same walk as in `getRow`, done here because the tag needs the place within the group. With
  // sizes 2, 0, 3 and 1, index 3 ends at place 1 and tag 346, the tag that index 1 gets too, so a
  // tag alone doesn't identify a row. An index past the end leaves the cell empty.
  unsigned place = index;
  for (const std::vector<engine::Ref<KRMInvitationListItem>>& rows : groups_) {
    if (place >= rows.size()) {
      place -= static_cast<unsigned>(rows.size());
      continue;
    }
    const engine::Ref<KRMInvitationListItem>& row = rows[place];
    // After a reload the row may still sit in another cell, and it must leave that one before it
    // can be added here. Passing false keeps its running actions.
    row->removeFromParent(false);
    row->setTag(kRowTag + static_cast<int>(place));
    row->setPosition(rowOrigin(*row));
    cell->addChild(engine::Ref<engine::Node>(row));
    break;
  }
  return cell;
}

void KRMInvitationPopup::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) {
  reloadData();
}

}  // namespace dovrin
