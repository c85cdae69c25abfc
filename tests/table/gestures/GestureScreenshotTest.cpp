// Pictures of the gesture panel, open with its buy button out, and of each gesture animation in the middle
// of its play, in both languages, saved for a person to look at; the test checks that each was drawn.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/settings/SettingKeys.h"
#include "platform/engine/scene/LayerColor.h"
#include "table/gestures/KRMClapAnimation.h"
#include "table/gestures/KRMFlirtAnimation.h"
#include "table/gestures/KRMGesturesView.h"
#include "table/gestures/KRMGoodPlayAnimation.h"
#include "table/gestures/KRMPunchAnimation.h"
#include "table/gestures/KRMSandalAnimation.h"
#include "table/gestures/KrmHighFiveAnimation.h"
#include "table/gestures/KrmSlapAnimation.h"
#include "tests/table/gestures/GestureStage.h"

namespace dovrin::test {
namespace {

/// A table-green backdrop, as the pictures are seen at a table.
const engine::Color4B kBackdrop{30, 90, 60, 255};

class GestureScreenshotTest : public ::testing::TestWithParam<const char*> {
 protected:
  GestureScreenshotTest() : stage_({}, GetParam()) {
    stage_.layer().addChild(engine::LayerColor::create(kBackdrop));
  }
  void shoot(const std::string& name) { stage_.screenshot("gesture_" + name + "_" + GetParam()); }

  GestureStage stage_;
};

TEST_P(GestureScreenshotTest, ThePanelOpenWithItsBuyButton) {
  App::storedSettings().setStringForKey(setting::ItemCount(171), "12");
  App::storedSettings().setStringForKey(setting::ItemCount(174), "0");
  App::storedSettings().setStringForKey(setting::Price(174), "150");
  const engine::Ref<KRMGesturesView> panel = KRMGesturesView::create();
  stage_.layer().addChild(panel);
  stage_.app().step();
  stage_.app().tapAt({35, 28});
  stage_.app().advance(0.3f);
  stage_.app().tap(*panel->getTile(3));
  stage_.app().advance(0.3f);
  ASSERT_TRUE(panel->getBuyButton()->isVisible());
  shoot("panel");
}

struct Shot {
  const char* name;
  std::function<engine::Ref<KRMGestureAnimation>()> make;
  float seconds;
  /// Where the table aims it: the middle of the table, or from seat 0 at seat 2.
  bool atCentre = false;
};

constexpr engine::Vec2 kSeat0{150, 135};
constexpr engine::Vec2 kSeat2{320, 205};
constexpr engine::Vec2 kCentre{240, 160};

TEST_P(GestureScreenshotTest, EachAnimationInMidPlay) {
  const Shot shots[] = {
      {"slap", [] { return KrmSlapAnimation::newInstance(); }, 0.3f},
      {"punch", [] { return KRMPunchAnimation::newInstance(); }, 0.3f},
      {"clap", [] { return KRMClapAnimation::newInstance(); }, 0.45f},
      {"sandal_flying", [] { return KRMSandalAnimation::newInstance(); }, 0.3f},
      {"sandal_hit", [] { return KRMSandalAnimation::newInstance(); }, 0.6f},
      {"flirt", [] { return KRMFlirtAnimation::newInstance(); }, 0.6f},
      {"high_five", [] { return KrmHighFiveAnimation::newInstance(); }, 1.2f, true},
      {"good_play", [] { return KRMGoodPlayAnimation::newInstance(); }, 0.6f, true},
  };
  for (const Shot& shot : shots) {
    const engine::Ref<KRMGestureAnimation> animation = shot.make();
    stage_.layer().addChild(animation);
    animation->play(kSeat0, shot.atCentre ? kCentre : kSeat2);
    stage_.app().advance(shot.seconds);
    ASSERT_TRUE(animation->isVisible()) << shot.name;
    shoot(shot.name);
    animation->removeFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GestureScreenshotTest, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
