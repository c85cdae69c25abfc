// The hand under real touches: the deal fills fixed places and leaves gaps, only the cards of the suit to
// follow can be lifted, a finger dragged over the fan lifts the topmost playable card under it, and the
// confirm button plays the lifted card and nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "table/hand/KRMCardHolder.h"
#include "tests/table/hand/HandStage.h"

namespace dovrin::test {
namespace {

const std::vector<std::string> kHand = {"2H", "7H", "QH", "3D", "9D", "AS", "10S",
                                        "4C", "6C", "8C", "JC", "KC", "AC"};
constexpr engine::Vec2 kConfirmAt{240, 135};
/// Long enough for a lift and for the confirm button to grow or shrink.
constexpr float kSettle = 0.3f;

class HandTest : public HandStage {
 protected:
  HandTest() {
    hand_ = KRMCardHolder::create();
    hand_->setContentSize({380, 250});
    hand_->setAnchorPoint({0, 0});
    hand_->setPosition({20, 0});
    hand_->buildView();
    stage().addChild(hand_);
    // As on the table, the confirm button stands on its own above the hand.
    engine::Ref<KRMButton> confirm(hand_->getConfirmButton());
    confirm->removeFromParent(false);
    confirm->setPosition(kConfirmAt);
    stage().addChild(confirm, 1);
    app_.step();
  }

  KRMCard& card(int index) const { return *hand_->getCards()[index]; }
  std::string lifted() const {
    return hand_->getSelectedCard() ? hand_->getSelectedCard()->getCardType() : std::string("none");
  }
  void touch(const std::string& code) { app_.tapAt(hand_->touchPointOf(*hand_->getCard(code))); }

