// A scroll view of equal-width rows (vertical) or columns (horizontal) that a data source fills. Only the
// cells in sight exist; a cell that scrolls out goes to a queue from which the data source takes it again
// (`dequeueCell`) for a cell that scrolls in. A tap on a cell (a touch that began and ended on it without
// dragging) reports the cell, whose index tells which it is.
#pragma once

#include <deque>
#include <vector>

#include "platform/engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// One row or column of a table view; the data source adds its content.
class TableViewCell : public Node {
 public:
  static constexpr unsigned kNoIndex = static_cast<unsigned>(-1);

  static Ref<TableViewCell> create() { return engine::create<TableViewCell>(); }
  unsigned getIdx() const { return index_; }
  void setIdx(unsigned index) { index_ = index; }
  /// Forgets the index, as the cell goes to the reuse queue.
  virtual void reset() { index_ = kNoIndex; }

 private:
  unsigned index_ = kNoIndex;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual Size cellSizeForTable(TableView* table) = 0;
  /// A cell for `index`, from `dequeueCell` when one is waiting there, else a new one.
  virtual Ref<TableViewCell> tableCellAtIndex(TableView* table, unsigned index) = 0;
  virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
  virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
  virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
  virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

/// Where cell 0 stands in a vertical table.
enum class TableFillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
 public:
  static Ref<TableView> create(TableViewDataSource* source, Size viewSize) {
    return engine::create<TableView>(source, viewSize);
  }
  using ScrollView::init;
  virtual bool init(TableViewDataSource* source, Size viewSize);

  void setDataSource(TableViewDataSource* source) { source_ = source; }
  /// The table's delegate is also its scroll view's.
  void setDelegate(TableViewDelegate* delegate);
  void setVerticalFillOrder(TableFillOrder order);
  TableFillOrder getVerticalFillOrder() const { return fillOrder_; }

  /// Asks the data source again for everything and shows the first cells.
  void reloadData();
  /// A cell from the reuse queue, or null when it is empty.
  Ref<TableViewCell> dequeueCell();
  /// The cell shown at `index`, or null when it is not in sight.
  TableViewCell* cellAtIndex(unsigned index) const;
  /// Asks the data source again for the cell at `index`, when it is in sight.
  void updateCellAtIndex(unsigned index);
  unsigned getCellCount() const { return count_; }

  bool onTouchBegan(Touch& touch) override;
  void onTouchMoved(Touch& touch) override;
  void onTouchEnded(Touch& touch) override;
  void onTouchCancelled(Touch& touch) override;

 protected:
  void onScrolled() override;

 private:
  bool isVertical() const { return getDirection() != ScrollDirection::Horizontal; }
  /// The cell's bottom-left corner in the container.
  Vec2 cellOrigin(unsigned index) const;
  /// The index under a point of the container, or kNoIndex.
  unsigned indexAt(Vec2 inContainer) const;
  void showCell(unsigned index);
  void recycle(std::size_t slot);
  void layoutVisibleCells();
  TableViewCell* cellUnder(const Touch& touch) const;
  void unhighlight();

  WeakDelegate<TableViewDataSource> source_;
  WeakDelegate<TableViewDelegate> tableDelegate_;
  TableFillOrder fillOrder_ = TableFillOrder::BottomUp;
  unsigned count_ = 0;
  Size cellSize_;
  std::vector<Ref<TableViewCell>> shown_;
  std::deque<Ref<TableViewCell>> queue_;
  Ref<TableViewCell> touched_;
};

}  // namespace engine
