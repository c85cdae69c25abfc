/*
 * Plays one music track and many overlapping effects through SDL_mixer. Files are loaded on first
 * use and cached under the path the caller gave, so preloading merely fills the cache early. Each
 * effect that starts gets a fresh id, noted in `channelEffects_` under its mixing channel; the
 * calls that take an id go through `channelOf` to find the channel again. If not even the silent
 * driver opens, `mixer_` stays false and the playback calls do nothing beyond keeping volumes and
 * checking that effect files exist.
 */
#include "platform/engine/backend/sound/SoundEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// `Mix_OpenAudio` counts this in sample frames: 2048 at 44100 Hz is about 46 ms of sound per
// buffer.
constexpr int kChunkBytes = 2048;
constexpr int kMixingChannels = 32;
constexpr const char* kWhat = "sound";
constexpr const char* kSilentDriver = "dummy";

// Multiplies before dividing to keep precision: 50 becomes 50 * 128 / 100 = 64, and 100 becomes
// the mixer's full 128.
int toMixerVolume(int volume) { return volume * MIX_MAX_VOLUME / SoundEngine::kMaxVolume; }
int clampVolume(int volume) {
  return volume < 0 ? 0 : volume > SoundEngine::kMaxVolume ? SoundEngine::kMaxVolume : volume;
}

}  // namespace

struct SoundEngine::Sample {
  Mix_Chunk* chunk = nullptr;
  ~Sample() { Mix_FreeChunk(chunk); }
};

struct SoundEngine::Track {
  Mix_Music* music = nullptr;
  ~Track() { Mix_FreeMusic(music); }
};

SoundEngine& SoundEngine::getInstance() {
  // Held by a bare pointer, so the destructor does not run for it at program exit.
  static SoundEngine* instance = new SoundEngine();
  return *instance;
}

SoundEngine::SoundEngine() {
  device_ = openMixer();
  if (!device_) {
    // Mixing on SDL's silent driver still decodes the files, so a damaged sound is noticed all the same.
    log("no sound device ({}); running silent", SDL_GetError());
    // The hint must be in place before `openMixer` starts the audio subsystem, since SDL picks its
    // driver then. It is reset afterwards so that it does not bind later audio starts.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
    mixer_ = openMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  mixer_ = mixer_ || device_;
  // One entry per channel actually allocated; `playEffect` uses the size as its upper bound.
  if (mixer_) channelEffects_.assign(Mix_AllocateChannels(kMixingChannels), kNoEffect);
}

bool SoundEngine::openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) != 0) {
    // Undoes the start above, so that a second attempt can choose another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  return true;
}

