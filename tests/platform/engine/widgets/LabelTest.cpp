// Labels rasterise their text only when the text or its style changes, and take their natural size on an
// axis whose dimension is 0.
#include <gtest/gtest.h>

#include "platform/engine/widgets/Label.h"
#include "tests/platform/engine/widgets/WidgetTest.h"

namespace engine {
namespace {

using LabelTest = testing::WidgetTest;

// All steps act on one label in turn, so `rasterised` is a running total, not a count per step.
// Setting a value the label already has must leave it as it was: 24 points raise it to 3, and the
// same 24 again keep it at 3.
TEST_F(LabelTest, RasterisesOnlyWhenTheTextOrItsStyleChanges) {
  Ref<Label> label = Label::create("Score", "fonts/SecretOrigins Condensed BB.ttf", 20);
  scene_->addChild(label);
  const struct {
    const char* change;
    void (*apply)(Label&);
    int rasterised;  // after the change
  } steps[] = {
      {"same text", [](Label& l) { l.setString("Score"); }, 1},
      {"colour",
       [](Label& l) {
         l.setColor({255, 0, 0});
       },
       1},
      {"opacity", [](Label& l) { l.setOpacity(10); }, 1},
      {"place and scale",
       [](Label& l) {
         l.setPosition({10, 10}), l.setScale(2);
       },
       1},
      {"new text", [](Label& l) { l.setString("Score: 31"); }, 2},
      {"size", [](Label& l) { l.setFontSize(24); }, 3},
      {"same size", [](Label& l) { l.setFontSize(24); }, 3},
      {"dimensions",
       [](Label& l) {
         // Fixes the width and leaves the height natural. This changes the layout, so it costs a
         // new image even if the text would still fit on one line.
         l.setDimensions({100, 0});
       },
       4},
      {"alignment", [](Label& l) { l.setHorizontalAlignment(TextHAlignment::Left); }, 5},
      {"same alignment", [](Label& l) { l.setHorizontalAlignment(TextHAlignment::Left); }, 5},
      {"font", [](Label& l) { l.setFontName("Noto Sans"); }, 6},
  };
  // Creating the label has already drawn it once, which is where the totals start.
  EXPECT_EQ(label->getRasterizeCount(), 1);
  for (const auto& step : steps) {
    step.apply(*label);
    EXPECT_EQ(label->getRasterizeCount(), step.rasterised) << step.change;
  }
  run(10);
  EXPECT_EQ(label->getRasterizeCount(), 6) << "frames alone rasterise nothing";
}

TEST_F(LabelTest, AZeroDimensionTakesTheNaturalSizeOnItsAxis) {
  Ref<Label> natural = Label::create("Hello there", "", 16);
  const Size size = natural->getContentSize();
  // Guards the cases below, where a natural size near zero would prove little. The 200 wide case
  // also relies on the text staying on one line, since wrapping would raise its height above the
  // natural one.
  ASSERT_GT(size.width, 20);
  ASSERT_GT(size.height, 10);
  const struct {
    Size dimensions;
    Size expected;
  } cases[] = {
      {{200, 0}, {200, size.height}},
      {{0, 50}, {size.width, 50}},
      {{120, 40}, {120, 40}},
  };
  for (const auto& c : cases) {
    Ref<Label> label = Label::create("Hello there", "", 16, c.dimensions, TextHAlignment::Center);
    EXPECT_EQ(label->getContentSize(), c.expected);
  }
  // An empty label keeps the box it was given but has no texture until a text gives it something
  // to draw.
  Ref<Label> empty = Label::create("", "", 16, {80, 20}, TextHAlignment::Center);
  EXPECT_EQ(empty->getContentSize(), (Size{80, 20}));
  EXPECT_EQ(empty->getTexture(), nullptr);
  empty->setString("x");
  EXPECT_NE(empty->getTexture(), nullptr);
}

}  // namespace
}  // namespace engine
