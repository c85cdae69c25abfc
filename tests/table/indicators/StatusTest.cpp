// The score badge, the ready button and the sudden-death countdown: what they show, the countdown's pace
// on the frame clock, a real tap on the ready button, and frames in which nothing changed sending no
// picture to GL.

#include <gtest/gtest.h>

#include "table/indicators/KRMReadyButton.h"
#include "table/indicators/KRMScoreInfo.h"
#include "table/indicators/KRMSuddenDeathView.h"
#include "tests/table/indicators/WidgetStage.h"

namespace dovrin::test {
namespace {

// Each test gets a fresh countdown on a stage of its own, already stepped once, and drives it only
// through the frame clock.
class StatusTest : public WidgetStage {
 protected:
  // The app and the stage belong to the base class and are ready before this body runs. The
  // countdown has to be on the stage for the clock to reach it.
  StatusTest() : countdown_(KRMSuddenDeathView::create()) {
    countdown_->setPosition({240, 282});
    stage().addChild(countdown_);
    app_.step();
  }

  std::string shownTime() const { return countdown_->getTimeLabel()->getString(); }
  /// Whole seconds of the clock, stopping half a second past the last tick.
  void countSeconds(int seconds) { stepSeconds(static_cast<float>(seconds)); }

  engine::Ref<KRMSuddenDeathView> countdown_;
};

// 125 s gives 2 minutes and 5 seconds, so 02:05. Negative times show as zero, and minutes are
// padded to two digits but not cut to them: 6000 s is 100:00.
TEST_F(StatusTest, TimeShowsAsTwoDigitMinutesAndSeconds) {
  const struct {
    int seconds;
    const char* shown;
  } kCases[] = {{600, "10:00"}, {125, "02:05"}, {59, "00:59"}, {0, "00:00"}, {-5, "00:00"}, {6000, "100:00"}};
  for (const auto& c : kCases) {
    countdown_->sync(c.seconds);
    EXPECT_EQ(shownTime(), c.shown) << c.seconds;
  }
  EXPECT_EQ(countdown_->getRemainingSeconds(), 6000);
}

TEST_F(StatusTest, TheCountdownTicksOncePerSecondOfTheFrameClock) {
  countdown_->sync(600);
  countdown_->playCounting();
  // Half a second in, no tick has come yet. Each whole second added after this ends midway between
  // two ticks.
  stepSeconds(0.5f);
  EXPECT_EQ(shownTime(), "10:00");
  for (const char* shown : {"09:59", "09:58", "09:57"}) {
    countSeconds(1);
    EXPECT_EQ(shownTime(), shown);
  }
  countdown_->playCounting();  // a second start does not tick twice as fast
  // One tick in 1.5 s means that the second start began a new interval. Ticks kept from the first
  // start would fall 0.5 s and 1.5 s from here and take off two seconds.
  stepSeconds(1.5f);
  EXPECT_EQ(shownTime(), "09:56");
  countdown_->pauseCounting();
  countSeconds(3);
  EXPECT_EQ(shownTime(), "09:56");
  EXPECT_FALSE(countdown_->isCounting());
}

// Reaching zero clamps the time but does not stop the clock: the three extra ticks leave 00:00,
// and isCounting stays true until a pause.
TEST_F(StatusTest, TheCountdownStopsAtZeroButKeepsTicking) {
  countdown_->sync(1);
  EXPECT_EQ(shownTime(), "00:01");
  countdown_->playCounting();
  stepSeconds(0.5f);
  countSeconds(1);
  EXPECT_EQ(shownTime(), "00:00");
  countSeconds(3);
  EXPECT_EQ(shownTime(), "00:00");
  EXPECT_EQ(countdown_->getRemainingSeconds(), 0);
  EXPECT_TRUE(countdown_->isCounting());
}

// The scores are passed as text and shown as given, minus sign included, with red to the left of
// the target and blue to the right.
TEST_F(StatusTest, TheScoreBadgeShowsTargetAndTotalsEitherSide) {
  engine::Ref<KRMScoreInfo> badge = KRMScoreInfo::create();
  badge->setPosition({240, 310});
  stage().addChild(badge);
  badge->updateScoreInfo("41", "12", "-7");
  // The names are accepted but must not reach the screen, which is checked after the step.
  badge->updateNamesInfo("a", "b", "c", "d");
  EXPECT_EQ(badge->getTargetLabel()->getString(), "41");
  EXPECT_EQ(badge->getRedLabel()->getString(), "12");
  EXPECT_EQ(badge->getBlueLabel()->getString(), "-7");
  EXPECT_LT(badge->getRedLabel()->getPositionX(), badge->getTargetLabel()->getPositionX());
  EXPECT_GT(badge->getBlueLabel()->getPositionX(), badge->getTargetLabel()->getPositionX());
  app_.step();
  EXPECT_TRUE(app_.shows("41"));
  EXPECT_FALSE(app_.shows("a")) << "the badge shows no names";
}

TEST_F(StatusTest, TheReadyButtonHidesOnItsFirstTap) {
  engine::Ref<KRMReadyButton> ready = KRMReadyButton::create();
  ready->setPosition({240, 160});
  stage().addChild(ready);
  app_.step();
  EXPECT_TRUE(app_.shows("TapWhenReady.png"));
  app_.tap("TapWhenReady.png");
  EXPECT_FALSE(ready->isVisible());
  // The button is hidden but still at this spot, so the tap and the direct call below must both
  // leave it hidden.
  app_.tapAt({240, 160});
  ready->readyHandler();  // a hidden button does nothing
  EXPECT_FALSE(ready->isVisible());
  // Hiding is not final: show() makes the same button visible again.
  ready->show();
  app_.step();
  EXPECT_TRUE(app_.shows("TapWhenReady.png"));
}

// Setting an equal text must not make a new texture, even while the countdown is running.
TEST_F(StatusTest, AFrameInWhichNothingChangedUploadsNoPicture) {
  engine::Ref<KRMScoreInfo> badge = KRMScoreInfo::create();
  badge->setPosition({240, 310});
  stage().addChild(badge);
  badge->updateScoreInfo("41", "0", "0");
  countdown_->sync(90);
  countdown_->playCounting();
  // The first draw takes the uploads for the badge and the time, so the counts below start from
  // zero.
  app_.draw();
  EXPECT_EQ(uploadsOfNextFrame(), 0u);
  badge->updateScoreInfo("41", "0", "0");
  countdown_->sync(90);
  EXPECT_EQ(uploadsOfNextFrame(), 0u) << "the same texts again are no change";
  // One tick falls in this span and turns 01:30 into 01:29. The time label is the only text that
  // differs, hence a single upload.
  stepSeconds(1.5f);
  EXPECT_EQ(uploadsOfNextFrame(), 1u) << "a tick redraws the time alone";
  EXPECT_EQ(uploadsOfNextFrame(), 0u);
}

}  // namespace
}  // namespace dovrin::test
