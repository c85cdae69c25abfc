// The sound manager over the engine's sound engine, on the silent driver: mute flags against the stored
// settings and the engine's volumes, the last effect, and the volume levels.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "platform/engine/backend/sound/SoundEngine.h"
#include "platform/engine/platform/FileUtils.h"
#include "tests/support/App.h"
#include "tests/support/TestFiles.h"

namespace dovrin::test {
namespace {

// The tests check one sound manager against two other places that hold state, the stored mute
// settings and the engine's volumes. All three outlive a single test, so the constructor clears
// both settings and puts both volumes back to full before the test body runs. A test then changes
// one side, calls the manager and looks at the other side. Sounds are real files in a temporary
// folder that serves as the resource root, so they can be played by bare name.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    ::setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    writeSound(sounds_ / "track.wav", 30);
    writeSound(sounds_ / "one.wav", 30);
    writeSound(sounds_ / "two.wav", 30);
    App::storedSettings().removeKey(setting::kMusicMuted);
    App::storedSettings().removeKey(setting::kEffectsMuted);
    engine::FileUtils::getInstance().setResourceRoot(sounds_.path());
    sound();  // made with nothing muted
    // The engine keeps its volumes from the test before, and clearing the settings alone would
    // leave a silenced channel silent.
    engine().setBackgroundMusicVolume(KRMSoundManager::kFullVolume);
    engine().setEffectsVolume(KRMSoundManager::kFullVolume);
  }
  ~SoundManagerTest() override {
    // This body runs before the members are destroyed, so playback is stopped while the sound
    // files still exist.
    engine().stopBackgroundMusic();
    engine().stopAllEffects();
  }

  static engine::SoundEngine& engine() { return engine::SoundEngine::getInstance(); }
  static KRMSoundManager& sound() { return *KRMSoundManager::getInstance(); }

  TempFolder sounds_;
};

TEST_F(SoundManagerTest, StoredMuteStartsMusicSilentUntilToggled) {
  App::storedSettings().setBoolForKey(setting::kMusicMuted, true);
  // The engine is at full volume at this point, so the silence checked below comes from playing
  // with the mute stored.
  sound().playMusic("track.wav");
  EXPECT_TRUE(sound().isMusicPlaying());
  EXPECT_EQ(engine().getBackgroundMusicVolume(), KRMSoundManager::kSilent);
  EXPECT_TRUE(sound().isMuted());

  EXPECT_FALSE(sound().toggleMuted());
  EXPECT_EQ(engine().getBackgroundMusicVolume(), KRMSoundManager::kFullVolume);
  EXPECT_FALSE(App::storedSettings().getBoolForKey(setting::kMusicMuted, true));
}

TEST_F(SoundManagerTest, IsMutedFollowsTheEnginesVolumeNotTheSetting) {
  App::storedSettings().setBoolForKey(setting::kMusicMuted, true);
  // The fixture left the engine at full volume, so the stored mute alone does not count. The
  // second half turns both round: volume 0 with the setting off reads as muted.
  EXPECT_FALSE(sound().isMuted());
  engine().setBackgroundMusicVolume(0);
  App::storedSettings().setBoolForKey(setting::kMusicMuted, false);
  EXPECT_TRUE(sound().isMuted());
}

TEST_F(SoundManagerTest, EffectsMuteIsStoredAndSetsTheEffectsVolume) {
  // The toggle returns the new state. If it returns false, the effects had been muted and are now
  // on, so a second toggle is needed; either way the test goes on with them muted.
  if (!sound().toggleEffectsMuted()) {
    EXPECT_TRUE(sound().toggleEffectsMuted());
  }
  EXPECT_EQ(engine().getEffectsVolume(), KRMSoundManager::kSilent);
  EXPECT_TRUE(App::storedSettings().getBoolForKey(setting::kEffectsMuted));
  App::storedSettings().setBoolForKey(setting::kEffectsMuted, false);
  // Unlike isMuted, this answer follows the setting. Once it has been asked, the effects volume is
  // back at full too.
  EXPECT_FALSE(sound().isEffectsMuted());
  EXPECT_EQ(engine().getEffectsVolume(), KRMSoundManager::kFullVolume);
}

TEST_F(SoundManagerTest, StopEffectStopsOnlyTheLastOneStarted) {
  // The engine numbers its effects in order: the manager's two come right after this one.
  const engine::SoundEngine::EffectId before = engine().playEffect("one.wav");
  sound().playEffect("one.wav");
  sound().playButtonSound("two.wav");
  // The name given does not choose the effect: two.wav, the last one started and numbered before +
  // 2, stops, while both plays of one.wav go on.
  sound().stopEffect("one.wav");
  EXPECT_TRUE(engine().isEffectPlaying(before));
  EXPECT_TRUE(engine().isEffectPlaying(before + 1));
  EXPECT_FALSE(engine().isEffectPlaying(before + 2));
}

TEST_F(SoundManagerTest, OnlyFullAndHalfAreVolumesOtherLevelsAreSilence) {
  // Levels are neither scaled nor clamped: 0.7 does not become 70 and 2.0 does not become 100.
  // Because 0.7 follows 0.5, its 0 has to replace a volume of 50.
  const std::pair<float, int> cases[] = {{1.0f, 100}, {0.5f, 50}, {0.7f, 0}, {0.0f, 0}, {2.0f, 0}};
  for (const auto& [level, volume] : cases) {
    sound().setVolume(level);
    EXPECT_EQ(engine().getBackgroundMusicVolume(), volume) << level;
    EXPECT_EQ(engine().getEffectsVolume(), volume) << level;
  }
}

TEST_F(SoundManagerTest, StoredMutesHoldFromTheStartAndThroughTheVolumeLevels) {
  App::storedSettings().setBoolForKey(setting::kMusicMuted, true);
  App::storedSettings().setBoolForKey(setting::kEffectsMuted, true);
  sound().applyStoredMutes();  // as at a start after a restart
  EXPECT_EQ(engine().getBackgroundMusicVolume(), KRMSoundManager::kSilent);
  EXPECT_EQ(engine().getEffectsVolume(), KRMSoundManager::kSilent);
  sound().setVolume(1.0f);  // a card sets the level before it plays
  EXPECT_EQ(engine().getEffectsVolume(), KRMSoundManager::kSilent) << "a muted channel stays silent";
  // False means the effects are now on, so the toggle started from the stored mute.
  EXPECT_FALSE(sound().toggleEffectsMuted()) << "the first toggle unmutes";
  // Each channel keeps its own mute: the same level gives the effects 50 and leaves the music at
  // 0.
  sound().setVolume(0.5f);
  EXPECT_EQ(engine().getEffectsVolume(), KRMSoundManager::kHalfVolume);
  EXPECT_EQ(engine().getBackgroundMusicVolume(), KRMSoundManager::kSilent);
}

}  // namespace
}  // namespace dovrin::test
