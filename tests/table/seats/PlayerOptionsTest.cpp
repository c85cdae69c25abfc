// A name plate on its own: the turn timer counted in ticks of the frame clock and drawn as a bar over the
// name, the trump mark, the fast-play text cut at a character boundary, and the waiting box before the
// game.

#include <gtest/gtest.h>

#include <string>

#include "foundation/text/LocalizedText.h"
#include "platform/engine/widgets/Utf8.h"
#include "tests/table/seats/SeatTables.h"

namespace dovrin::test {
namespace {

// Puts one name plate on the bare stage, without a table behind it. The tests call the plate's
// methods directly and let time pass by stepping or advancing the app, so what the bar, marks and
// waiting box show depends on those calls and the frames run.
class PlayerOptionsTest : public SeatStage {
 protected:
  PlayerOptionsTest() : plate_(KRMPlayerOptions::newInstance()) {
    plate_->setSeat(1);
    plate_->setUsernameBack("BlueLabel.png");
    plate_->setPosition({200, 150});
    stage().addChild(plate_);
  }

  /// Frames until the bar stops, and how many times it shrank on the way.
  int ticksUntilStopped(int maxTicks) {
    int ticks = 0;
    float width = plate_->getBarWidth();
    // The frame bound leaves two ticks of slack beyond maxTicks, so a timer that does not stop
    // ends the loop and fails the caller's check instead of hanging the test. Any change of width
    // between two frames counts as one tick.
    for (int frame = 0; plate_->isTimerRunning() && frame < (maxTicks + 2) * kFramesPerTimerTick; ++frame) {
      app_.step();
      if (plate_->getBarWidth() != width) ++ticks;
      width = plate_->getBarWidth();
    }
    return ticks;
  }

  engine::Ref<KRMPlayerOptions> plate_;
};

TEST_F(PlayerOptionsTest, ATimerEmptiesTheBarInOneStepATickOverItsTime) {
  // A tick lasts 0.2 seconds, so 20 seconds give 100 ticks, and 7.3 seconds are 36.5 ticks and
  // need a 37th to empty the bar. Zero seconds still take one tick, while a negative time does not
  // start the timer and leaves the bar empty.
  const struct {
    float seconds;
    bool runs;
    int ticks;
  } kCases[] = {{-1, false, 0}, {0, true, 1}, {1, true, 5}, {20, true, 100}, {7.3f, true, 37}};
  const float full = plate_->getFullBar().size.width;
  ASSERT_GT(full, 0);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.seconds);
    plate_->startTimer(c.seconds, nullptr);
    EXPECT_EQ(plate_->isTimerRunning(), c.runs);
    // The row before left the bar at 0, so this also shows that a start fills it again.
    if (c.runs) {
      EXPECT_EQ(plate_->getBarWidth(), full);
    }
    EXPECT_EQ(ticksUntilStopped(c.ticks), c.ticks);
    EXPECT_FALSE(plate_->isTimerRunning());
    EXPECT_EQ(plate_->getBarWidth(), 0);
  }
}

TEST_F(PlayerOptionsTest, TheBarIsDrawnOverTheNameAndStopsAtOnce) {
  plate_->startTimer(20, nullptr);
  // Five ticks are 5 of the 100 steps of a 20 second timer, which leaves the 0.95 of the full
  // width expected below.
  app_.step(5 * kFramesPerTimerTick);
  const engine::Image shown = app_.draw();
  // The middle of the bar, on the frame's pixels (top row first).
  const engine::Rect bar =
      plate_->getTimerBar()->getParent()->nodeToWorldTransform().apply(plate_->getTimerBar()->boundingBox());
  // The stage is 480 by 320 units with y going up, while the image has its own size and its top
  // row first. At a scale of 2, the point (200, 150) falls on pixel (400, 340).
  const float scale = static_cast<float>(shown.width()) / 480;
  const int x = static_cast<int>((bar.origin.x + bar.size.width / 2) * scale);
  const int y = static_cast<int>((320 - (bar.origin.y + bar.size.height / 2)) * scale);
  // Rows lie stride() bytes apart, which need not be the width times four.
  const std::uint8_t* pixel = shown.data() + y * shown.stride() + x * 4;
  EXPECT_LT(pixel[0] + pixel[1] + pixel[2], 30) << "the bar is black over the blue name";
  EXPECT_NEAR(bar.size.width, plate_->getFullBar().size.width * 0.95f, 0.01f);
  plate_->stopTimer();
  EXPECT_FALSE(plate_->isTimerRunning());
  EXPECT_EQ(plate_->getBarWidth(), 0);
  // Two more ticks' worth of frames show that nothing left running changes the bar after the stop.
  app_.step(2 * kFramesPerTimerTick);
  EXPECT_EQ(plate_->getBarWidth(), 0);
}

