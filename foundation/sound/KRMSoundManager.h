// The single owner of music and sound effects. It wraps the engine's sound engine, keeps the music and
// effects mute flags in step with the stored settings "musicMuted" and "effectsMuted", and remembers the
// last effect started and one preloaded effect. Music never loops by itself. One shared instance, made on
// first use and never destroyed, used on the frame thread only.
#pragma once

#include <string>

#include "platform/engine/backend/sound/SoundEngine.h"

namespace dovrin {

class KRMSoundManager {
 public:
  static constexpr int kFullVolume = engine::SoundEngine::kMaxVolume;
  static constexpr int kHalfVolume = kFullVolume / 2;
  static constexpr int kSilent = 0;

  static KRMSoundManager* getInstance();

  /// Flips the music's mute flag, stores it and returns it.
  bool toggleMuted();
  /// Flips the effects' mute flag, stores it and returns it.
  bool toggleEffectsMuted();
  /// Whether the music is silent, as the sound engine's volume says.
  bool isMuted();
  /// Whether the effects are muted, as stored; the effects volume follows the stored flag.
  bool isEffectsMuted();

  /// Plays the track once; a stored mute starts it silent.
  void playMusic(const std::string& path);
  void pauseMusic();
  /// Stops the music and keeps its data loaded.
  void stopMusic();
  bool isMusicPlaying();

  void playEffect(const std::string& path);
  void playButtonSound(const std::string& path);
  /// Pause or stop the last effect started, whatever the path.
  void pauseEffect(const std::string& path);
  void stopEffect(const std::string& path);

  /// 1 is full volume, 0.5 half, anything else silence; for music and effects alike.
  void setVolume(float level);
  /// Takes the mutes from the stored settings: they hold from the start, and only the toggles change them.
  void applyStoredMutes();

  void preLoadEffect(const std::string& path);
  void preLoadMusic(const std::string& path);
  void unLoadEffect(const std::string& path);
  void playPreLoadedEffect();
  /// Unloads the preloaded effect and forgets it.
  void unLoadEffect();

 private:
  KRMSoundManager();

  bool musicMuted_ = false;
  bool effectsMuted_ = false;
  engine::SoundEngine* soundEngine_;
  engine::SoundEngine::EffectId lastEffect_ = engine::SoundEngine::kNoEffect;
  std::string preloadedEffect_;
  std::string musicPath_;
};

}  // namespace dovrin
