/*
 * Runs SoundEngine on real WAV files in a temporary folder and reads back its state through effect
 * ids, playing flags, volumes and captured log lines. The fixture writes two playable tones and
 * one damaged file and points the global resource root at them. A test then opens its own engine,
 * choosing the SDL driver by name, so the same calls can be checked with a device and without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/engine/backend/sound/SoundEngine.h"
#include "platform/engine/platform/FileUtils.h"
#include "tests/platform/engine/services/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using dovrin::test::TempFolder;
using testing::LogCapture;

/// A mono 16-bit PCM WAV file of a sine tone.
std::string waveFile(int milliseconds) {
  constexpr int kRate = 22050;
  // Whole samples: 200 ms gives 22050 * 200 / 1000 = 4410 samples, hence 8820 bytes of sound data.
  const int samples = kRate * milliseconds / 1000;
  std::string data;
  // Appends the low `bytes` bytes of a value, lowest first, as WAV needs on any host: put(22050,
  // 4) writes 22 56 00 00 in hexadecimal.
  const auto put = [&data](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) data += static_cast<char>(value >> (8 * i) & 0xff);
  };
  data += "RIFF";
  // The RIFF size leaves out its own 8 bytes: 36 bytes of headers follow, then the samples, so
  // 4410 samples give 8856.
  put(36 + samples * 2, 4);
  data += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  data += "data";
  put(samples * 2, 4);
  for (int i = 0; i < samples; ++i) put(static_cast<std::uint16_t>(8000 * std::sin(i * 0.06)), 2);
  return data;
}

/// A sound engine on SDL's dummy device (or on a driver that does not exist), with a few sound files.
class SoundEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("Sounds/tap.wav", waveFile(200));
    folder.write("Sounds/musictrack.wav", waveFile(500));
    // The right first four letters but no valid chunk after them, so the file is found and opened
    // and fails only when it is decoded.
    folder.write("Sounds/noise.wav", "RIFF and then nothing that makes sense");
    FileUtils::getInstance().setResourceRoot(folder.path());
  }
  // FileUtils is a singleton, so a root left in place would reach the next test and point into a
  // folder that is about to be removed.
  void TearDown() override { FileUtils::getInstance().setResourceRoot(""); }

  // SDL takes the driver name from the environment when its audio starts, so the variable is set
  // before the engine is constructed. The last argument replaces a name set by an earlier call.
  static std::unique_ptr<SoundEngine> open(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    return std::make_unique<SoundEngine>();
  }

  TempFolder folder;
};

TEST_F(SoundEngineTest, EffectsAreStoppedByTheirOwnIdOnly) {
  auto sound = open("dummy");
  ASSERT_TRUE(sound->hasDevice());
  // Looped, because a 200 ms tone could otherwise end by itself and make the checks depend on
  // timing.
  const SoundEngine::EffectId first = sound->playEffect("Sounds/tap.wav", /*loop=*/true);
  const SoundEngine::EffectId second = sound->playEffect("Sounds/tap.wav", /*loop=*/true);
  ASSERT_NE(first, SoundEngine::kNoEffect);
  ASSERT_NE(second, first);
  sound->stopEffect(second);
  EXPECT_TRUE(sound->isEffectPlaying(first));
  EXPECT_FALSE(sound->isEffectPlaying(second));
  // A new effect may take the freed channel; the old id must not reach it.
  const SoundEngine::EffectId third = sound->playEffect("Sounds/tap.wav", /*loop=*/true);
  sound->stopEffect(second);
  EXPECT_TRUE(sound->isEffectPlaying(third));

  sound->pauseAllEffects();
  EXPECT_TRUE(sound->isEffectPlaying(first));  // paused, not ended
  sound->resumeAllEffects();
  // Unloading a file ends the effects that still play it, here both looping ones.
  sound->unloadEffect("Sounds/tap.wav");
  EXPECT_FALSE(sound->isEffectPlaying(first));
  EXPECT_FALSE(sound->isEffectPlaying(third));
  EXPECT_NE(sound->playEffect("Sounds/tap.wav"), SoundEngine::kNoEffect);  // loads again
}

TEST_F(SoundEngineTest, MusicPlaysPausesResumesAndStopsKeepingItsData) {
  auto sound = open("dummy");
  sound->preloadBackgroundMusic("Sounds/musictrack.wav");
  sound->playBackgroundMusic("Sounds/musictrack.wav", /*loop=*/true);
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
  sound->pauseBackgroundMusic();
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());
  sound->resumeBackgroundMusic();
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
  sound->stopBackgroundMusic();
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());
  LogCapture capture;
  folder.write("Sounds/musictrack.wav", "");  // the loaded data are used, not the file
  sound->playBackgroundMusic("Sounds/musictrack.wav", /*loop=*/true);
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
  EXPECT_TRUE(capture.missing().empty());
}

TEST_F(SoundEngineTest, VolumesStayBetweenZeroAndHundred) {
  auto sound = open("dummy");
  EXPECT_EQ(sound->getBackgroundMusicVolume(), 100);
  EXPECT_EQ(sound->getEffectsVolume(), 100);
  // Pairs of the volume asked for and the volume kept: -5 is raised to 0 and 150 is cut to 100.
  const std::pair<int, int> cases[] = {{0, 0}, {50, 50}, {100, 100}, {-5, 0}, {150, 100}};
  for (const auto& [asked, kept] : cases) {
    sound->setBackgroundMusicVolume(asked);
    sound->setEffectsVolume(asked);
    EXPECT_EQ(sound->getBackgroundMusicVolume(), kept) << asked;
    EXPECT_EQ(sound->getEffectsVolume(), kept) << asked;
  }
}

TEST_F(SoundEngineTest, MissingOrDamagedSoundsAreNamed) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    auto sound = open(driver);
    for (const char* name : {"Sounds/absent.wav", "Sounds/noise.wav"}) {
      LogCapture capture;
      EXPECT_EQ(sound->playEffect(name), SoundEngine::kNoEffect) << driver << " " << name;
      // Without a device only the effect is asked for, so there the name in the log has to come
      // from playEffect alone.
      if (sound->hasDevice()) sound->playBackgroundMusic(name);
      EXPECT_FALSE(sound->isBackgroundMusicPlaying());
      EXPECT_FALSE(capture.missing().empty()) << driver << " " << name;
      for (const std::string& missing : capture.missing()) EXPECT_EQ(missing, name);
    }
  }
}

TEST_F(SoundEngineTest, WithoutADeviceItRunsSilentButAlike) {
  // The capture starts before the engine is opened, so the single line counted below includes what
  // the constructor logs.
  LogCapture capture;
  auto sound = open("no-such-driver");
  EXPECT_FALSE(sound->hasDevice());
  EXPECT_EQ(capture.lines().size(), 1u);
  const SoundEngine::EffectId id = sound->playEffect("Sounds/tap.wav", /*loop=*/true);
  EXPECT_TRUE(sound->isEffectPlaying(id));
  sound->stopEffect(id);
  EXPECT_FALSE(sound->isEffectPlaying(id));
  sound->playBackgroundMusic("Sounds/musictrack.wav", /*loop=*/true);
  EXPECT_TRUE(sound->isBackgroundMusicPlaying());
  sound->pauseBackgroundMusic();
  EXPECT_FALSE(sound->isBackgroundMusicPlaying());
  EXPECT_TRUE(capture.missing().empty());
}

}  // namespace
}  // namespace engine
