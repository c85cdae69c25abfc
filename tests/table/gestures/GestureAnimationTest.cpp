// The seven gesture animations, stepped tick by tick: each shows, moves its pictures where it is aimed,
// and hides when it ends, ready to play again.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "foundation/settings/SettingKeys.h"
#include "platform/engine/backend/sound/SoundEngine.h"
#include "platform/engine/sprites/Sprite.h"
#include "table/gestures/KRMClapAnimation.h"
#include "table/gestures/KRMFlirtAnimation.h"
#include "table/gestures/KRMGoodPlayAnimation.h"
#include "table/gestures/KRMPunchAnimation.h"
#include "table/gestures/KRMSandalAnimation.h"
#include "table/gestures/KrmHighFiveAnimation.h"
#include "table/gestures/KrmSlapAnimation.h"
#include "tests/table/gestures/GestureStage.h"

namespace dovrin::test {
namespace {

// Every test puts animations on a stage, plays them from one fixed point to another, and moves
// time on by whole frames, so positions, pictures and opacity can be checked at known moments. The
// first tick after a play still shows the start, which is why many steps add one. Tables of cases
// carry a factory and a duration for each animation, so the shared rules run over all of them,
// while the sandal, the hands, the hearts and the thumb have checks of their own. The last test
// counts started sounds instead of stepping.
constexpr engine::Vec2 kFrom{150, 135};
constexpr engine::Vec2 kTo{320, 205};

// Rounds to the nearest frame, because the division can land just below a whole number and a plain
// cast would then lose a tick.
int ticks(float seconds) { return static_cast<int>(std::lround(seconds / App::kFrame)); }

// The small tolerance absorbs float error from positions built up over many ticks.
void expectAt(const engine::Node& node, engine::Vec2 point, const char* what) {
  EXPECT_NEAR(node.getPositionX(), point.x, 0.01f) << what;
  EXPECT_NEAR(node.getPositionY(), point.y, 0.01f) << what;
}

// The factory returns the base type, which lets one table hold every kind of animation.
struct AnimationCase {
  const char* name;
  std::function<engine::Ref<KRMGestureAnimation>()> make;
  /// From the start to the moment it hides.
  float seconds;
};

// The times run up to hiding, not to the last picture. Slap, punch and clap each last 0.25 s
// longer than their pictures in the flip book test, for example 2.25 against 2.0.
const AnimationCase kAnimations[] = {
    {"slap", [] { return KrmSlapAnimation::newInstance(); }, 2.25f},
    {"punch", [] { return KRMPunchAnimation::newInstance(); }, 2.05f},
    {"clap", [] { return KRMClapAnimation::newInstance(); }, 1.25f},
    {"sandal", [] { return KRMSandalAnimation::newInstance(); }, 0.8f},
    {"flirt", [] { return KRMFlirtAnimation::newInstance(); }, 2.0f},
    {"high five", [] { return KrmHighFiveAnimation::newInstance(); }, 2.25f},
    {"good play", [] { return KRMGoodPlayAnimation::newInstance(); }, 1.75f},
};

class GestureAnimationTest : public ::testing::Test {
 protected:
  GestureStage stage_{{}};

