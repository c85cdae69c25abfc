// The hand, the bidding bar and the trump selector at a whole table, played by real touches the way a
// player does: drag the bid marker and confirm, pass, name the trump, lift and confirm a card. Offline
// against the computer players, saving what the table looks like in English and Arabic and checking that
// the callout beside the bid marker and the bid's confirm button leave the names on the player's right and
// across in sight; online against a
// loopback game service, reading exactly what the client sends for each touch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/LocalizedText.h"
#include "rules/cards/EUtilities.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/hand/KRMCard.h"
#include "table/hand/KRMCardHolder.h"
#include "table/hand/KRMScoreBar.h"
#include "table/hand/KRMSuitIndicator.h"
#include "table/hand/KRMSuitSelector.h"
#include "table/indicators/KRMTableIndicators.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMCharacter.h"
#include "table/seats/KRMPlayerOptions.h"
#include "tests/support/Screens.h"
#include "tests/table/hand/HandTouches.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

/// Computer players think for up to 34 ticks of 0.02 s a move; any turn comes well within this.
constexpr float kPatience = 60;
constexpr long kSeed = 7;
/// The seats whose plates stand on the ladder's side of the table: on the player's right and across.
constexpr int kLadderSideSeats[] = {1, 2};

/// The scene's widgets that a player touches.
struct Widgets {
  explicit Widgets(KRMDovrinGameLayer& scene) : scene(scene) {}
  KRMCardHolder& hand() const { return *scene.getCardsHolder(); }
  KRMScoreBar& bar() const { return *scene.getScoreBar(); }
  KRMSuitSelector& selector() const { return *scene.getSuitSelector(); }
  KRMDovrinGameLayer& scene;
};

/// Drags the marker up by whole bids from where it rests and lets it settle.
void dragMarker(App& app, int bids) {
  const engine::Node* marker = app.findPicture(KRMScoreBar::kMarkerPicture);
  ASSERT_NE(marker, nullptr);
  const engine::Size size = marker->getContentSize();
  const engine::Vec2 from = marker->convertToWorldSpace({size.width / 2, size.height / 2});
  app.drag(from, {from.x, from.y + static_cast<float>(bids) * KRMScoreBar::kStep}, 12);
  app.advance(touches::kSettle);
}

/// Where the callout beside the marker reaches at the top of its pulse, when the marker rests on `bid`.
engine::Rect calloutAt(const KRMScoreBar& bar, int bid) {
  const engine::Sprite& callout = *bar.getPlaceBetGlow();
  const engine::Label& label = *bar.getBetLabels()[KRMScoreBar::kHighestBid - bid];
  const engine::Vec2 centre{callout.getParent()->convertToWorldSpace(callout.getPosition()).x,
                            label.getParent()->convertToWorldSpace(label.getPosition()).y};
  const engine::Size size = callout.getContentSize() * KRMScoreBar::kPulseScale;
  return {{centre.x - size.width / 2, centre.y - size.height / 2}, size};
}

/// Wherever the marker rests, the pulsing callout beside it leaves the names of the seats on the ladder's
/// side readable, and their plates keep clear of the cards in the hand, of the last trick's panel, of the
/// places where each seat's bid and played card show and of every seat's speech bubble.
void expectTheLadderSideNamesInSight(App& app, KRMDovrinGameLayer& scene) {
  std::vector<engine::Rect> bubbles;
  for (int seat = 1; seat < KRMDovrinGameLayer::kSeats; ++seat) {
    KRMCharacter& figure = *scene.getCharacter(seat);
    figure.says("Yalla!");
    for (const auto& part : figure.getBubble()->getChildren()) bubbles.push_back(worldBox(*part));
    figure.hideBubble();
  }
  const engine::Node* lastTrick = app.findPicture(localizedImagePath(ImageId::HistoryBottomArea));
  ASSERT_NE(lastTrick, nullptr);
  for (const int seat : kLadderSideSeats) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    const engine::Rect plate = worldBox(*scene.getSeatOptions(seat)->getNameBackground());
    for (int bid = KRMScoreBar::kLowestBid; bid <= KRMScoreBar::kHighestBid; ++bid) {
      EXPECT_TRUE(calloutAt(*scene.getScoreBar(), bid).intersection(plate).isEmpty())
          << "with the marker on " << bid << " the callout covers the name";
    }
    for (const engine::Ref<KRMCard>& card : scene.getCardsHolder()->getCards()) {
      if (card->isVisible()) {
        EXPECT_TRUE(worldBox(*card).intersection(plate).isEmpty()) << card->getCardType();
      }
    }
    EXPECT_TRUE(worldBox(*lastTrick).intersection(plate).isEmpty());
    for (const engine::Rect& bubble : bubbles)
      EXPECT_TRUE(bubble.intersection(plate).isEmpty()) << describe(bubble);
    for (const auto& mark : scene.getTableIndicators()->getIndicators()) {
      EXPECT_TRUE(worldBox(*mark->getBidBackground()).intersection(plate).isEmpty()) << mark->getSeat();
      EXPECT_TRUE(worldBox(*mark->getCardBackground()).intersection(plate).isEmpty()) << mark->getSeat();
    }
  }
}

