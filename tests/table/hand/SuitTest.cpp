// The trump's two widgets: the indicator pops the suit up in the middle of the table and flies it to the
// corner, again for every new trump; the selector slides in for the bid winner, takes one tap and slides
// out.

#include <gtest/gtest.h>

#include "table/hand/KRMSuitIndicator.h"
#include "table/hand/KRMSuitSelector.h"
#include "tests/table/hand/HandStage.h"

namespace dovrin::test {
namespace {

/// The grow and the flight, with room to spare.
constexpr float kWholeAnimation = 1.0f;

class SuitTest : public HandStage {};

// Nothing is cleared between the cases, so from the second one on, each trump replaces a picture
// already resting in the corner at full size. The position and scale checks right after the call
// therefore prove that the animation starts over.
TEST_F(SuitTest, TheIndicatorPopsUpTheTrumpAndFliesItToTheCorner) {
  engine::Ref<KRMSuitIndicator> indicator = KRMSuitIndicator::create();
  stage().addChild(indicator);
  indicator->showSuitType(KRMSuitIndicator::kNoTrump);
  indicator->showSuitType(-1);
  EXPECT_EQ(indicator->getPicture(), nullptr) << "clearing before any trump makes nothing";

  struct Case {
    int suit;
    const char* picture;
  };
  // The numbers are the suit codes that the hand's tests also use: 0 hearts, 1 diamonds, 2 spades,
  // 3 clubs. Diamonds must stay last, because the check after the loop looks for that picture to
  // be gone.
  const Case cases[] = {{2, "SpadesIndicator.png"},
                        {0, "HeartIndicator.png"},
                        {3, "ClubIndicator.png"},
                        {1, "DiamondIndicator.png"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.picture);
    indicator->showSuitType(each.suit);
    // Fetched only after the call, since there is no picture to dereference before the first
    // trump.
    engine::Sprite& picture = *indicator->getPicture();
    EXPECT_EQ(picture.getPosition(), KRMSuitIndicator::kPopUpAt) << "every trump starts in the middle";
    EXPECT_FLOAT_EQ(picture.getScale(), 0.01f);
    app_.advance(0.25f);
    EXPECT_GT(picture.getScale(), 0.5f) << "growing";
    app_.advance(kWholeAnimation);
    EXPECT_EQ(picture.getPosition(), KRMSuitIndicator::kRestsAt);
    EXPECT_FLOAT_EQ(picture.getScale(), 1);
    EXPECT_TRUE(app_.shows(each.picture));
  }
  indicator->showSuitType(KRMSuitIndicator::kNoTrump);
  EXPECT_FALSE(app_.shows("DiamondIndicator.png"));
}

TEST_F(SuitTest, TheSelectorTakesOneTapWhileItShows) {
  engine::Ref<KRMSuitSelector> selector = KRMSuitSelector::newInstance();
  stage().addChild(selector);
  app_.step();
  EXPECT_FALSE(app_.shows("SuitHeartPicker.png"));
  // The handler is called directly with the button's own item, because a hidden button offers
  // nothing to touch.
  selector->suitSelectionHandler(selector->getButton("H")->getMenuItem());
  EXPECT_FALSE(selector->isVisible()) << "a hidden selector takes no choice";

  selector->animateIn();
  EXPECT_TRUE(selector->isVisible());
  EXPECT_EQ(selector->getPosition(), KRMSuitSelector::kHiddenAt);
  // The tap below has to wait for the slide to end; the position is still the hidden one right
  // after animateIn.
  ASSERT_TRUE(app_.stepUntil([&] { return selector->isSettled(); }, 1));
  const engine::Node* heart = app_.findPicture("SuitHeartPicker.png");
  ASSERT_NE(heart, nullptr);
  const engine::Vec2 heartAt = heart->convertToWorldSpace({20, 26});
  EXPECT_NEAR(heartAt.x, 261.5f, 0.5f);
  EXPECT_NEAR(heartAt.y, 170, 0.5f);

  app_.tap("SuitHeartPicker.png");
  EXPECT_FALSE(selector->isSettled()) << "it slides out at once";
  // No frames are advanced on purpose between the two taps, so this one comes while the panel is
  // still leaving, and it must not keep the panel from hiding.
  app_.tap("SuitSpadePicker.png");
  ASSERT_TRUE(app_.stepUntil([&] { return !selector->isVisible(); }, 1));
  EXPECT_EQ(selector->getPosition(), KRMSuitSelector::kShownAt) << "hidden where it shows next time";
}

}  // namespace
}  // namespace dovrin::test
