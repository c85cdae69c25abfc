// The options picker under real drags: it settles on the option dragged to, carries items round its ring
// so that its window never empties, and takes only touches on its wheel; and the scrolling label.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/kit/KRMOptionsPicker.h"
#include "foundation/kit/KRMScrollingLabel.h"
#include "tests/foundation/kit/KitFixture.h"

namespace dovrin::test {
namespace {

constexpr engine::Vec2 kPickerAt{135, 140};
constexpr engine::Vec2 kWheelCentre{kPickerAt.x + 105, kPickerAt.y + 20};
constexpr float kItem = 70;
/// A finger that drags at a steady pace, a few points a frame.
constexpr int kMoves = 24;

/// Counts the changes and notes the option chosen when the finger lifted.
struct CountingResponder : KRMOptionsPickerResponder {
  void onOptionChange() override {
    ++changes;
    chosen = picker->getSelectedItem()->getString();
  }
  KRMOptionsPicker* picker = nullptr;
  int changes = 0;
  std::string chosen;
};

class PickerTest : public KitTest {
 protected:
  PickerTest() {
    picker_ = KRMOptionsPicker::create();
    picker_->setData({"21", "31", "51"});
    picker_->setPosition(kPickerAt);
    picker_->setdelegate(&responder_);
    responder_.picker = picker_.get();
    stage().addChild(picker_);
    app_.step();
  }

  /// Drags the wheel by dx and waits until it stands still.
  void dragBy(float dx) {
    app_.drag(kWheelCentre, {kWheelCentre.x + dx, kWheelCentre.y}, kMoves);
    ASSERT_TRUE(app_.stepUntil([&] { return picker_->isSettled(); }, 10)) << "the wheel never stopped";
  }

  /// Whether some item stands at x, within a point.
  bool itemAt(float x) const {
    return std::ranges::any_of(picker_->getItems(),
                               [x](const auto& item) { return std::abs(item->getPositionX() - x) < 1; });
  }

  engine::Ref<KRMOptionsPicker> picker_;
  CountingResponder responder_;
};

TEST_F(PickerTest, SettlesOnTheOptionDraggedTo) {
  ASSERT_EQ(picker_->getItems().size(), 6u);
  EXPECT_EQ(picker_->getCenteredItem()->getString(), "31");
  struct Drag {
    float dx;
    const char* settlesOn;
  };
  // The ring eases after the finger and goes a little less far: four items' drag carries it three.
  const Drag drags[] = {{-kItem, "51"},     {-kItem, "21"}, {2 * kItem, "31"},
                        {-4 * kItem, "31"}, {-20, "31"},    {30, "31"}};
  int changes = 0;
  for (const Drag& each : drags) {
    SCOPED_TRACE(each.dx);
    dragBy(each.dx);
    ASSERT_NE(picker_->getSelectedItem(), nullptr);
    EXPECT_EQ(picker_->getSelectedItem()->getString(), each.settlesOn);
    EXPECT_EQ(responder_.chosen, each.settlesOn);
    EXPECT_EQ(picker_->getSelectedItem()->getPositionX(), 105.0f);
    EXPECT_EQ(responder_.changes, ++changes);
    // The window shows a whole item on each side of the centred one.
    EXPECT_TRUE(itemAt(105 - kItem) && itemAt(105 + kItem));
  }
}

TEST_F(PickerTest, TakesOnlyTouchesOnItsWheel) {
  app_.tapAt({kPickerAt.x - 20, kWheelCentre.y});
  app_.tapAt({kWheelCentre.x, kPickerAt.y + 60});
  EXPECT_EQ(responder_.changes, 0);
  EXPECT_TRUE(picker_->isSettled());
  app_.tapAt(kWheelCentre);
  EXPECT_EQ(responder_.changes, 1);
}

TEST_F(PickerTest, OfTwoItemsEquallyNearTheCentreTheLaterOneIsCentred) {
  const auto& items = picker_->getItems();
  items[1]->setPositionX(95);
  items[2]->setPositionX(115);
  EXPECT_EQ(picker_->getCenteredItem(), items[2].get());
}

class ScrollingLabelTest : public KitTest {
 protected:
  ScrollingLabelTest() {
    label_ = KRMScrollingLabel::create();
    label_->setContentSize({60, 20});
    label_->setPosition({200, 150});
    stage().addChild(label_);
  }
  engine::Ref<KRMScrollingLabel> label_;
};

TEST_F(ScrollingLabelTest, ANarrowTextIsCentredAndNeverScrolls) {
  label_->setLabelText("Sami");
  label_->setAnimEnabled(true);
  EXPECT_FALSE(label_->isScrollingEnabled());
  EXPECT_EQ(label_->getLabel()->getPositionX(), 30);
  app_.advance(6);
  EXPECT_EQ(label_->getLabel()->getPositionX(), 30);
}

TEST_F(ScrollingLabelTest, AWideTextRunsInALoopClippedToItsBox) {
  label_->setLabelText("A very long player name indeed");
  const float start = label_->getLabel()->getPositionX();
  const float width = label_->getLabel()->getContentSize().width;
  EXPECT_EQ(start, width / 2);
  label_->setAnimEnabled(true);
  app_.advance(3);
  const float running = label_->getLabel()->getPositionX();
  EXPECT_LT(running, start);
  label_->setLabelText("A very long player name indeed");  // the same text: the marquee goes on
  app_.advance(1);
  EXPECT_LT(label_->getLabel()->getPositionX(), running);
  app_.advance(22);  // round once, and again from the start
  EXPECT_LT(label_->getLabel()->getPositionX(), start);
  EXPECT_TRUE(label_->getClipsChildren());
  EXPECT_EQ(label_->getClipRect().size, (engine::Size{60, 20}));
  EXPECT_TRUE(label_->getLabel()->isClippedAt(label_->convertToWorldSpace({70, 10})));
}

}  // namespace
}  // namespace dovrin::test
