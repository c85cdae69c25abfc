// The bidding bar under real touches: the turn to bid puts the marker on the lowest bid allowed and dims
// the lower ones, dragging the marker chooses a bid that the confirm button shows and sends, the pass
// button counts only on the player's turn, and the trick column shows the contract and the tricks won.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/hand/KRMScoreBar.h"
#include "tests/table/hand/HandStage.h"

namespace dovrin::test {
namespace {

constexpr engine::Vec2 kBarAt{425, 0};
constexpr engine::Vec2 kConfirmAt{400, 210};
constexpr float kSettle = 0.3f;
constexpr engine::Color3B kChosenColour{246, 225, 144};

// Puts a score bar on the stage with its confirm button beside it as a separate child, so that
// both can be touched as on a table.
class BiddingBarTest : public HandStage {
 protected:
  BiddingBarTest() {
    bar_ = KRMScoreBar::newInstance();
    bar_->setPosition(kBarAt);
    stage().addChild(bar_);
    // The reference keeps the button alive between leaving the bar and joining the stage.
    engine::Ref<KRMButton> confirm(bar_->getConfirmButton());
    confirm->removeFromParent(false);
    confirm->setPosition(kConfirmAt);
    stage().addChild(confirm, 1);
    app_.step();
  }

  engine::Vec2 markerAt() const {
    const engine::Sprite& marker = *bar_->getMarker();
    return marker.convertToWorldSpace(
        {marker.getContentSize().width / 2, marker.getContentSize().height / 2});
  }
  // The labels are stored from the highest bid down: with 13 as the highest, bid 11 is at index 2.
  engine::Label& label(int bid) const { return *bar_->getBetLabels()[KRMScoreBar::kHighestBid - bid]; }
  /// The bid the marker stands on, by height.
  int bidUnderMarker() const {
    // The heights are compared exactly, so a marker resting between two bids matches none and
    // gives 0, which is no bid.
    for (int bid = KRMScoreBar::kLowestBid; bid <= KRMScoreBar::kHighestBid; ++bid) {
      if (label(bid).getPositionY() == bar_->getMarker()->getPositionY()) return bid;
    }
    return 0;
  }
  /// Drags the marker by whole bids (up is higher) and lets it settle.
  void dragMarkerBy(float bids) {
    // The drag starts from where the marker stands now, so calls add up. With 0 bids it is a touch
    // that does not move.
    const engine::Vec2 from = markerAt();
    app_.drag(from, {from.x, from.y + bids * KRMScoreBar::kStep}, 10);
    app_.advance(kSettle);
  }

