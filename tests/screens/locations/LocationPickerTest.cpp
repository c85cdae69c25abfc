/*
 * Shows the location picker on the fixture's stage, moves it by taps and drags, and checks that
 * the card's place, the mark and the index last sent to the responder agree. Each test calls
 * show() first and then settle(), because positions can be compared only when the strip is at
 * rest. Locked cards, absent data and the fit of the names in two languages are covered as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "tests/screens/locations/LocationsFixture.h"

namespace dovrin::test {
namespace {

// Entry i here and entry i of kWins make one record. SUBWAY is the second card but takes the third
// record, 25 and 45: reading by place in the strip would give 10 and 20, and one record too far
// would give 25 and 50, which the wins reveal.
const std::vector<int> kFees{0, 10, 25, 25, 30, 35, 40, 40, 50, 50};
const std::vector<int> kWins{0, 20, 45, 50, 60, 70, 80, 85, 100, 120};

class LocationPickerTest : public LocationsTest {};

TEST_F(LocationPickerTest, OpensOnTheFirstLocationUnderTheMarkAndRests) {
  show(wizardLocations().get(), locationRecords(kFees, kWins).get());
  ASSERT_EQ(strip().getItems().size(), 9u);
  for (const auto& card : strip().getItems()) EXPECT_FALSE(card->isLocked()) << card->getThumb();
  // An ASSERT, because back() on an empty vector is undefined.
  ASSERT_FALSE(responder_->selected.empty());
  EXPECT_EQ(responder_->selected.back(), 0);
  ASSERT_TRUE(settle());
  EXPECT_EQ(card(0).getPositionX(), strip().getReferenceX());
  // A card's x is its left edge, so half its width is added to get the middle, where the mark has
  // to stand.
  EXPECT_NEAR(strip().getMark()->getPositionX(), card(0).getPositionX() + card(0).getContentSize().width / 2,
              0.01);
  EXPECT_TRUE(app_.shows("Choose your location"));
  EXPECT_TRUE(app_.shows("ROOFTOP"));
  // SUBWAY is the location list's third record.
  EXPECT_EQ(card(1).getEntryFee(), 25);
  EXPECT_EQ(card(1).getAverageWins(), 45);
  EXPECT_EQ(card(1).getRequiredLevel(), 2);
  EXPECT_TRUE(app_.shows("ENTRY FEE: 25"));
  EXPECT_TRUE(app_.shows("Average Wins: 45"));
}

TEST_F(LocationPickerTest, ATapChoosesTheCardAndMovesTheMarkThere) {
  show(wizardLocations().get(), locationRecords(kFees, kWins).get());
  ASSERT_TRUE(settle());
  const float restX = card(0).getPositionX();
  // Card 2 and then card 1, so the mark is seen to move both ways, and neither is the card chosen
  // at the start.
  for (std::size_t index : {2u, 1u}) {
    app_.tapAt(middleOf(card(index)));
    ASSERT_TRUE(settle());
    EXPECT_EQ(responder_->selected.back(), static_cast<int>(index));
    EXPECT_EQ(strip().getSelectedIndex(), static_cast<int>(index));
    EXPECT_NEAR(strip().getMark()->getPositionX(),
                card(index).getPositionX() + card(index).getContentSize().width / 2, 0.01);
    EXPECT_EQ(card(0).getPositionX(), restX) << "a tap does not scroll";
  }
}

TEST_F(LocationPickerTest, TheNearestCardGlidesUnderTheMarkWhenTheFingerLifts) {
  struct Case {
    const char* name;
    float distance;
    int moves;
    int resting;
  };
  // Each row begins with card 0 under the mark and the finger on card 1. The distance is the
  // finger's whole way, split into the given number of moves; negative pulls the strip left and
  // brings later cards to the mark. In the last row the strip is pulled away from its start and
  // has to glide back to card 0.
  const Case cases[] = {
      {"a short drag is a tap", -4, 2, 1},
      {"past one card to the left", -180, 12, 1},
      {"past two cards to the left", -330, 20, 2},
      {"off the first card to the right", 120, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    show(wizardLocations().get(), locationRecords(kFees, kWins).get());
    ASSERT_TRUE(settle());
    const engine::Vec2 from = middleOf(card(1));
    app_.drag(from, {from.x + c.distance, from.y}, c.moves);
    ASSERT_TRUE(settle()) << "the strip comes to rest";
    KRMBackgroundSelectorElement& resting = card(static_cast<std::size_t>(c.resting));
    // Leaves out the tap row, with resting 1 and distance -4: a tap chooses card 1 without
    // scrolling, so that card is not at the reference. The -180 row also rests on card 1, but it
    // passes the second condition and is checked.
    if (c.resting != 1 || c.distance < -10) {
      EXPECT_EQ(resting.getPositionX(), strip().getReferenceX());
      EXPECT_EQ(strip().getCenteredItem(), &resting);
    }
    EXPECT_EQ(responder_->selected.back(), c.resting);
    EXPECT_NEAR(strip().getMark()->getPositionX(),
                resting.getPositionX() + resting.getContentSize().width / 2, 0.01);
    const float rest = card(0).getPositionX();
    // Sixty more frames would show a strip that still creeps after isMoving() has turned false.
    app_.step(60);
    EXPECT_EQ(card(0).getPositionX(), rest) << "it stays at rest";
    EXPECT_FALSE(strip().isMoving());
  }
}

TEST_F(LocationPickerTest, TheStripSlowsDownAsItNearsRest) {
  show(wizardLocations().get(), locationRecords(kFees, kWins).get());
  ASSERT_TRUE(settle());
  const engine::Vec2 from = middleOf(card(2));
  app_.drag(from, {from.x - 300, from.y}, 6);
  ASSERT_TRUE(strip().isMoving());
  // The choice is already made when the finger lifts, so this is the card on its way to the mark,
  // and its steps are the strip's steps.
  KRMBackgroundSelectorElement* resting = strip().getSelectedItem();
  ASSERT_NE(resting, nullptr);
  // The steps shrink as it nears rest: the largest of the second half is below the largest of the first.
  std::vector<float> steps;
  float last = resting->getPositionX();
  // The bound keeps a strip that never rests from hanging the test; 300 frames are five seconds at
  // 60 a second.
  while (strip().isMoving() && steps.size() < 300) {
    app_.step();
    steps.push_back(std::abs(resting->getPositionX() - last));
    last = resting->getPositionX();
  }
  ASSERT_LT(steps.size(), 300u) << "it rests within five seconds";
  // Enough steps for both halves to hold some; max_element on an empty half would return its end,
  // which must not be read.
  ASSERT_GE(steps.size(), 20u);
  const auto half = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
  // Asks for more than a slight slowing: if the largest early step is 20, the later ones must all
  // stay below 5.
  EXPECT_LT(*std::max_element(half, steps.end()), *std::max_element(steps.begin(), half) / 4);
  EXPECT_EQ(resting->getPositionX(), strip().getReferenceX());
}

TEST_F(LocationPickerTest, ALockedCardAsksForItsLevelAndKeepsTheChoice) {
  show(wizardLocations().get(), locationRecords(kFees, kWins).get());
  // Cards 0 and 1 stay open, and those from card 2 on are locked.
  strip().setUnlockedIndex(1);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(card(2).isLocked());
  EXPECT_FALSE(card(1).isLocked());
  EXPECT_TRUE(app_.shows("LEVEL 4"));
  // Showing the picker has already reported a choice. Both records are emptied so that what
  // follows can only come from the tap on the locked card.
  responder_->selected.clear();
  log_.clear();
  app_.tapAt(middleOf(card(2)));
  ASSERT_TRUE(settle());
  ASSERT_TRUE(log_.saw(action::kLowerLevelSelected));
  EXPECT_EQ(log_.requests().front()->getString("requiredLevel"), "4");
  EXPECT_TRUE(responder_->selected.empty());
  EXPECT_EQ(strip().getSelectedIndex(), 0);
}

TEST_F(LocationPickerTest, WorksWithNoLocationList) {
  struct Case {
    const char* name;
    bool withLocations;
    std::size_t cards;
  };
  // The first row has nine cards but no fees, so they read 0. The second has no list either, and
  // the picker is still expected to offer one card, ROOFTOP.
  for (const Case& c : {Case{"no records", true, 9}, Case{"no list at all", false, 1}}) {
    SCOPED_TRACE(c.name);
    responder_->selected.clear();
    show(c.withLocations ? wizardLocations().get() : nullptr, nullptr);
    ASSERT_EQ(strip().getItems().size(), c.cards);
    EXPECT_EQ(responder_->selected.back(), 0);
    EXPECT_TRUE(app_.shows("ROOFTOP"));
    EXPECT_TRUE(app_.shows("ENTRY FEE: 0"));
    ASSERT_TRUE(settle());
    const engine::Vec2 from = middleOf(card(0));
    app_.drag(from, {from.x - 200, from.y}, 10);
    ASSERT_TRUE(settle());
    // Picks the card after the centred one, or the last if there is none. With a single card, the
    // tag 0 gives 1, capped to 0, so that card itself is tapped.
    const std::size_t next =
        std::min<std::size_t>(static_cast<std::size_t>(strip().getCenteredItem()->getTag()) + 1, c.cards - 1);
    app_.tapAt(middleOf(card(next)));
    ASSERT_TRUE(settle());
    EXPECT_EQ(responder_->selected.back(), static_cast<int>(next));
  }
}

class ArabicLocationPickerTest : public LocationsTest {
 protected:
  ArabicLocationPickerTest() : LocationsTest("ar") {}
};

/// Every card's name stands in the middle of what the frame's top edge leaves of its strip, within the
/// frame's sides; a Latin name's whole line lies below that edge.
void expectNamesInsideTheirFrames(const KRMBackgroundSelector& strip, bool wholeLine) {
  constexpr float kFrameEdge = 2;  // the thickness of the frame picture's line
  constexpr float kRounding = 1;
  for (const auto& card : strip.getItems()) {
    SCOPED_TRACE(card->getThumb());
    const engine::Rect name = worldBox(*card->getNameLabel());
    const engine::Rect frame = worldBox(*card->getBorder());
    // The y axis points up, so the frame's top is its maxY, and this is the lower side of its top
    // line. With the name strip's bottom at 10 and the frame's top at 42, the edge is 40 and the
    // name must be centred at 25, give or take 1.
    const float edge = frame.maxY() - kFrameEdge;
    EXPECT_NEAR(name.midY(), (worldBox(*card->getNameStrip()).minY() + edge) / 2, kRounding)
        << describe(name);
    EXPECT_GE(name.minX(), frame.minX() + kFrameEdge) << describe(name);
    EXPECT_LE(name.maxX(), frame.maxX() - kFrameEdge) << describe(name);
    if (wholeLine) {
      EXPECT_LE(name.maxY(), edge) << describe(name);
    }
  }
}

TEST_F(LocationPickerTest, Draws) {
  show(wizardLocations().get(), locationRecords(kFees, kWins).get());
  // Locks the cards past the second, so the picture shows open and locked ones side by side.
  strip().setUnlockedIndex(1);
  ASSERT_TRUE(settle());
  expectNamesInsideTheirFrames(strip(), /*wholeLine=*/true);
  EXPECT_TRUE(app_.saveScreenshot("location_picker_en"));
}

TEST_F(ArabicLocationPickerTest, Draws) {
  show(wizardLocations().get(), locationRecords(kFees, kWins).get());
  strip().setUnlockedIndex(1);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(app_.shows("رسوم الاشتراك: 25"));
  expectNamesInsideTheirFrames(strip(), /*wholeLine=*/false);
  EXPECT_TRUE(app_.saveScreenshot("location_picker_ar"));
}

}  // namespace
}  // namespace dovrin::test