  engine::Ref<KRMGestureAnimation> add(const AnimationCase& each) {
    engine::Ref<KRMGestureAnimation> animation = each.make();
    // A fatal assertion needs a void function, so this one records the failure and returns the
    // empty reference; a caller that goes on to use it has to check it.
    EXPECT_TRUE(animation) << each.name;
    if (animation) stage_.layer().addChild(animation);
    return animation;
  }
  void step(int frames) { stage_.app().step(frames); }
};

TEST_F(GestureAnimationTest, EachShowsForItsTimeThenHidesReadyForTheNext) {
  for (const AnimationCase& each : kAnimations) {
    const engine::Ref<KRMGestureAnimation> animation = add(each);
    ASSERT_TRUE(animation);
    EXPECT_FALSE(animation->isVisible()) << each.name << " is made hidden";
    // The second play shows that hiding left the animation fit for use again.
    for (int play = 0; play < 2; ++play) {
      animation->play(kFrom, kTo);
      // Stops one tick short of the end, where it must still show. The three ticks further down
      // cross the end with a little to spare for rounding.
      step(ticks(each.seconds) - 1);
      EXPECT_TRUE(animation->isVisible()) << each.name << " ended early";
      // Not every animation need have a main image, so a null one is skipped.
      if (engine::Sprite* main = animation->getMainImage(); main && play == 0) {
        EXPECT_LT(main->getOpacity(), 255) << each.name << " fades out at the end";
      }
      step(3);
      EXPECT_FALSE(animation->isVisible()) << each.name << " did not hide";
      if (engine::Sprite* main = animation->getMainImage()) {
        // The fade has to be undone on hiding, or the next play would start out faint.
        EXPECT_EQ(main->getOpacity(), 255) << each.name << " must be opaque for the next play";
      }
    }
  }
}

// Uses the frame animation type, since this test follows the picture in the main image through the
// whole sequence.
struct FramesCase {
  const char* folder;
  std::function<engine::Ref<KRMFrameGestureAnimation>()> make;
  std::vector<const char*> frames;
  float seconds;
};

TEST_F(GestureAnimationTest, FlipBooksShowTheirFramesInTurnAtTheTarget) {
  const FramesCase cases[] = {
      {"Slap",
       [] { return KrmSlapAnimation::newInstance(); },
       {"8", "9", "8", "8", "9", "8", "9", "8"},
       2.0f},
      {"Punch",
       [] { return KRMPunchAnimation::newInstance(); },
       {"1", "2", "1", "2", "1", "1", "2", "1"},
       1.8f},
      {"Clap",
       [] { return KRMClapAnimation::newInstance(); },
       {"1", "1", "1", "2", "3", "1", "2", "3", "1", "2", "3", "1"},
       1.0f},
  };
  for (const FramesCase& each : cases) {
    const engine::Ref<KRMFrameGestureAnimation> animation = each.make();
    stage_.layer().addChild(animation);
    animation->play(kFrom, kTo);
    // Checked before any tick: the picture stands at the target from the start and does not travel
    // from the sender.
    expectAt(*animation->getMainImage(), kTo, each.folder);
    // All frames share the time equally: 2.0 s over 8 frames gives the slap 0.25 s each, and 1.0 s
    // over 12 gives the clap about 0.083 s.
    const float slot = each.seconds / static_cast<float>(each.frames.size());
    int stepped = 0;
    for (std::size_t i = 0; i < each.frames.size(); ++i) {
      // The first tick shows the start; then the middle of each frame's share of the time.
      const int wanted = 1 + ticks((static_cast<float>(i) + 0.5f) * slot);
      // The wanted tick is counted from the start and only the difference is stepped, so the
      // rounding of one frame does not add to the next.
      step(wanted - stepped);
      stepped = wanted;
      const std::string picture =
          std::string("gestureAnimations/") + each.folder + "/" + each.frames[i] + ".png";
      EXPECT_TRUE(animation->getMainImage()->showsPicture(picture)) << picture << " as frame " << i;
    }
  }
}

TEST_F(GestureAnimationTest, TheSandalFliesSpinningAndBurstsOnlyWhenItArrives) {
  const engine::Ref<KRMSandalAnimation> sandal = KRMSandalAnimation::newInstance();
  stage_.layer().addChild(sandal);
  for (int play = 0; play < 2; ++play) {
    sandal->play(kFrom, kTo);
    // Matters most on the second play, when the burst shown by the first must be hidden again.
    EXPECT_FALSE(sandal->getBamImage()->isVisible()) << "play " << play;
    expectAt(*sandal->getMainImage(), kFrom, "the shoe starts at the sender");
    step(1 + ticks(0.3f));
    EXPECT_FALSE(sandal->getBamImage()->isVisible());
    EXPECT_GT(sandal->getMainImage()->getPositionX(), kFrom.x);
    EXPECT_LT(sandal->getMainImage()->getPositionX(), kTo.x);
    // The flight takes 0.55 s for one turn, so after 0.3 s the angle is about 196 degrees. The
    // remainder drops any whole turns left over from an earlier play.
    EXPECT_NEAR(std::fmod(sandal->getMainImage()->getRotation(), 360.0f), 0.3f / 0.55f * 360, 1)
        << "it spins";
    // 0.3 s and 0.25 s make up the 0.55 s of flight, and the extra tick lets the arrival and the
    // burst take effect.
    step(ticks(0.25f) + 1);
    EXPECT_TRUE(sandal->getBamImage()->isVisible());
    expectAt(*sandal->getBamImage(), kTo, "the burst");
    expectAt(*sandal->getMainImage(), kTo, "the shoe arrives");
    EXPECT_NEAR(std::fmod(sandal->getMainImage()->getRotation(), 360.0f), 0, 0.01f) << "one whole turn";
    // Another 0.25 s brings the total to the 0.8 s listed for the sandal in the table.
    step(ticks(0.25f) + 2);
    EXPECT_FALSE(sandal->isVisible());
  }
}

TEST_F(GestureAnimationTest, HeartsHandsAndThumbGoWhereTheGestureIsAimed) {
  const engine::Ref<KRMFlirtAnimation> flirt = KRMFlirtAnimation::newInstance();
  const engine::Ref<KrmHighFiveAnimation> highFive = KrmHighFiveAnimation::newInstance();
  const engine::Ref<KRMGoodPlayAnimation> goodPlay = KRMGoodPlayAnimation::newInstance();
  // The list needs a single element type, hence the casts to the common base.
  for (engine::Node* node :
       {static_cast<engine::Node*>(flirt.get()), static_cast<engine::Node*>(highFive.get()),
        static_cast<engine::Node*>(goodPlay.get())})
    stage_.layer().addChild(engine::Ref<engine::Node>(node));
  // All three start on the same tick, so each step below moves them together and one clock serves
  // them all.
  flirt->play(kFrom, kTo);
  highFive->play(kFrom, kTo);
  goodPlay->play(kFrom, kTo);
  // Offsets from the target, in the order of the heart index. The loop reads one entry per heart,
  // so a higher heart count needs more entries here.
  const engine::Vec2 hearts[] = {{0, 0}, {30, -15}, {5, 30}, {-30, -5}, {-20, 15}};
  for (int i = 0; i < KRMFlirtAnimation::kHearts; ++i)
    expectAt(*flirt->getHeart(i), kTo + hearts[i], "a heart");
  expectAt(*highFive->getLeftHand(), kTo + engine::Vec2{-40, 0}, "the left hand starts");
  expectAt(*highFive->getRightHand(), kTo + engine::Vec2{40, 0}, "the right hand starts");
  expectAt(*highFive->getCaption(), kTo + engine::Vec2{0, 110}, "the high five caption");
  expectAt(*goodPlay->getCaption(), kTo + engine::Vec2{0, 100}, "the good play caption");
  step(1 + ticks(0.25f));
  expectAt(*highFive->getLeftHand(), kTo + engine::Vec2{-40, 25}, "the left hand rises");
  expectAt(*goodPlay->getMainImage(), kTo + engine::Vec2{30, 0}, "the thumb shakes right");
  // Now 0.75 s in: the hands are tilted by the same angle in opposite directions.
  step(ticks(0.5f));
  EXPECT_NEAR(highFive->getLeftHand()->getRotation(), 10, 0.01f);
  EXPECT_NEAR(highFive->getRightHand()->getRotation(), -10, 0.01f);
  // At 1.0 s each hand has moved 40 inward from its side and kept its rise of 25, so both stand on
  // the same point.
  step(ticks(0.25f));
  expectAt(*highFive->getLeftHand(), kTo + engine::Vec2{0, 25}, "the hands meet");
  expectAt(*highFive->getRightHand(), kTo + engine::Vec2{0, 25}, "the hands meet");
  expectAt(*goodPlay->getMainImage(), kTo, "the thumb is back after an even number of shakes");
  // The burst is not yet shown at the moment the hands touch.
  EXPECT_FALSE(highFive->getBamImage()->isVisible());
}

/// How many effects the sound engine started while `action` ran: each play takes the next id.
int effectsStartedBy(const std::function<void()>& action, const std::string& probe) {
  engine::SoundEngine& sound = engine::SoundEngine::getInstance();
  sound.stopAllEffects();  // the mixer has few channels
  // Plays the probe before and after the action and compares the ids. With ids 7 and 9, one effect
  // started in between: 9 - 7 - 1 = 1.
  const engine::SoundEngine::EffectId before = sound.playEffect(probe);
  action();
  const engine::SoundEngine::EffectId after = sound.playEffect(probe);
  // Without a real first id the difference would mean nothing.
  EXPECT_NE(before, engine::SoundEngine::kNoEffect);
  return static_cast<int>(after - before) - 1;
}

TEST_F(GestureAnimationTest, MutedEffectsLeaveTheGestureSilent) {
  for (const bool muted : {false, true}) {
    App::storedSettings().setBoolForKey(setting::kEffectsMuted, muted);
    for (const AnimationCase& each : kAnimations) {
      const engine::Ref<KRMGestureAnimation> animation = add(each);
      // No tick is stepped inside the action, so the sound has to start within play itself. The
      // probe goes straight to the sound engine and must sound even when muted, so it is the
      // gesture that has to respect the setting.
      EXPECT_EQ(effectsStartedBy([&] { animation->play(kFrom, kTo); }, animation->getSoundPath()),
                muted ? 0 : 1)
          << each.name << (muted ? " muted" : "");
    }
  }
  // The setting is stored outside the stage, so it is removed to keep the mute from reaching later
  // tests.
  App::storedSettings().removeKey(setting::kEffectsMuted);
}

}  // namespace
}  // namespace dovrin::test
