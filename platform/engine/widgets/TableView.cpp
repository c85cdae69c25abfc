/*
 * Shows a long row of equal-sized cells while keeping only those in view in the container.
 * reloadData reads the count and cell size, sizes the content and sets the offset; that change,
 * like every later scroll, reaches layoutVisibleCells through onScrolled. Cells that leave the
 * view go to a queue, from which dequeueCell hands them out again. The shown cells are kept in no
 * particular order, so they are found by their index and not by their slot. Touches pass through
 * the scroll view, whose tracked touch and moved flag tell a tap from a drag.
 */
#include "platform/engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/Touch.h"

namespace engine {

bool TableView::init(TableViewDataSource* source, Size viewSize) {
  if (!ScrollView::init(viewSize, nullptr)) return false;
  // Nothing is read from the source yet; the count and cell size come with reloadData.
  source_ = source;
  setDirection(ScrollDirection::Vertical);
  return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
  tableDelegate_ = delegate;
  // The delegate is stored twice: here for cell events, in the base class for scroll events.
  ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(TableFillOrder order) {
  if (order == fillOrder_) return;
  fillOrder_ = order;
  if (count_ > 0) reloadData();
}

void TableView::reloadData() {
  while (!shown_.empty()) recycle(shown_.size() - 1);
  TableViewDataSource* source = source_.get();
  const Ref<Object> keep = source_.hold();
  // Without a source the table becomes empty. The old cells were queued beforehand, so the source
  // can reuse them for the new load.
  count_ = source ? source->numberOfCellsInTableView(this) : 0;
  cellSize_ = source ? source->cellSizeForTable(this) : Size{};
  const float length = static_cast<float>(count_) * (isVertical() ? cellSize_.height : cellSize_.width);
  setContentSize(isVertical() ? Size{cellSize_.width, length} : Size{length, cellSize_.height});
  const bool fromTop = isVertical() && fillOrder_ == TableFillOrder::TopDown;
  // Must follow the sizing, which both the offset and the cell positions depend on, and it is the
  // step that lays out the cells. Ten cells of 50 in a view of 200 give an offset of -300, which
  // shows the top.
  setContentOffset(fromTop ? Vec2{0, minContainerOffset().y} : Vec2{});
}

Ref<TableViewCell> TableView::dequeueCell() {
  // Null means that no used cell is waiting and the caller needs a new one.
  if (queue_.empty()) return nullptr;
  Ref<TableViewCell> cell = std::move(queue_.front());
  queue_.pop_front();
  return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned index) const {
  for (const Ref<TableViewCell>& cell : shown_) {
    if (cell->getIdx() == index) return cell.get();
  }
  // Null also stands for a valid index whose cell is out of view.
  return nullptr;
}

void TableView::updateCellAtIndex(unsigned index) {
  for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
    if (shown_[slot]->getIdx() != index) continue;
    // The old cell is queued first, so the source may get the same one back to fill. An index out
    // of view needs no work, as its cell is requested when it scrolls in.
    recycle(slot);
    showCell(index);
    return;
  }
}

Vec2 TableView::cellOrigin(unsigned index) const {
  const float i = static_cast<float>(index);
  if (!isVertical()) return {i * cellSize_.width, 0};
  if (fillOrder_ == TableFillOrder::BottomUp) return {0, i * cellSize_.height};
  // With ten cells of 50, index 0 sits at y 450 and index 9 at y 0.
  return {0, getContainer()->getContentSize().height - (i + 1) * cellSize_.height};
}

unsigned TableView::indexAt(Vec2 point) const {
  const Rect content({0, 0}, getContainer()->getContentSize());
  if (!content.contains(point)) return TableViewCell::kNoIndex;
  float along = isVertical() ? point.y / cellSize_.height : point.x / cellSize_.width;
  // Counts from the top edge: in content 500 high with cells of 50, y 460 gives 0.8 and so index
  // 0. At y 0 the result is 10, which the check against the count turns away.
  if (isVertical() && fillOrder_ == TableFillOrder::TopDown)
    along = (content.size.height - point.y) / cellSize_.height;
  const auto index = static_cast<unsigned>(std::max(0.f, std::floor(along)));
  return index < count_ ? index : TableViewCell::kNoIndex;
}

void TableView::layoutVisibleCells() {
  // Guards the divisions by the cell size, and the clamps below, whose upper bound would be -1 for
  // an empty table.
  if (count_ == 0 || cellSize_.width <= 0 || cellSize_.height <= 0) return;
  const Node* container = getContainer();
  // The part of the container in the view, along the table's axis.
  const Vec2 offset = getContentOffset();
  const float scale = isVertical() ? container->getScaleY() : container->getScaleX();
  // Undoes offset and scale to get container points: an offset of -300 in a view of 200 at scale 1
  // spans 300 to 500.
  const float low = -(isVertical() ? offset.y : offset.x) / scale;
  const float high = low + (isVertical() ? getViewSize().height : getViewSize().width) / scale;
  const float cell = isVertical() ? cellSize_.height : cellSize_.width;
  // The ceiling less one leaves out a cell that only touches the far edge: a span of 0 to 200 with
  // cells of 50 gives 0 to 3.
  float first = std::floor(low / cell), last = std::ceil(high / cell) - 1;
  if (isVertical() && fillOrder_ == TableFillOrder::TopDown) {
    const float height = container->getContentSize().height;
    first = std::floor((height - high) / cell);
    last = std::ceil((height - low) / cell) - 1;
  }
  const float top = static_cast<float>(count_) - 1;
  first = std::clamp(first, 0.f, top);
  // The lower bound of -1 lets the range be empty when the content is pulled wholly past its
  // start.
  last = std::clamp(last, -1.f, top);
  // Runs backwards because recycle erases the slot. It also comes before the loop that adds cells,
  // so those just freed can be reused in the same pass.
  for (std::size_t slot = shown_.size(); slot-- > 0;) {
    const auto index = static_cast<float>(shown_[slot]->getIdx());
    if (index < first || index > last) recycle(slot);
  }
  for (float i = first; i <= last; ++i) {
    if (!cellAtIndex(static_cast<unsigned>(i))) showCell(static_cast<unsigned>(i));
  }
}

void TableView::showCell(unsigned index) {
  TableViewDataSource* source = source_.get();
  if (!source) return;
  const Ref<Object> keep = source_.hold();
  Ref<TableViewCell> cell = source->tableCellAtIndex(this, index);
  // A source that returns no cell leaves a gap, and is asked again at the next layout.
  if (!cell) return;
  cell->setIdx(index);
  cell->setAnchorPoint({0, 0});
  cell->setContentSize(cellSize_);
  cell->setPosition(cellOrigin(index));
  // Cells from the queue have no parent and are added here; one already in the container stays as
  // it is.
  if (cell->getParent() != getContainer()) {
    cell->removeFromParent(false);
    getContainer()->addChild(cell);
  }
  shown_.push_back(std::move(cell));
}

void TableView::recycle(std::size_t slot) {
  // Held locally so that the cell outlives its removal from the list and the container. The
  // delegate is told before the reset, while the cell still has its index.
  Ref<TableViewCell> cell = std::move(shown_[slot]);
  shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(slot));
  if (TableViewDelegate* delegate = tableDelegate_.get()) delegate->tableCellWillRecycle(this, cell.get());
  cell->removeFromParent();
  cell->reset();
  queue_.push_back(std::move(cell));
}

