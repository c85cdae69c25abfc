// The four marks in the middle of the table: bids, played cards with their suit and colour, where each
// seat's card lands, and clearing them for a new deal.

#include <gtest/gtest.h>

#include "table/indicators/KRMTableIndicators.h"
#include "tests/table/indicators/WidgetStage.h"

namespace dovrin::test {
namespace {

// Hearts and diamonds are written in this red; spades, clubs and all bids are black.
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlack{0, 0, 0};

// Each test starts with four fresh marks on the stage, placed and stepped once but with no bid or
// card drawn.
class TableIndicatorsTest : public WidgetStage {
 protected:
  TableIndicatorsTest() : marks_(KRMTableIndicators::newInstance()) {
    marks_->setPosition({240, 190});
    stage().addChild(marks_);
    app_.step();
  }

  // The seat must be 0 to 3: getIndicator returns null for others, and this dereferences the
  // result.
  KRMTableIndicator& mark(int seat) { return *marks_->getIndicator(seat); }

  engine::Ref<KRMTableIndicators> marks_;
};

TEST_F(TableIndicatorsTest, FourHiddenMarksInSeatOrder) {
  ASSERT_EQ(marks_->getIndicators().size(), 4u);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(mark(seat).getSeat(), seat);
    EXPECT_FALSE(mark(seat).isVisible());
    EXPECT_EQ(mark(seat).getContentSize(), (engine::Size{40, 40}));
  }
  EXPECT_EQ(marks_->getIndicator(-1), nullptr);
  EXPECT_EQ(marks_->getIndicator(4), nullptr);
  // Bid pictures are numbered from one, so seat 0 has Bet1 and seat 1 has Bet2.
  EXPECT_TRUE(mark(0).getBidBackground()->showsPicture("Bet1.png"));
  EXPECT_TRUE(mark(1).getBidBackground()->showsPicture("Bet2.png"));
  EXPECT_TRUE(mark(2).getCardBackground()->showsPicture("CardIndicator2.png"));
}

TEST_F(TableIndicatorsTest, BidsShowAsTextAndAPassAsP) {
  const struct {
    std::string bid;
    std::string shown;
  } kCases[] = {{"-1", "P"}, {"9", "9"}, {"13", "13"}};
  for (const auto& c : kCases) {
    KRMTableIndicator& m = mark(1);
    // A card is drawn first, so the bid has something to replace. In later passes it also covers
    // the bid of the pass before.
    m.drawPlayedCard("AS");
    m.drawBetLabel(c.bid);
    // The mark's own flag is set here by hand; the checks below look at the bid and card
    // backgrounds inside it.
    m.setVisible(true);
    EXPECT_EQ(m.getBidLabel()->getString(), c.shown) << c.bid;
    EXPECT_EQ(m.getBidLabel()->getColor(), kBlack);
    EXPECT_TRUE(m.getBidBackground()->isVisible());
    EXPECT_FALSE(m.getCardBackground()->isVisible()) << "a bid replaces the card of the last trick";
  }
  app_.step();
  EXPECT_TRUE(app_.shows("13"));
}

// The last character is the suit and the rest is the rank, so 10H gives 10 and a heart. Each
// seat's card lands in its own corner: x is -5 for seats 0 and 3 and -20 for 1 and 2, y is -5 for
// seats 0 and 1 and -45 for 2 and 3.
TEST_F(TableIndicatorsTest, APlayedCardShowsItsRankBesideItsSuitInTheSuitsColour) {
  const struct {
    int seat;
    std::string card;
    std::string rank;
    std::string picture;
    engine::Color3B color;
    engine::Vec2 landsAt;
  } kCases[] = {
      {0, "10H", "10", "HeartIndicator.png", kRed, {-5, -5}},
      {1, "QS", "Q", "SpadesIndicator.png", kBlack, {-20, -5}},
      {2, "KD", "K", "DiamondIndicator.png", kRed, {-20, -45}},
      {3, "2C", "2", "ClubIndicator.png", kBlack, {-5, -45}},
  };
  for (const auto& c : kCases) {
    KRMTableIndicator& m = mark(c.seat);
    // Puts a bid on the mark so that the card has to take its place.
    m.drawBetLabel("7");
    m.drawPlayedCard(c.card);
    // The same argument is passed for every seat, so the different landing places come from the
    // mark's seat. They are checked with no frame in between, so the card is already in position
    // when the call returns.
    m.animatePlayedCard(3);
    EXPECT_TRUE(m.isVisible()) << c.card;
    EXPECT_EQ(m.getPlayedCard(), c.card);
    EXPECT_EQ(m.getRankLabel()->getString(), c.rank);
    EXPECT_EQ(m.getRankLabel()->getColor(), c.color) << c.card;
    EXPECT_TRUE(m.getSuitSprite()->showsPicture(c.picture)) << c.card;
    EXPECT_FLOAT_EQ(m.getSuitSprite()->getScale(), 0.4f);
    EXPECT_FALSE(m.getBidBackground()->isVisible());
    EXPECT_TRUE(m.getCardBackground()->isVisible());
    EXPECT_EQ(m.getCardBackground()->getPosition(), c.landsAt) << c.card;
    // The rank sits 12 to the right of the suit, whatever the length of the rank.
    EXPECT_EQ(m.getRankLabel()->getPosition().x, m.getSuitSprite()->getPosition().x + 12);
  }
  app_.step();
  for (const char* rank : {"10", "Q", "K", "2"}) EXPECT_TRUE(app_.shows(rank)) << rank;
}

// The rank is still taken from the new card, while colour and picture change only for a known
// suit. 9X after KD therefore shows a red 9 beside a diamond.
TEST_F(TableIndicatorsTest, AnUnknownSuitLetterKeepsTheLastPictureAndColour) {
  mark(2).drawPlayedCard("KD");
  mark(2).drawPlayedCard("9X");
  EXPECT_EQ(mark(2).getRankLabel()->getString(), "9");
  EXPECT_EQ(mark(2).getRankLabel()->getColor(), kRed);
  EXPECT_TRUE(mark(2).getSuitSprite()->showsPicture("DiamondIndicator.png"));
}

// Clearing hides the parts inside each mark as well as the mark itself, so showing a mark again
// does not bring back the old deal's bid.
TEST_F(TableIndicatorsTest, ClearingHidesEveryMarkUntilTheNextBid) {
  for (int seat = 0; seat < 4; ++seat) {
    mark(seat).drawBetLabel("8");
    mark(seat).setVisible(true);
  }
  marks_->clearIndicators();
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_FALSE(mark(seat).isVisible());
    EXPECT_FALSE(mark(seat).getBidBackground()->isVisible());
    EXPECT_FALSE(mark(seat).getSuitSprite()->isVisible());
  }
  // A pass is a bid like any other here and turns the bid background on again after a clear.
  mark(3).drawBetLabel("-1");
  EXPECT_TRUE(mark(3).getBidBackground()->isVisible());
}

// A negative seat drops the bid picture's texture but is not stored, so the mark still reports
// seat 1.
TEST_F(TableIndicatorsTest, ANegativeSeatOnlyClearsTheBidPicture) {
  mark(1).setSeat(-1);
  EXPECT_EQ(mark(1).getBidBackground()->getTexture(), nullptr);
  EXPECT_EQ(mark(1).getSeat(), 1);
  // A valid seat restores a picture and is stored. The mark keeps its place in the list, so
  // mark(1) still finds it although its seat is now 0.
  mark(1).setSeat(0);
  EXPECT_TRUE(mark(1).getBidBackground()->showsPicture("Bet1.png"));
  EXPECT_EQ(mark(1).getSeat(), 0);
}

}  // namespace
}  // namespace dovrin::test