TEST_F(PlayerOptionsTest, TheTrumpMarkShowsTheSuitKeepsItForAnUnknownLetterAndClears) {
  // The order of the rows matters: X must keep the heart set by the row before it, and the empty
  // suit comes last so that there is a picture to clear.
  const struct {
    const char* suit;
    const char* shown;  // null: no picture
  } kCases[] = {{"H", "LabelHeart.png"},   {"X", "LabelHeart.png"}, {"S", "LabelSpade.png"},
                {"D", "LabelDiamond.png"}, {"C", "LabelClub.png"},  {"", nullptr}};
  for (const auto& c : kCases) {
    plate_->setDovrinIndicator(c.suit);
    if (c.shown) {
      EXPECT_TRUE(plate_->getSuitMark()->showsPicture(c.shown)) << c.suit;
    } else {
      EXPECT_EQ(plate_->getSuitMark()->getTexture(), nullptr) << c.suit;
    }
  }
}

TEST_F(PlayerOptionsTest, AFastPlayTextIsCutToItsLimitBetweenCharactersAndGoesAfterAMoment) {
  const std::string a98(98, 'a');
  // The limit is 99 bytes, not characters. After 98 letters a two-byte letter would take bytes 99
  // and 100, so all of it goes and 98 bytes remain. In the last row it ends exactly on byte 99 and
  // stays.
  const struct {
    std::string text;
    std::string shown;
  } kCases[] = {
      {"+FASTPLAY", "+FASTPLAY"},
      {std::string(99, 'a'), std::string(99, 'a')},
      {std::string(120, 'a'), std::string(99, 'a')},
      {a98 + "\xC3\xA9z", a98},     // a two-byte letter across the limit
      {a98 + "\xE2\x82\xAC", a98},  // a three-byte sign across it
      {std::string(97, 'a') + "\xC3\xA9", std::string(97, 'a') + "\xC3\xA9"},
  };
  for (const auto& c : kCases) {
    // No time passes between the rows, so each start must replace the text of a mark that is still
    // showing.
    plate_->startGlAnim(c.text, 2);
    const std::string& shown = plate_->getMarkLabel()->getString();
    EXPECT_EQ(shown, c.shown) << c.text.size();
    EXPECT_EQ(engine::utf8::clean(shown), shown) << "a character was cut";
    EXPECT_TRUE(plate_->getMarkLabel()->isVisible());
  }
  EXPECT_FALSE(plate_->getMarkLeaves()->isVisible()) << "only the first kind shows the leaves";
  plate_->startGlAnim("+1", KRMPlayerOptions::kGrapeLeavesMark);
  EXPECT_TRUE(plate_->getMarkLeaves()->isVisible());
  app_.advance(KRMPlayerOptions::kGlAnimSeconds + 0.1f);
  EXPECT_FALSE(plate_->getMarkLabel()->isVisible());
  EXPECT_FALSE(plate_->getMarkLeaves()->isVisible());
  EXPECT_FALSE(plate_->getMarkStar()->isVisible());
}

TEST_F(PlayerOptionsTest, TheWaitingBoxTellsTheSeatsReadinessUntilAllAreReady) {
  // The ready value counts the seats that are ready, and at 4 the box goes away. A seat that is
  // not ready reads differently on the host's side and on another player's. The text of the hidden
  // row is not checked.
  const struct {
    int state;
    int ready;
    bool host;
    bool shown;
    TextId text;
  } kCases[] = {
      {1, 2, true, true, TextId::Ready},
      {0, 2, true, true, TextId::WaitingForPlayers},
      {0, 3, false, true, TextId::Waiting},
      {1, 4, true, false, TextId::Ready},
  };
  for (const auto& c : kCases) {
    if (c.host) {
      plate_->updateReadyState(c.state, c.ready);
    } else {
      plate_->updateNonHostReadyState(c.state, c.ready);
    }
    EXPECT_EQ(plate_->getWaitingBox()->isVisible(), c.shown) << c.state << c.ready;
    if (c.shown) {
      EXPECT_EQ(plate_->getWaitingLabel()->getLabel()->getString(), localizedText(c.text));
      EXPECT_TRUE(plate_->getContentHolder()->isVisible());
    }
  }
}

TEST(PlayerOptionsOffline, AnOfflinePlateOffersNothingAndShowsNoWaitingBox) {
  OfflineTable table;
  ASSERT_NE(table.scene(), nullptr);
  for (int seat = 0; seat < KRMDovrinGameLayer::kSeats; ++seat) {
    KRMPlayerOptions& plate = *table.scene()->getSeatOptions(seat);
    // A seat that is not ready, with fewer than four ready, brings up the box on the lone plate
    // above. At an offline table the same kind of call must leave it hidden.
    plate.updateReadyState(0, 1);
    EXPECT_FALSE(plate.getWaitingBox()->isVisible());
    EXPECT_FALSE(plate.getOptionButton()->isVisible());
    EXPECT_FALSE(plate.getPlusSign()->isVisible());
  }
}

}  // namespace
}  // namespace dovrin::test
