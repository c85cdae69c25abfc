// The music switch: two buttons in one place, of which the one that shows the music's state is visible
// ("sound off" while the music is muted); a tap on it flips the mute. It follows the sound manager after
// every navigation request, so a change made elsewhere shows here too.
#pragma once

#include "foundation/kit/KRMSprite.h"

namespace dovrin {

class KRMSoundManager;

class KRMToggleMuteView : public KRMSprite {
 public:
  static constexpr const char* kSoundOff = "SoundOff.png";
  static constexpr const char* kSoundOn = "SoundOn.png";

  static engine::Ref<KRMToggleMuteView> create() { return engine::create<KRMToggleMuteView>(); }
  ~KRMToggleMuteView() override;

  using KRMSprite::init;
  bool init() override;

  void toggleMute();
  void updateMuteStatus();

 private:
  engine::Ref<KRMButton> soundOff_;
  engine::Ref<KRMButton> soundOn_;
  KRMSoundManager* sound_ = nullptr;
};

}  // namespace dovrin