/// Once the marker moved, the button that confirms the bid shows beside the ladder, clear of those names.
void expectTheConfirmButtonClearOfTheNames(KRMDovrinGameLayer& scene) {
  const engine::Rect confirm = worldBox(*itemOf(scene.getScoreBar()->getConfirmButton()));
  for (const int seat : kLadderSideSeats) {
    EXPECT_TRUE(confirm.intersection(worldBox(*scene.getSeatOptions(seat)->getNameBackground())).isEmpty())
        << "seat " << seat << " " << describe(confirm);
  }
}

/// Lifts the card with a touch where the fan leaves it uncovered, then taps "Play card!".
void playByText(App& app, KRMCardHolder& hand, const KRMCard& card) {
  app.tapAt(hand.touchPointOf(card));
  app.advance(touches::kSettle);
  app.tap(KRMCardHolder::kConfirmText);
}

class OfflineTurnsTest : public ::testing::TestWithParam<std::string> {
 protected:
  void picture(const std::string& name) {
    EXPECT_TRUE(table_.app().saveScreenshot("table_" + name + "_" + GetParam()));
  }
  int cardsOnTheTable() const {
    int cards = 0;
    for (int seat = 0; seat < KRMTableIndicators::kSeats; ++seat)
      cards += table_.scene()->getTableIndicators()->getIndicator(seat)->getPlayedCard().empty() ? 0 : 1;
    return cards;
  }

  /// The same deal on every run, in which the player's turn to bid comes before anyone bids 13.
  static OfflineTable::Options seeded(const std::string& language) {
    EUtilities::Seed(kSeed);
    return OfflineTable::Options{.language = language};
  }

  OfflineTable table_{seeded(GetParam())};
};

TEST_P(OfflineTurnsTest, ABidATrumpAndACardByTouch) {
  App& app = table_.app();
  ASSERT_NE(touches::tableOnScreen(), nullptr);
  ASSERT_TRUE(app.stepUntil(touches::canBid, kPatience)) << "no turn to bid";
  picture("bidding");
  expectTheLadderSideNamesInSight(app, *table_.scene());
  dragMarker(app, 1);
  expectTheConfirmButtonClearOfTheNames(*table_.scene());
  // 13, so that the trump is ours to name.
  EXPECT_EQ(touches::bid(app, KRMScoreBar::kHighestBid), "13");
  EXPECT_FALSE(touches::canBid());

  ASSERT_TRUE(app.stepUntil(touches::canNameTrump, kPatience)) << "no turn to name the trump";
  picture("picking_trump");
  touches::nameTrump(app, "H");

  ASSERT_TRUE(app.stepUntil(touches::canPlay, kPatience)) << "no turn to play";
  const std::vector<std::string> playable = touches::playableCards();
  ASSERT_EQ(playable.size(), 13u) << "the lead may play any card";
  ASSERT_TRUE(touches::playCard(app, playable.back()));
  EXPECT_EQ(table_.scene()->getCardsHolder()->getCard(playable.back()), nullptr) << "the card left the hand";

  ASSERT_TRUE(app.stepUntil([&] { return cardsOnTheTable() >= 3; }, kPatience))
      << "the others did not follow";
  app.advance(0.5f);
  picture("mid_trick");
}

INSTANTIATE_TEST_SUITE_P(Languages, OfflineTurnsTest, ::testing::Values("en", "ar"));

class OnlineTurnsTest : public ::testing::Test {
 protected:
  OnlineTurnsTest() {
    EXPECT_NE(table_.grant(), nullptr);
    EXPECT_TRUE(table_.nextStartingWith("9001,")) << "the join";
    // The player sits in seat 0 among computer players and is dealt a hand.
    table_.send("9001,6,77,404,404,404;9001,7,0,2H,7H,QH,3D,9D,AS,10S,4C,6C,8C,JC,KC,AC;");
    EXPECT_TRUE(table_.waitFor([&] { return at().hand().getCard("AC") != nullptr; }));
  }

  Widgets at() const { return Widgets(*table_.scene()); }
  /// The next bid, trump or card that the client sends, without the game id and the fast-play flag.
  std::string nextMove() {
    for (std::optional<std::string> message = table_.next(); message; message = table_.next()) {
      for (const char* code : {"9001,41,", "9001,42,", "9001,43,"}) {
        if (message->starts_with(code)) return message->substr(5, message->rfind(',') - 5);
      }
    }
    return "nothing";
  }