  engine::Ref<KRMCardHolder> hand_;
};

TEST_F(HandTest, TheDealKeepsFixedPlacesAndLeavesEmptySlotsOut) {
  std::vector<std::string> codes = kHand;
  codes[0] = codes[6] = codes[12] = "00";
  hand_->drawCardsWithData(codes);
  int shown = 0;
  for (int i = 0; i < KRMCardHolder::kCardCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(card(i).getPosition(), (engine::Vec2{80 + 20.0f * i, 30}));
    EXPECT_EQ(card(i).isVisible(), codes[i] != "00");
    EXPECT_EQ(card(i).getIsPlayed(), codes[i] == "00");
    EXPECT_FALSE(card(i).getEnabled()) << "nothing is playable before the turn";
    shown += card(i).isVisible() ? 1 : 0;
  }
  EXPECT_EQ(shown, 10);
  EXPECT_EQ(hand_->getCardsTexturePaths(),
            (std::vector<std::string>{"7H.png", "QH.png", "3D.png", "9D.png", "AS.png", "4C.png", "6C.png",
                                      "8C.png", "JC.png", "KC.png"}));
  ASSERT_NE(app_.findPicture("AS.png"), nullptr) << "the cards show the sheet's frames";

  hand_->drawCardWithData("9D");
  EXPECT_FALSE(card(4).isVisible());
  EXPECT_EQ(card(5).getPosition(), (engine::Vec2{180, 30})) << "the gap stays where the card was";
}

TEST_F(HandTest, ADealIsIgnoredWhilePlayingOrWithoutThirteenCodes) {
  hand_->drawCardsWithData(kHand);
  hand_->drawCardsWithData({"2H", "3H"});
  EXPECT_EQ(card(0).getCardType(), "2H");
  hand_->enablePlaying(KRMCardHolder::kAnySuit);
  std::vector<std::string> other = kHand;
  other[0] = "5S";
  hand_->drawCardsWithData(other);
  EXPECT_EQ(card(0).getCardType(), "2H");
  EXPECT_TRUE(card(0).getEnabled()) << "the turn goes on untouched";
}

TEST_F(HandTest, OnlyTheCardsOfTheSuitToFollowCanBeLifted) {
  struct Case {
    int suit;
    std::vector<std::string> playable;
  };
  const Case cases[] = {
      {0, {"2H", "7H", "QH"}},
      {1, {"3D", "9D"}},
      {2, {"AS", "10S"}},
      {3, {"4C", "6C", "8C", "JC", "KC", "AC"}},
      {KRMCardHolder::kAnySuit, kHand},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.suit);
    hand_->disablePlaying();
    hand_->drawCardsWithData(kHand);
    hand_->enablePlaying(each.suit);
    for (const std::string& code : kHand) {
      // One card at a time: a lifted card stands over its neighbours' strips.
      hand_->setSelected(nullptr);
      app_.advance(kSettle);
      touch(code);
      const auto isPlayable = [&](const std::string& c) {
        return std::ranges::find(each.playable, c) != each.playable.end();
      };
      if (isPlayable(code)) {
        EXPECT_EQ(lifted(), code);
      } else {
        // On a greyed card the finger may still lie over a playable one beneath it.
        EXPECT_TRUE(lifted() == "none" || isPlayable(lifted())) << code << " lifted " << lifted();
      }
    }
  }
}

TEST_F(HandTest, ADragLiftsTheTopmostPlayableCardUnderTheFingerAndDropsItOffTheHand) {
  hand_->drawCardsWithData(kHand);
  hand_->enablePlaying(KRMCardHolder::kAnySuit);
  const engine::Vec2 from = hand_->touchPointOf(card(1));
  const engine::Vec2 middleOfSix = card(6).convertToWorldSpace({30, 42});
  app_.drag(from, middleOfSix, 12);
  EXPECT_EQ(lifted(), "4C") << "the middle of a card lies under the next one";
  app_.advance(kSettle);
  EXPECT_EQ(card(7).getPosition(), (card(7).getOriginPoint() + engine::Vec2{10, 20}));
  EXPECT_FLOAT_EQ(card(7).getScale(), 1.2f);
  for (int i = 0; i < KRMCardHolder::kCardCount; ++i) {
    if (i == 7) continue;
    EXPECT_EQ(card(i).getPosition(), card(i).getOriginPoint()) << "back in place after the drag: " << i;
    EXPECT_FLOAT_EQ(card(i).getScale(), 1) << i;
  }
  EXPECT_TRUE(app_.shows("Play card!"));

  // With the cards to its right out of play, the whole card is the target.
  hand_->disablePlaying();
  hand_->enablePlaying(0);
  app_.tapAt(card(2).convertToWorldSpace({40, 42}));
  EXPECT_EQ(lifted(), "QH");

  app_.drag(hand_->touchPointOf(card(2)), {450, 300});
  EXPECT_EQ(lifted(), "none");
  app_.advance(kSettle);
  EXPECT_FALSE(app_.shows("Play card!")) << "the confirm button hides with nothing lifted";
  EXPECT_EQ(card(2).getPosition(), card(2).getOriginPoint());
}

TEST_F(HandTest, ConfirmPlaysTheLiftedCardOnly) {
  hand_->drawCardsWithData(kHand);
  hand_->enablePlaying(KRMCardHolder::kAnySuit);
  hand_->confirmCardHandler();
  EXPECT_TRUE(hand_->isPlaying()) << "nothing lifted, nothing played";
  EXPECT_FALSE(app_.shows("Play card!"));

  touch("AS");
  app_.advance(kSettle);
  ASSERT_TRUE(app_.shows("Play card!"));
  app_.tap("Play card!");
  EXPECT_FALSE(card(5).isVisible());
  EXPECT_TRUE(card(5).getIsPlayed());
  EXPECT_FALSE(hand_->isPlaying());
  EXPECT_EQ(lifted(), "none");
  for (int i = 0; i < KRMCardHolder::kCardCount; ++i) EXPECT_FALSE(card(i).getEnabled()) << i;
  app_.advance(kSettle);
  EXPECT_FALSE(app_.shows("Play card!"));
  touch("KC");
  EXPECT_EQ(lifted(), "none") << "the turn is over";
}

TEST_F(HandTest, ACardTakenOutOfTheHandEndsTheTurnsLift) {
  hand_->drawCardsWithData(kHand);
  hand_->enablePlaying(KRMCardHolder::kAnySuit);
  touch("AS");
  ASSERT_EQ(lifted(), "AS");
  // The server played another card for the seat; confirming afterwards must not play a second one.
  hand_->drawCardWithData("KC");
  hand_->confirmCardHandler();
  EXPECT_FALSE(card(5).getIsPlayed());
  EXPECT_TRUE(card(11).getIsPlayed());
}

TEST_F(HandTest, ResetHidesTheHandAndItsConfirmation) {
  hand_->drawCardsWithData(kHand);
  hand_->enablePlaying(KRMCardHolder::kAnySuit);
  touch("QH");
  hand_->reset();
  EXPECT_FALSE(hand_->isPlaying());
  EXPECT_EQ(lifted(), "none");
  app_.advance(kSettle);
  EXPECT_FALSE(app_.shows("Play card!"));
  for (int i = 0; i < KRMCardHolder::kCardCount; ++i) {
    EXPECT_FALSE(card(i).isVisible()) << i;
    EXPECT_FALSE(card(i).getIsPlayed()) << i;
    EXPECT_FLOAT_EQ(card(i).getScale(), 1) << i;
  }
  hand_->drawCardsWithData(kHand);
  EXPECT_TRUE(card(2).isVisible()) << "the next deal shows again";
}

}  // namespace
}  // namespace dovrin::test
