// Background music and sound effects. Volumes run from 0 (silent) to 100 (full). Without a sound device the
// engine runs silent: it mixes for no one, so every call behaves as with a device, only unheard.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundEngine {
 public:
  using EffectId = std::uint32_t;
  static constexpr EffectId kNoEffect = 0;
  static constexpr int kMaxVolume = 100;

  /// The shared sound engine, opened on first use and never closed.
  static SoundEngine& getInstance();

  /// Opens the sound device; when there is none, logs it once and runs silent.
  SoundEngine();
  ~SoundEngine();
  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;

  /// Whether sounds are really heard (a device is open).
  bool hasDevice() const { return device_; }

  // Background music: one track at a time. Paths are resolved through FileUtils.
  void preloadBackgroundMusic(const std::string& path);
  void playBackgroundMusic(const std::string& path, bool loop = false);
  /// Stops the music; its data stay loaded for the next play.
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  /// Whether music plays now (not paused, not stopped, not finished).
  bool isBackgroundMusicPlaying() const;
  int getBackgroundMusicVolume() const { return musicVolume_; }
  void setBackgroundMusicVolume(int volume);

  // Effects: each play gets an id, which stays valid until the effect ends.
  /// Plays an effect and returns its id; kNoEffect when the file is missing or damaged.
  EffectId playEffect(const std::string& path, bool loop = false);
  /// Whether the effect is still sounding (paused counts as sounding).
  bool isEffectPlaying(EffectId id) const;
  void stopEffect(EffectId id);
  void pauseEffect(EffectId id);
  void resumeEffect(EffectId id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  int getEffectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(int volume);
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);

 private:
  struct Sample;
  struct Track;

  Sample* loadEffect(const std::string& path);
  Track* loadMusic(const std::string& path);
  EffectId silentEffect(const std::string& path);
  int channelOf(EffectId id) const;

  bool openMixer();

  bool device_ = false;  // a real device is open
  bool mixer_ = false;   // the mixer runs, on a real device or on the silent driver
  int musicVolume_ = kMaxVolume;
  int effectsVolume_ = kMaxVolume;
  EffectId nextEffect_ = 1;
  std::map<std::string, std::unique_ptr<Sample>> effects_;
  std::map<std::string, std::unique_ptr<Track>> music_;
  std::vector<EffectId> channelEffects_;  // the effect each mixing channel was last given
};

}  // namespace engine
