// Scroll and table views: which touches they claim, what their clipping hides from taps, dragging along
// their direction, springing back, and the table view's cells, their reuse and taps on them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/widgets/Menu.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "platform/engine/widgets/TableView.h"
#include "tests/platform/engine/widgets/WidgetTest.h"

namespace engine {
namespace {

constexpr Vec2 kViewAt{100, 100};
constexpr Size kView{200, 100};

// The fixture is its own scroll delegate and counts the calls. Content 300 high in a view 100 high
// leaves 200 to scroll, so the resting offset runs from -200 to 0.
class ScrollViewTest : public testing::WidgetTest, public ScrollViewDelegate {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    testing::picture("tile.png", 40, 40);
    view_ = ScrollView::create(kView);
    view_->setPosition(kViewAt);
    view_->setContentSize({200, 300});
    view_->setDirection(ScrollDirection::Vertical);
    // Lower than a menu's default of -128, so the view sees a touch before the menus in its
    // container do.
    view_->setTouchPriority(-241);
    view_->setDelegate(this);
    scene_->addChild(view_);
  }
  void scrollViewDidScroll(ScrollView* /*view*/) override { ++scrolls_; }

  /// A menu in the container with one tile centred at `at` (container space).
  Ref<MenuItemSprite> tileAt(Vec2 at) {
    // The tile stays at (0, 0) in its menu, and moving the menu is what places it.
    Ref<MenuItemSprite> tile = MenuItemImage::create("tile.png", "", [this](MenuItem*) { ++taps_; });
    Ref<Menu> menu = Menu::create({tile});
    menu->setPosition(at);
    view_->getContainer()->addChild(menu);
    return tile;
  }