SoundEngine::~SoundEngine() {
  if (!mixer_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // The caches are emptied while the mixer is still open. Left to the members' own destructors,
  // chunks and music would be freed after `Mix_CloseAudio`.
  effects_.clear();
  music_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundEngine::Track* SoundEngine::loadMusic(const std::string& path) {
  if (const auto found = music_.find(path); found != music_.end()) return found->second.get();
  const std::string full = FileUtils::getInstance().fullPathForFilename(path);
  Mix_Music* music = full.empty() ? nullptr : Mix_LoadMUS(full.c_str());
  // A failure is not cached: the next call looks for the file again and logs again.
  if (!music) {
    logMissingAsset(kWhat, path);
    return nullptr;
  }
  auto track = std::make_unique<Track>();
  track->music = music;
  return music_.emplace(path, std::move(track)).first->second.get();
}

SoundEngine::Sample* SoundEngine::loadEffect(const std::string& path) {
  if (const auto found = effects_.find(path); found != effects_.end()) return found->second.get();
  const std::string full = FileUtils::getInstance().fullPathForFilename(path);
  Mix_Chunk* chunk = full.empty() ? nullptr : Mix_LoadWAV(full.c_str());
  if (!chunk) {
    logMissingAsset(kWhat, path);
    return nullptr;
  }
  auto sample = std::make_unique<Sample>();
  sample->chunk = chunk;
  return effects_.emplace(path, std::move(sample)).first->second.get();
}

void SoundEngine::preloadBackgroundMusic(const std::string& path) {
  if (mixer_) loadMusic(path);
}

void SoundEngine::playBackgroundMusic(const std::string& path, bool loop) {
  if (!mixer_) return;
  // Loaded before the old music is halted, so a missing file leaves the current track playing.
  Track* track = loadMusic(path);
  if (!track) return;
  Mix_HaltMusic();
  Mix_VolumeMusic(toMixerVolume(musicVolume_));
  // Music counts plays, so 1 means once; `Mix_PlayChannel` counts repeats, so `playEffect` passes
  // 0 for the same. In both, -1 loops without end.
  if (Mix_PlayMusic(track->music, loop ? -1 : 1) != 0) {
    log("cannot play the music {}: {}", path, Mix_GetError());
    return;
  }
}

void SoundEngine::stopBackgroundMusic() {
  if (mixer_) Mix_HaltMusic();
}

void SoundEngine::pauseBackgroundMusic() {
  if (mixer_) Mix_PauseMusic();
}

void SoundEngine::resumeBackgroundMusic() {
  if (mixer_) Mix_ResumeMusic();
}

void SoundEngine::rewindBackgroundMusic() {
  if (mixer_ && Mix_PlayingMusic()) Mix_RewindMusic();
}

bool SoundEngine::isBackgroundMusicPlaying() const {
  // `Mix_PlayingMusic` also reports paused music as playing, hence the second test.
  return mixer_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SoundEngine::setBackgroundMusicVolume(int volume) {
  // Stored even without a mixer, so the getter returns the clamped value: 150 reads back as 100.
  musicVolume_ = clampVolume(volume);
  if (mixer_) Mix_VolumeMusic(toMixerVolume(musicVolume_));
}

SoundEngine::EffectId SoundEngine::playEffect(const std::string& path, bool loop) {
  if (!mixer_) return silentEffect(path);
  Sample* sample = loadEffect(path);
  if (!sample) return kNoEffect;
  // Channel -1 asks for the first free one; when all are busy the call returns -1 and the effect
  // is dropped with a log line.
  const int channel = Mix_PlayChannel(-1, sample->chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelEffects_.size())) {
    log("no free channel for the sound {}", path);
    return kNoEffect;
  }
  Mix_Volume(channel, toMixerVolume(effectsVolume_));
  // Overwrites the id of the effect that used this channel before, so that old id is no longer
  // found.
  channelEffects_[channel] = nextEffect_;
  return nextEffect_++;
}

// Used when no mixer runs. The id it returns matches no channel, so `isEffectPlaying` is false for
// it from the start.
SoundEngine::EffectId SoundEngine::silentEffect(const std::string& path) {
  if (!FileUtils::getInstance().isFileExist(path)) {
    logMissingAsset(kWhat, path);
    return kNoEffect;
  }
  return nextEffect_++;
}

// An entry outlives its effect until the channel is reused, so a match counts only while the
// channel plays; `Mix_Playing` includes paused channels. Without a mixer the list is empty and the
// result is -1, which is why the callers need no `mixer_` test.
int SoundEngine::channelOf(EffectId id) const {
  if (id == kNoEffect) return -1;
  for (std::size_t channel = 0; channel < channelEffects_.size(); ++channel) {
    if (channelEffects_[channel] == id)
      return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
  }
  return -1;
}

bool SoundEngine::isEffectPlaying(EffectId id) const { return channelOf(id) >= 0; }

void SoundEngine::stopEffect(EffectId id) {
  if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SoundEngine::pauseEffect(EffectId id) {
  if (const int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void SoundEngine::resumeEffect(EffectId id) {
  if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SoundEngine::pauseAllEffects() {
  if (mixer_) Mix_Pause(-1);
}

void SoundEngine::resumeAllEffects() {
  if (mixer_) Mix_Resume(-1);
}

void SoundEngine::stopAllEffects() {
  if (mixer_) Mix_HaltChannel(-1);
}

void SoundEngine::setEffectsVolume(int volume) {
  effectsVolume_ = clampVolume(volume);
  // Channel -1 sets all channels, so effects already sounding change too.
  if (mixer_) Mix_Volume(-1, toMixerVolume(effectsVolume_));
}

void SoundEngine::preloadEffect(const std::string& path) {
  if (mixer_) loadEffect(path);
}

void SoundEngine::unloadEffect(const std::string& path) {
  const auto found = effects_.find(path);
  if (found == effects_.end()) return;
  for (std::size_t channel = 0; channel < channelEffects_.size(); ++channel) {
    // `Mix_GetChunk` gives the chunk a channel last played, even if it has ended; halting such a
    // channel does no harm. Ids of the halted effects then count as ended in `channelOf`.
    if (Mix_GetChunk(static_cast<int>(channel)) == found->second->chunk)
      Mix_HaltChannel(static_cast<int>(channel));
  }
  effects_.erase(found);
}

}  // namespace engine