  OnlineTable table_;
};

TEST_F(OnlineTurnsTest, EachTouchSendsOneMove) {
  App& app = table_.app();
  ASSERT_TRUE(app.shows("pass_button.png"));
  app.tap("pass_button.png");  // not the player's turn: no pass goes out

  table_.send("9001,21,0,8;");
  ASSERT_TRUE(table_.waitFor([&] { return at().bar().isBettingActive(); }));
  dragMarker(app, 2);
  app.tap(KRMScoreBar::kConfirmText);
  EXPECT_EQ(nextMove(), "43,0,10");

  table_.send("9001,21,0,11;");
  ASSERT_TRUE(table_.waitFor([&] { return at().bar().isBettingActive(); }));
  app.tap("pass_button.png");
  EXPECT_EQ(nextMove(), "43,0,-1");

  table_.send("9001,23,0;");
  ASSERT_TRUE(table_.waitFor([&] { return at().selector().isSettled(); }));
  app.tap("SuitSpadePicker.png");
  app.tap("SuitHeartPicker.png");  // the panel is on its way out: one trump only
  EXPECT_EQ(nextMove(), "42,0,S");

  table_.send("9001,22,0,H;");
  ASSERT_TRUE(table_.waitFor([&] { return at().hand().isPlaying(); }));
  app.tapAt(at().hand().touchPointOf(*at().hand().getCard("AS")));
  EXPECT_EQ(at().hand().getSelectedCard(), nullptr) << "spades may not be played on hearts";
  playByText(app, at().hand(), *at().hand().getCard("7H"));
  EXPECT_EQ(nextMove(), "41,0,7H");
}

TEST_F(OnlineTurnsTest, AMoveMadeForTheSeatLeavesNothingToConfirm) {
  App& app = table_.app();
  table_.send("9001,21,0,7;");
  ASSERT_TRUE(table_.waitFor([&] { return at().bar().isBettingActive(); }));
  dragMarker(app, 2);
  ASSERT_EQ(at().bar().getBidLabel()->getString(), "9");
  // The turn ran out: the service bids for the seat, and the chosen bid must not follow it.
  table_.send("9001,47,0,2,7;");
  EXPECT_EQ(nextMove(), "43,0,7");
  EXPECT_FALSE(app.shows(KRMScoreBar::kConfirmText));
  at().bar().confirmBetHandler();

  table_.send("9001,22,0,A;");
  ASSERT_TRUE(table_.waitFor([&] { return at().hand().isPlaying(); }));
  app.tapAt(at().hand().touchPointOf(*at().hand().getCard("AS")));
  ASSERT_EQ(at().hand().getSelectedCard(), at().hand().getCard("AS"));
  table_.send("9001,47,0,4,2H;");
  EXPECT_EQ(nextMove(), "41,0,2H");
  at().hand().confirmCardHandler();

  // The next move is the next turn's, not a late one of the last.
  table_.send("9001,22,0,A;");
  ASSERT_TRUE(table_.waitFor([&] { return at().hand().isPlaying(); }));
  playByText(app, at().hand(), *at().hand().getCard("KC"));
  EXPECT_EQ(nextMove(), "41,0,KC");
}

TEST_F(OnlineTurnsTest, TheContractAndTheTricksShowOnTheBar) {
  App& app = table_.app();
  // Seat 0 holds the contract 10 in hearts, and the red side has won four tricks to the blue side's two.
  table_.send("9001,5,0,10,H;9001,17,4,2;");
  const KRMScoreBar& bar = at().bar();
  ASSERT_TRUE(
      table_.waitFor([&] { return bar.getItems()[12]->getPicture() == std::string(KRMScoreBarItem::kRed); }));
  EXPECT_TRUE(bar.getTrickColumn()->isVisible());
  std::string slots;
  for (const auto& item : bar.getItems()) {
    const std::string picture = item->getPicture();
    slots += item->getValue() > 0                ? std::to_string(item->getValue())
             : picture == KRMScoreBarItem::kRed  ? "r"
             : picture == KRMScoreBarItem::kBlue ? "b"
                                                 : "n";
  }
  EXPECT_EQ(slots, "bbn10nnnnnrrrr")
      << "the contract's slot, the defenders' tricks from the top, ours from below";
  ASSERT_TRUE(app.stepUntil([&] { return app.shows("HeartIndicator.png"); }, 1));
  app.advance(1);
  const engine::Node* trump = app.findPicture("HeartIndicator.png");
  ASSERT_NE(trump, nullptr);
  EXPECT_EQ(trump->getPosition(), KRMSuitIndicator::kRestsAt) << "the trump stays in the corner";
}

}  // namespace
}  // namespace dovrin::test