  engine::Ref<KRMScoreBar> bar_;
};

TEST_F(BiddingBarTest, TheTurnToBidPutsTheMarkerOnTheLowestBidAllowed) {
  for (const int minimum : {7, 11, 13}) {
    SCOPED_TRACE(minimum);
    bar_->enableBet(true, minimum);
    EXPECT_TRUE(bar_->getBetPanel()->isVisible());
    EXPECT_FALSE(bar_->getTrickColumn()->isVisible());
    EXPECT_EQ(bidUnderMarker(), minimum);
    EXPECT_TRUE(bar_->getPlaceBetGlow()->isVisible());
    EXPECT_EQ(bar_->getPlaceBetGlow()->getPositionY(), bar_->getMarker()->getPositionY());
    for (int bid = KRMScoreBar::kLowestBid; bid <= KRMScoreBar::kHighestBid; ++bid) {
      EXPECT_EQ(label(bid).getOpacity(), bid >= minimum ? 255 : 153) << bid;
      const int above = bid - minimum;
      // The lowest bid allowed is largest and the next two step down. With a minimum of 11, bids
      // 11, 12 and 13 have scales 1.3, 1.2 and 1.1, and 10 has 0.75. With 7, bid 10 is already
      // back at 0.75.
      const float scale = above == 0 ? 1.3f : above == 1 ? 1.2f : above == 2 ? 1.1f : 0.75f;
      EXPECT_FLOAT_EQ(label(bid).getScale(), scale) << bid;
    }
    EXPECT_EQ(label(minimum).getColor(), kChosenColour);
    EXPECT_FALSE(bar_->isConfirmShown()) << "nothing is chosen until the marker is touched";
  }
}

TEST_F(BiddingBarTest, DraggingTheMarkerChoosesTheBidThatConfirmSends) {
  bar_->enableBet(true, 8);
  dragMarkerBy(0);
  EXPECT_TRUE(bar_->isConfirmShown()) << "touching the marker chooses the bid under it";
  EXPECT_EQ(bar_->getBidLabel()->getString(), "8");

  dragMarkerBy(3);
  EXPECT_EQ(bidUnderMarker(), 11) << "the marker settles on the bid it was dragged to";
  EXPECT_EQ(bar_->getBidLabel()->getString(), "11");
  // The large label follows the chosen bid: 11 takes the scale that 8 had as the minimum.
  EXPECT_FLOAT_EQ(label(11).getScale(), 1.3f);
  EXPECT_FLOAT_EQ(label(8).getScale(), 0.75f);

  // Ten steps up from 11 would be 21, so the marker stops at 13. Twelve steps down from there
  // would be 1, so it stops at the minimum, 8.
  dragMarkerBy(10);
  EXPECT_EQ(bidUnderMarker(), 13) << "past the top the highest bid holds";
  dragMarkerBy(-12);
  EXPECT_EQ(bidUnderMarker(), 8) << "below the lowest bid allowed the lowest holds";
  EXPECT_EQ(bar_->getBidLabel()->getString(), "8");

  ASSERT_TRUE(app_.shows("Tap to bet!"));
  app_.tap("Tap to bet!");
  EXPECT_FALSE(bar_->isBettingActive());
  EXPECT_FALSE(bar_->getBetPanel()->isVisible());
  EXPECT_TRUE(bar_->getTrickColumn()->isVisible());
  EXPECT_FALSE(app_.shows("Tap to bet!"));
}

TEST_F(BiddingBarTest, ATouchAwayFromTheMarkerNeitherMovesItNorChoosesABid) {
  bar_->enableBet(true, 7);
  const float restingY = bar_->getMarker()->getPositionY();
  // Three steps above the marker, at bid 10 while the marker rests on 7. Passing over the ladder
  // must do nothing, as only a touch that begins on the marker moves it.
  const engine::Vec2 onTheLadder{markerAt().x, markerAt().y + 3 * KRMScoreBar::kStep};
  app_.drag(onTheLadder, {onTheLadder.x, onTheLadder.y - KRMScoreBar::kStep});
  EXPECT_EQ(bar_->getMarker()->getPositionY(), restingY);
  EXPECT_FALSE(bar_->isConfirmShown());
}

TEST_F(BiddingBarTest, PassCountsOnlyOnThePlayersTurn) {
  ASSERT_TRUE(app_.shows("pass_button.png"));
  // No turn has been given yet, so this tap must leave the panel open; the same tap after
  // enableBet() closes it.
  app_.tap("pass_button.png");
  EXPECT_TRUE(bar_->getBetPanel()->isVisible()) << "not the player's turn: the pass is ignored";

  bar_->enableBet(true, 9);
  app_.tap("pass_button.png");
  EXPECT_FALSE(bar_->isBettingActive());
  EXPECT_FALSE(bar_->getBetPanel()->isVisible());
  EXPECT_FALSE(bar_->getPlaceBetGlow()->isVisible());
  EXPECT_FALSE(bar_->isConfirmShown()) << "a pass needs no confirmation";
}

TEST_F(BiddingBarTest, AnEndedTurnDropsTheChosenBid) {
  bar_->enableBet(true, 7);
  dragMarkerBy(1);
  ASSERT_TRUE(bar_->isConfirmShown());
  // The turn ends from outside while bid 8 is chosen but not confirmed; the choice must go with
  // it.
  bar_->removeBetting();
  EXPECT_FALSE(bar_->isConfirmShown());
  EXPECT_FALSE(app_.shows("Tap to bet!"));
  EXPECT_FALSE(bar_->isBettingActive());
  EXPECT_TRUE(bar_->getTrickColumn()->isVisible());
}

TEST_F(BiddingBarTest, TheTrickColumnShowsTheContractAndFillsFromBothEnds) {
  bar_->disableAndSetTargetScore(10);
  EXPECT_TRUE(bar_->getTrickColumn()->isVisible());
  const auto& items = bar_->getItems();
  // Slots count from the top, 13 down to 1, so a contract of 10 is written at index 13 - 10 = 3
  // and the others stay unnumbered.
  for (int i = 0; i < KRMScoreBar::kItemCount; ++i)
    EXPECT_EQ(items[i]->getValue(), i == 3 ? 10 : KRMScoreBarItem::kUnnumbered) << "slot " << i;

  struct Case {
    // The first side's tricks fill from the bottom and the second's from the top, in blue where
    // the flag is 1 and red where it is 0. For 9, 0, 2, 1 that is nine red below, two blue above
    // and two normal slots between. Ten and five exceed the 13 slots: the first side keeps its ten
    // and the second shows three.
    int first, firstBlue, second, secondBlue;
    /// Slot pictures from the top: r red, b blue, n normal.
    std::string slots;
  };
  const Case cases[] = {
      {0, 0, 0, 1, "nnnnnnnnnnnnn"},
      {9, 0, 2, 1, "bbnnrrrrrrrrr"},
      {3, 1, 4, 0, "rrrrnnnnnnbbb"},
      {10, 0, 5, 1, "bbbrrrrrrrrrr"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.slots);
    // Drawing does not clear earlier slots, so without the reset a case would show the colours of
    // the one before.
    bar_->reset();
    bar_->drawScoreBarWithBottomScore(each.first, each.firstBlue, each.second, each.secondBlue);
    std::string slots;
    for (const auto& item : items) {
      // Held as a std::string so that the pictures are compared by their text and not by pointer.
      const std::string picture = item->getPicture();
      slots += picture == KRMScoreBarItem::kRed ? 'r' : picture == KRMScoreBarItem::kBlue ? 'b' : 'n';
    }
    EXPECT_EQ(slots, each.slots);
  }
  bar_->reset();
  for (const auto& item : items) EXPECT_EQ(item->getValue(), KRMScoreBarItem::kUnnumbered) << "a new hand";
  bar_->drawScoreBarWithBottomScore(2, 0, 1, 1);
  // A draw with no tricks leaves the two red slots at the bottom, of which index 12 is the lowest.
  bar_->drawScoreBarWithBottomScore(0, 0, 0, 0);
  EXPECT_STREQ(items[12]->getPicture(), KRMScoreBarItem::kRed) << "no tricks, no change";
}

}  // namespace
}  // namespace dovrin::test
