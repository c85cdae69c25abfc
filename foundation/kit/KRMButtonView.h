// A button that only plays the button sounds: once its owner turns its touch on, it claims every touch
// that reaches its priority, wherever it lands, plays the press and release sounds and activates nothing.
// The information view uses one, half transparent, as its close area.
#pragma once

#include "foundation/kit/KRMButton.h"

namespace dovrin {

class KRMSoundManager;

class KRMButtonView : public KRMButton {
 public:
  static constexpr const char* kDownSound = "Sounds/button_down_a.mp3";
  static constexpr const char* kUpSound = "Sounds/button_up_a.mp3";

  /// Touch stays off until the owner turns it on.
  bool init() override;

  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchMoved(engine::Touch& /*touch*/) override {}
  void onTouchEnded(engine::Touch& touch) override;
  void onTouchCancelled(engine::Touch& /*touch*/) override {}

 private:
  KRMSoundManager* sound_ = nullptr;
};

}  // namespace dovrin