  Ref<ScrollView> view_;
  int scrolls_ = 0;
  int taps_ = 0;
};

TEST_F(ScrollViewTest, ClaimsTouchesInsideItsViewWithoutSwallowingThem) {
  Ref<testing::TouchCatcher> below = testing::TouchCatcher::create(0, true);
  scene_->addChild(below);
  // The finger moves down by 50 and the content follows it, which takes the offset from 0 to -50.
  swipe({200, 170}, {200, 120});
  EXPECT_EQ(below->began, 1) << "the layer after it still gets the touch";
  EXPECT_FLOAT_EQ(view_->getContentOffset().y, -50);

  // x 50 lies left of the view, which starts at 100.
  swipe({50, 170}, {50, 120});
  EXPECT_FLOAT_EQ(view_->getContentOffset().y, -50) << "a touch outside the view moves nothing";
  EXPECT_EQ(below->began, 2);
}

TEST_F(ScrollViewTest, WhatItClipsAwayCannotBeTapped) {
  // Container y 150 lies above the 100-high view until the content is scrolled down by 100.
  tileAt({100, 150});
  // Container (100, 150) is (200, 250) on the stage at offset 0, while the view ends at y 200.
  tap({200, 250});
  EXPECT_EQ(taps_, 0) << "drawn outside the view, so clipped away";
  tileAt({100, 50});
  tap({200, 150});
  EXPECT_EQ(taps_, 1);

  // Moves both tiles down by 100: the upper one to y 150, in sight, and the lower one to y 50,
  // under the view's bottom edge at 100.
  view_->setContentOffset({0, -100});
  tap({200, 150});
  EXPECT_EQ(taps_, 2) << "scrolled into sight";
  tap({200, 50});
  EXPECT_EQ(taps_, 2) << "the lower tile is now below the view";
}

TEST_F(ScrollViewTest, ADragThatScrollsIsNotATapOnWhatItStartedOn) {
  // Brings the tile to (200, 150) and leaves room to scroll both ways. The tile is 40 high and
  // both swipes stay on it, so only the scrolling can turn the first one into no tap.
  view_->setContentOffset({0, -100});
  tileAt({100, 150});
  swipe({200, 150}, {200, 158}, 1);
  EXPECT_EQ(taps_, 0) << "moved the content by 8 points";
  swipe({200, 150}, {200, 153}, 1);
  EXPECT_EQ(taps_, 1) << "a tremble under the threshold is still a tap";
}

TEST_F(ScrollViewTest, DragsAlongItsDirectionAndSpringsBackInsideTheEnds) {
  // Movement across the direction is ignored, and past an end it counts half. A swipe of -400 uses
  // 200 to reach the end at -200, and the other 200 add only 100, giving -300. Sideways the
  // content is as wide as the view, so all of the 60 points count half.
  const struct {
    ScrollDirection direction;
    bool bounceable;
    Vec2 swipe;
    Vec2 whileHeld;  // offset before the finger lifts
    Vec2 atRest;
  } cases[] = {
      // The offset runs from -200 (the container's top in the view) to 0 (its bottom).
      {ScrollDirection::Vertical, true, {30, -60}, {0, -60}, {0, -60}},
      {ScrollDirection::Vertical, true, {0, 40}, {0, 20}, {0, 0}},  // past the end: half speed
      {ScrollDirection::Vertical, false, {0, 40}, {0, 0}, {0, 0}},
      {ScrollDirection::Vertical, true, {0, -400}, {0, -300}, {0, -200}},
      {ScrollDirection::Horizontal, true, {60, -30}, {30, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    // One view serves all cases, so each starts again from the same offset.
    view_->setContentOffset({0, 0});
    view_->setDirection(c.direction);
    view_->setBounceable(c.bounceable);
    const Vec2 from{200, 150};
    press(from);
    // Ten equal steps, as a finger would move. With -400 the fifth step ends exactly at -200, so
    // no step is part full and part half speed.
    for (int i = 1; i <= 10; ++i) drag(from + c.swipe * (i / 10.f));
    EXPECT_NEAR(view_->getContentOffset().x, c.whileHeld.x, 0.01f);
    EXPECT_NEAR(view_->getContentOffset().y, c.whileHeld.y, 0.01f);
    lift(from + c.swipe);
    run(120);
    const Vec2 rest = view_->getContentOffset();
    EXPECT_GE(rest.y, -200) << "never beyond the ends once at rest";
    EXPECT_LE(rest.y, 0);
    // Only a view held past an end has a known place to return to. One let go inside its range may
    // glide on, so for it the range check above has to do.
    if (c.whileHeld.y > 0 || c.whileHeld.y < -200 || c.whileHeld.x > 0) {
      EXPECT_NEAR(rest.x, c.atRest.x, 0.01f);
      EXPECT_NEAR(rest.y, c.atRest.y, 0.01f);
    }
  }
  EXPECT_GT(scrolls_, 0);
}

TEST_F(ScrollViewTest, LetGoWhileMovingItGlidesOnAndSlowsDown) {
  // Starts at the lower limit, so the upward drag of 50 has room to glide on before it meets the
  // end at 0.
  view_->setContentOffset({0, -200});
  press({200, 110});
  for (int i = 1; i <= 5; ++i) drag({200, 110.f + 10 * i});
  lift({200, 160});
  const float released = view_->getContentOffset().y;
  run(1);
  // The distance covered in the first frame after the release, to be compared with that of a
  // single frame some 30 frames later.
  const float first = view_->getContentOffset().y - released;
  run(30);
  const float later = view_->getContentOffset().y;
  run(1);
  EXPECT_GT(first, 0);
  EXPECT_LT(view_->getContentOffset().y - later, first) << "slower than at first";
  run(300);
  // The glide has to end its own schedule once it has run out, or it would go on costing work in
  // each frame.
  EXPECT_FALSE(view_->isScheduled("scroll.glide"));
  EXPECT_LE(view_->getContentOffset().y, 0);
}

/// Rows of 200 x 25 whose cells record which index they were made for.
class Rows : public TableViewDataSource, public TableViewDelegate {
 public:
  explicit Rows(unsigned count) : count_(count) {}
  Size cellSizeForTable(TableView* /*table*/) override { return {200, 25}; }
  unsigned numberOfCellsInTableView(TableView* /*table*/) override { return count_; }
  Ref<TableViewCell> tableCellAtIndex(TableView* table, unsigned index) override {
    // A cell waiting for reuse is taken first, so `made` counts real creations only. The index is
    // not set here, yet tableCellTouched reads it from the cell, so the table has to assign it.
    Ref<TableViewCell> cell = table->dequeueCell();
    if (!cell) {
      cell = TableViewCell::create();
      ++made;
    }
    asked.insert(index);
    return cell;
  }
  void tableCellTouched(TableView* table, TableViewCell* cell) override {
    touched.push_back(cell->getIdx());
    // Reloads while the table is still reporting the touch, so the cell passed in may leave the
    // table before this call returns.
    if (reloadOnTouch) table->reloadData();
  }

  unsigned count_;
  int made = 0;
  bool reloadOnTouch = false;
  std::set<unsigned> asked;
  std::vector<unsigned> touched;
};

class TableViewTest : public testing::WidgetTest {
 protected:
  // The fill order and the delegate are set before reloadData, so the cells are laid out once, in
  // the right order.
  Ref<TableView> table(Rows& rows, TableFillOrder order) {
    Ref<TableView> made = TableView::create(&rows, kView);
    made->setVerticalFillOrder(order);
    made->setDelegate(&rows);
    made->setPosition(kViewAt);
    made->reloadData();
    scene_->addChild(made);
    return made;
  }
};

TEST_F(TableViewTest, OnlyTheCellsInSightExistAndCellsThatLeaveAreReused) {
  Rows rows(100);
  Ref<TableView> view = table(rows, TableFillOrder::TopDown);
  // The view is 100 high and a row 25, so four rows fill it exactly.
  EXPECT_EQ(view->getContainer()->getChildrenCount(), 4u);
  ASSERT_NE(view->cellAtIndex(0), nullptr);
  // (0, 25) is the cell's top edge, which has to meet the top of the view at y 200.
  EXPECT_EQ(view->cellAtIndex(0)->convertToWorldSpace({0, 25}).y, kViewAt.y + kView.height) << "from the top";
  EXPECT_EQ(view->cellAtIndex(4), nullptr);

  // Thirty swipes of 80 points make 2400, just the way from the first row to the last: 100 rows *
  // 25 - 100.
  for (int i = 0; i < 30; ++i) swipe({200, 110}, {200, 190});
  run(600);
  EXPECT_EQ(rows.asked.size(), 100u) << "every row was shown on the way";
  // Between two rows a fifth cell is partly in sight, so five are needed at once and one more is
  // allowed for.
  EXPECT_LE(rows.made, 6) << "the rest came from the reuse queue";
  ASSERT_NE(view->cellAtIndex(99), nullptr);
  EXPECT_EQ(view->cellAtIndex(99)->convertToWorldSpace({0, 0}).y, kViewAt.y)
      << "the last row rests at the bottom";
  EXPECT_LE(view->getContainer()->getChildrenCount(), 5u);
}

// Going down from the top at y 200, 195 is 5 into row 0 and 170 is 30 down, in row 1. From the
// bottom at y 100, 105 and 130 give rows 0 and 1. Two rows fill only y 150 to 200, so 120 hits no
// cell.
TEST_F(TableViewTest, ATapOnACellReportsItsIndex) {
  const struct {
    TableFillOrder order;
    unsigned count;
    float y;
    int index;  // -1: nothing reported
  } cases[] = {
      {TableFillOrder::TopDown, 10, 195, 0},  {TableFillOrder::TopDown, 10, 170, 1},
      {TableFillOrder::BottomUp, 10, 105, 0}, {TableFillOrder::BottomUp, 10, 130, 1},
      {TableFillOrder::TopDown, 2, 190, 0},   {TableFillOrder::TopDown, 2, 120, -1},
  };
  for (const auto& c : cases) {
    Rows rows(c.count);
    Ref<TableView> view = table(rows, c.order);
    tap({200, c.y});
    const std::vector<unsigned> expected =
        c.index < 0 ? std::vector<unsigned>{} : std::vector<unsigned>{static_cast<unsigned>(c.index)};
    EXPECT_EQ(rows.touched, expected) << c.count << " rows, y " << c.y;
    // `rows` ends with this turn of the loop, but the scene would keep the view, which holds on to
    // it as data source and delegate.
    view->removeFromParent();
  }
}

TEST_F(TableViewTest, ADragIsNoTapAndATableMayReloadFromItsOwnTap) {
  Rows rows(10);
  Ref<TableView> view = table(rows, TableFillOrder::TopDown);
  // The table rests at its top, so this pulls the content past the end, and the touch has turned
  // into a scroll before it lifts.
  swipe({200, 190}, {200, 170});
  EXPECT_TRUE(rows.touched.empty());
  run(60);  // back from past the top

  rows.reloadOnTouch = true;
  tap({200, 195});
  tap({200, 195});
  // The second tap finds row 0 again in the same place, so the reload during the first one left
  // the table working.
  EXPECT_EQ(rows.touched, (std::vector<unsigned>{0, 0}));
  // Four again: the reload replaced the cells in sight and did not add to them.
  EXPECT_EQ(view->getContainer()->getChildrenCount(), 4u);
}

}  // namespace
}  // namespace engine
