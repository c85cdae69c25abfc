// The two-segment switch and the music switch under real touches.

#include <gtest/gtest.h>

#include "foundation/kit/KRMAdvancedSegmentedControl.h"
#include "foundation/kit/KRMToggleMuteView.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "platform/engine/backend/sound/SoundEngine.h"
#include "platform/engine/sprites/Sprite.h"
#include "tests/foundation/kit/KitFixture.h"

namespace dovrin::test {
namespace {

using SwitchTest = KitTest;

// Each test builds one control, places it on the stage, steps the app once so that it is drawn,
// and then taps it by the name of a picture it shows. Results are read twice, from the state
// behind the control and from the pictures on screen. Counting the responder's calls tells a touch
// from a change made in code. The music test works on process-wide sound and settings objects, so
// it sets the volume itself before it builds the view.
struct CountingResponder : KRMAdvancedSegmentedControlResponder {
  void onSegmentChange() override { ++changes; }
  int changes = 0;
};

TEST_F(SwitchTest, BothSegmentsShowTheSameIndexAndTheResponderHearsTouchesOnly) {
  engine::Ref<KRMAdvancedSegmentedControl> control = KRMAdvancedSegmentedControl::create();
  // In each pair the first picture is the plain one and the second the selected one. Index 0
  // therefore shows Yes beside PlayOffline, and index 1 shows No beside Reconnect.
  control->addSegmentedControl(engine::Sprite::create("NoButtonNormal.png"),
                               engine::Sprite::create("YesButtonNormal.png"));
  control->addSegmentedControl(engine::Sprite::create("PlayOfflineNormal.png"),
                               engine::Sprite::create("ReconnectButtonNormal.png"));
  CountingResponder responder;
  control->setdelegate(&responder);
  control->setPosition({240, 160});
  stage().addChild(control);
  app_.step();
  // Index 0: the first segment selected, the second plain.
  EXPECT_TRUE(app_.shows("YesButtonNormal.png"));
  EXPECT_TRUE(app_.shows("PlayOfflineNormal.png"));

  // The tap lands on the second segment, yet both toggles must move to 1, and the responder must
  // hear one change, not one for each toggle.
  app_.tap("PlayOfflineNormal.png");
  EXPECT_EQ(control->getToggle1()->getSelectedIndex(), 1u);
  EXPECT_EQ(control->getToggle2()->getSelectedIndex(), 1u);
  EXPECT_EQ(responder.changes, 1);
  EXPECT_TRUE(app_.shows("NoButtonNormal.png"));
  EXPECT_TRUE(app_.shows("ReconnectButtonNormal.png"));

  // Setting the index in code moves both toggles too, but the count stays at 1.
  control->setSelectedIndex(0);
  EXPECT_EQ(control->getSelectedIndex(), 0u);
  EXPECT_EQ(control->getToggle2()->getSelectedIndex(), 0u);
  EXPECT_EQ(responder.changes, 1);
}

TEST_F(SwitchTest, TheMusicSwitchShowsTheMuteAndATapFlipsAndStoresIt) {
  KRMSoundManager::getInstance();  // made at full volume
  engine::SoundEngine::getInstance().setBackgroundMusicVolume(0);
  engine::Ref<KRMToggleMuteView> mute = KRMToggleMuteView::create();
  mute->setPosition({240, 160});
  stage().addChild(mute);
  app_.step();
  EXPECT_TRUE(app_.shows(KRMToggleMuteView::kSoundOff));
  EXPECT_FALSE(app_.shows(KRMToggleMuteView::kSoundOn));

  app_.tap(KRMToggleMuteView::kSoundOff);
  // The default is true, so a key that was never written would fail here as well.
  EXPECT_FALSE(App::storedSettings().getBoolForKey(setting::kMusicMuted, true));
  EXPECT_TRUE(app_.shows(KRMToggleMuteView::kSoundOn));
  EXPECT_FALSE(app_.shows(KRMToggleMuteView::kSoundOff));

  // Muted elsewhere: the next navigation request brings the switch up to date.
  engine::SoundEngine::getInstance().setBackgroundMusicVolume(0);
  navigate("muted");
  EXPECT_TRUE(app_.shows(KRMToggleMuteView::kSoundOff));
}

}  // namespace
}  // namespace dovrin::test