void TableView::onScrolled() {
  // Cells are laid out first, so the delegate finds them matching the new offset.
  layoutVisibleCells();
  ScrollView::onScrolled();
}

TableViewCell* TableView::cellUnder(const Touch& touch) const {
  const unsigned index = indexAt(getContainer()->convertToNodeSpace(touch.getLocation()));
  return index == TableViewCell::kNoIndex ? nullptr : cellAtIndex(index);
}

bool TableView::onTouchBegan(Touch& touch) {
  if (!ScrollView::onTouchBegan(touch)) return false;
  touched_ = Ref<TableViewCell>(cellUnder(touch));
  if (TableViewDelegate* delegate = tableDelegate_.get(); delegate && touched_)
    delegate->tableCellHighlight(this, touched_.get());
  return true;
}

void TableView::onTouchMoved(Touch& touch) {
  ScrollView::onTouchMoved(touch);
  // The base call decides whether this has become a drag, and a drag takes the highlight off the
  // cell.
  if (&touch == trackedTouch() && isTouchMoved()) unhighlight();
}

void TableView::onTouchEnded(Touch& touch) {
  if (&touch != trackedTouch()) return;
  // Read everything before the base call clears the tracked touch, and copy the cell before
  // unhighlight gives it up.
  const bool tap = !isTouchMoved();
  const Ref<TableViewCell> cell = touched_;
  unhighlight();
  ScrollView::onTouchEnded(touch);
  // A tap counts only if the finger lifts over the cell it went down on. This also drops a cell
  // that has since been recycled or replaced.
  if (!tap || !cell || cellUnder(touch) != cell.get()) return;
  if (TableViewDelegate* delegate = tableDelegate_.get()) {
    const Ref<Object> keep = tableDelegate_.hold();
    delegate->tableCellTouched(this, cell.get());
  }
}

void TableView::onTouchCancelled(Touch& touch) {
  // Checked before the base call, which forgets the tracked touch.
  if (&touch == trackedTouch()) unhighlight();
  ScrollView::onTouchCancelled(touch);
}

void TableView::unhighlight() {
  const Ref<TableViewCell> cell = std::move(touched_);
  if (TableViewDelegate* delegate = tableDelegate_.get(); delegate && cell)
    delegate->tableCellUnhighlight(this, cell.get());
}

}  // namespace engine
