// The end of a trick and a claim: the claim row reveals its cards on the 0.2 s tick and hides itself, the
// trick winner's flourish runs its frames and leaves, and the claim button fans the hand by its size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/sprites/SpriteFrameCache.h"
#include "table/indicators/KRMBurstIndicator.h"
#include "table/indicators/KRMPlayAllView.h"
#include "table/indicators/KRMRoundWinner.h"
#include "tests/table/indicators/WidgetStage.h"

namespace dovrin::test {
namespace {

/// The reveal's interval in frames of the clock.
constexpr int kRevealFrames = 12;

// Reveal tests count whole 12-frame ticks, which is 0.2 s at 60 frames a second. Tests that call
// revealTicks first move half a tick off the boundary, so that no check falls on the frame where a
// tick is due.
class ClaimTest : public WidgetStage {
 protected:
  /// Runs whole reveal ticks of the frame clock.
  void revealTicks(int ticks) { app_.step(ticks * kRevealFrames); }

  // Counts the items whose own visible flag is set, over all kItems slots and not just the cards
  // of the current claim, so an item left over from a longer claim is counted too.
  int shownItems(const KRMBurstIndicator& row) const {
    int shown = 0;
    for (int i = 0; i < KRMBurstIndicator::kItems; ++i) shown += row.getItem(i)->isVisible() ? 1 : 0;
    return shown;
  }
};

// With five cards the row shows min(tick, 5) of them, stays complete from tick 5 to tick 10, and
// hides at tick 2 * 5 + 1 = 11.
TEST_F(ClaimTest, TheRowRevealsACardATickAndHidesAtTickTwiceItsLengthPlusOne) {
  engine::Ref<KRMBurstIndicator> row = KRMBurstIndicator::create();
  row->setVisible(false);
  stage().addChild(row);
  // Seven cards go in but five are kept, so the last item is 10C. Its rank is two characters long,
  // which shows that the rank is everything before the suit letter.
  row->drawBurst({"AS", "KS", "QH", "JD", "10C", "9C", "8C"});
  EXPECT_EQ(row->getTotalCount(), 5) << "a row holds five cards";
  EXPECT_TRUE(row->isVisible());
  // The row itself is visible at once, but its first card waits for the first tick.
  EXPECT_EQ(shownItems(*row), 0);
  EXPECT_EQ(row->getItem(4)->getRankLabel()->getString(), "10");

  // Six frames put the clock midway between ticks. The first pass of the loop then ends at frame
  // 18, with the tick at frame 12 behind it and the one at frame 24 still ahead.
  app_.step(kRevealFrames / 2);
  for (int tick = 1; tick <= 10; ++tick) {
    revealTicks(1);
    EXPECT_EQ(shownItems(*row), std::min(tick, 5)) << "tick " << tick;
    EXPECT_TRUE(row->isVisible()) << "tick " << tick;
  }
  revealTicks(1);
  EXPECT_FALSE(row->isVisible()) << "gone at the eleventh tick, 2.2 s after the claim";
  EXPECT_FALSE(row->isRevealing());
}

// A running reveal owns the row until it hides. The second half then reuses the same items for a
// shorter claim, where stale cards would show up.
TEST_F(ClaimTest, AClaimDuringARevealIsIgnoredAndAShorterOneLaterShowsNoOldCards) {
  engine::Ref<KRMBurstIndicator> row = KRMBurstIndicator::create();
  stage().addChild(row);
  // An empty claim starts no reveal, so the claim after it is taken as the first one.
  row->drawBurst({});
  EXPECT_FALSE(row->isRevealing());
  // The four-card claim is still running when the single card arrives, so both the count and the
  // first rank stay those of the ace of spades' claim.
  row->drawBurst({"AS", "KS", "QS", "JS"});
  row->drawBurst({"2H"});
  EXPECT_EQ(row->getTotalCount(), 4);
  EXPECT_EQ(row->getItem(0)->getRankLabel()->getString(), "A");
  // Four cards hide at tick 9, after 1.8 s, well inside the limit of 3 s.
  ASSERT_TRUE(app_.stepUntil([&] { return !row->isRevealing(); }, 3));

  row->drawBurst({"2H", "3H"});
  // The shown count runs on past the number of cards. Waiting until it reaches 3 with only two
  // cards gives the old third card its chance to appear, and two visible items prove that it did
  // not.
  ASSERT_TRUE(app_.stepUntil([&] { return row->getShownCount() >= 3; }, 3));
  EXPECT_EQ(shownItems(*row), 2);
  // Item 0 held a spade in the claim before, so red here shows that the colour was set again and
  // not just the rank.
  EXPECT_EQ(row->getItem(0)->getRankLabel()->getColor(), (engine::Color3B{255, 0, 0}));
  EXPECT_TRUE(row->getItem(1)->getSuitSprite()->showsPicture("HeartIndicator.png"));
}

// Seats 0 to 3 have one or two frames each. Seat 4 is outside the table and has none, so its
// flourish lasts for the hold time alone.
TEST_F(ClaimTest, TheTrickWinnersFlourishRunsItsSeatsFramesThenLeaves) {
  const struct {
    int seat;
    std::size_t frames;
    const char* first;
  } kCases[] = {
      {0, 1, "RW Back 01 (1).png"},
      {1, 2, "RW Back 02 (1).png"},
      {2, 2, "RW Front 01 (1).png"},
      {3, 1, "RW Front 02 (1).png"},
      {4, 0, nullptr},
  };
  for (const auto& c : kCases) {
    // The Ref keeps the winner alive after it has left the stage, so its parent can still be asked
    // for at the end.
    engine::Ref<KRMRoundWinner> winner = KRMRoundWinner::create();
    stage().addChild(winner);
    winner->setSeatNumberAndAnimate(c.seat);
    EXPECT_EQ(winner->getFrames().size(), c.frames) << "seat " << c.seat;
    if (c.first) {
      EXPECT_TRUE(winner->getSprite()->showsPicture(c.first)) << "seat " << c.seat;
    }
    EXPECT_EQ(winner->getSprite()->getPosition(), (engine::Vec2{240, 110}));
    const float lasts =
        KRMRoundWinner::kFrameSeconds * static_cast<float>(c.frames) + KRMRoundWinner::kHoldSeconds;
    // The winner must still be there 0.03 s before its time is up and gone 0.03 s after it; the
    // margin is about two frames each way.
    app_.advance(lasts - 0.03f);
    EXPECT_EQ(winner->getParent(), &stage()) << "seat " << c.seat;
    app_.advance(0.06f);
    EXPECT_EQ(winner->getParent(), nullptr) << "seat " << c.seat << " after " << lasts << " s";
  }
}

TEST_F(ClaimTest, TheClaimButtonFansTheHandBySize) {
  engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Cards.plist");
  const std::vector<std::string> hand = {"AS.png",  "KS.png", "QS.png", "JS.png",
                                         "10S.png", "9S.png", "8S.png"};
  // Six or seven cards are drawn at 0.3 and start 15 left of the button, three to five at 0.4 and
  // 10 left, and two at 0.4 with no shift.
  const struct {
    std::size_t cards;
    float scale;
    float leftOfButton;
  } kCases[] = {{7, 0.3f, 15}, {6, 0.3f, 15}, {5, 0.4f, 10}, {4, 0.4f, 10}, {3, 0.4f, 10}, {2, 0.4f, 0}};
  engine::Ref<KRMPlayAllView> view = KRMPlayAllView::create();
  view->setPosition({240, 160});
  stage().addChild(view);
  // One view takes all the hands from the largest to the smallest, so each pass must also hide
  // what the pass before showed: going from 7 to 6 cards has to hide card 6.
  for (const auto& c : kCases) {
    view->drawCardsFromSpriteSheet({hand.begin(), hand.begin() + static_cast<long>(c.cards)});
    EXPECT_FLOAT_EQ(view->getContainer()->getScale(), c.scale) << c.cards;
    EXPECT_FLOAT_EQ(view->getContainer()->getPositionX(), view->getButton()->getPositionX() - c.leftOfButton);
    for (int i = 0; i < KRMPlayAllView::kCards; ++i)
      EXPECT_EQ(view->getCard(i)->isVisible(), i < static_cast<int>(c.cards)) << c.cards << " card " << i;
    // The smallest hand has two cards, so card 1 is in use in every case. Its own position stays
    // at 20, since the fit comes from the container's scale and offset.
    EXPECT_TRUE(view->getCard(1)->showsPicture("KS.png"));
    EXPECT_FLOAT_EQ(view->getCard(1)->getPositionX(), 20);
  }
  EXPECT_EQ(view->getLabel()->getString(), "Play all!");
  app_.step();
  EXPECT_TRUE(app_.shows("ConfirmBack.png"));
}

}  // namespace
}  // namespace dovrin::test
