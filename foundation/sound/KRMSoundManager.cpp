/*
 * Keeps three things in step: the stored mute flags, their copies in the members, and the volumes
 * of the sound engine. Muting is done purely through volume, so a muted track goes on playing
 * silently. The toggles flip the member, store it and set the volume, while the queries refresh
 * the member from the engine or the store before they answer. Effects pass through playEffect(),
 * which records the id that pausing and stopping later use.
 */
#include "foundation/sound/KRMSoundManager.h"

#include "foundation/settings/SettingKeys.h"
#include "platform/engine/platform/Settings.h"

namespace dovrin {
namespace {

engine::Settings& settings() { return engine::Settings::getInstance(); }

int volumeFor(bool muted) { return muted ? KRMSoundManager::kSilent : KRMSoundManager::kFullVolume; }

}  // namespace

KRMSoundManager* KRMSoundManager::getInstance() {
  // Initialised once, on the first call, which also runs the constructor and so applies the stored
  // mutes before any sound is played through the manager.
  static KRMSoundManager* const instance = new KRMSoundManager();
  return instance;
}

KRMSoundManager::KRMSoundManager() : soundEngine_(&engine::SoundEngine::getInstance()) { applyStoredMutes(); }

void KRMSoundManager::applyStoredMutes() {
  musicMuted_ = settings().getBoolForKey(setting::kMusicMuted, false);
  effectsMuted_ = settings().getBoolForKey(setting::kEffectsMuted, false);
  soundEngine_->setBackgroundMusicVolume(volumeFor(musicMuted_));
  soundEngine_->setEffectsVolume(volumeFor(effectsMuted_));
}

// Flips the member, which isMuted() may have refreshed from the volume. Unmuting goes to full
// volume, not back to an earlier half level.
bool KRMSoundManager::toggleMuted() {
  musicMuted_ = !musicMuted_;
  settings().setBoolForKey(setting::kMusicMuted, musicMuted_);
  settings().flush();
  soundEngine_->setBackgroundMusicVolume(volumeFor(musicMuted_));
  return musicMuted_;
}

bool KRMSoundManager::toggleEffectsMuted() {
  effectsMuted_ = !effectsMuted_;
  soundEngine_->setEffectsVolume(volumeFor(effectsMuted_));
  settings().setBoolForKey(setting::kEffectsMuted, effectsMuted_);
  settings().flush();
  return effectsMuted_;
}

bool KRMSoundManager::isMuted() {
  // Silence set through setVolume(0) counts as muted here too, although the stored flag is
  // unchanged.
  musicMuted_ = soundEngine_->getBackgroundMusicVolume() == kSilent;
  return musicMuted_;
}

bool KRMSoundManager::isEffectsMuted() {
  // A query that also writes: an unmuted channel is set to full volume, replacing a half level.
  soundEngine_->setEffectsVolume(volumeFor(settings().getBoolForKey(setting::kEffectsMuted, false)));
  effectsMuted_ = soundEngine_->getEffectsVolume() == kSilent;
  return effectsMuted_;
}

void KRMSoundManager::playMusic(const std::string& path) {
  musicPath_ = path;
  soundEngine_->playBackgroundMusic(path, /*loop=*/false);
  // Only silences; without a stored mute the volume stays as it was.
  if (settings().getBoolForKey(setting::kMusicMuted, false)) soundEngine_->setBackgroundMusicVolume(kSilent);
}

void KRMSoundManager::pauseMusic() { soundEngine_->pauseBackgroundMusic(); }

void KRMSoundManager::stopMusic() { soundEngine_->stopBackgroundMusic(); }

bool KRMSoundManager::isMusicPlaying() { return soundEngine_->isBackgroundMusicPlaying(); }

void KRMSoundManager::playEffect(const std::string& path) { lastEffect_ = soundEngine_->playEffect(path); }

void KRMSoundManager::playButtonSound(const std::string& path) { playEffect(path); }

void KRMSoundManager::pauseEffect(const std::string& /*path*/) { soundEngine_->pauseEffect(lastEffect_); }

void KRMSoundManager::stopEffect(const std::string& /*path*/) { soundEngine_->stopEffect(lastEffect_); }

/// A muted channel stays silent whatever the level.
void KRMSoundManager::setVolume(float level) {
  // Exact comparison works because 1.0 and 0.5 have exact float forms. Levels in between are not
  // scaled: 0.75 gives silence.
  const int volume = level == 1.0f ? kFullVolume : level == 0.5f ? kHalfVolume : kSilent;
  const bool musicMuted = settings().getBoolForKey(setting::kMusicMuted, false);
  const bool effectsMuted = settings().getBoolForKey(setting::kEffectsMuted, false);
  soundEngine_->setBackgroundMusicVolume(musicMuted ? kSilent : volume);
  soundEngine_->setEffectsVolume(effectsMuted ? kSilent : volume);
}

void KRMSoundManager::preLoadEffect(const std::string& path) {
  // One slot: a second preload replaces the remembered path, and the earlier effect can then be
  // unloaded only by its path.
  preloadedEffect_ = path;
  soundEngine_->preloadEffect(path);
}

void KRMSoundManager::preLoadMusic(const std::string& path) { soundEngine_->preloadBackgroundMusic(path); }

void KRMSoundManager::unLoadEffect(const std::string& path) { soundEngine_->unloadEffect(path); }

// Goes through playEffect(), so pauseEffect() and stopEffect() then act on this effect.
void KRMSoundManager::playPreLoadedEffect() { playEffect(preloadedEffect_); }

void KRMSoundManager::unLoadEffect() {
  soundEngine_->unloadEffect(preloadedEffect_);
  preloadedEffect_.clear();
}

}  // namespace dovrin
