// The short flourish that sweeps a won trick towards the seat that took it; it removes itself when done.
#pragma once

#include <vector>

#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"

namespace dovrin {

class KRMRoundWinner : public engine::LayerColor {
 public:
  static constexpr float kFrameSeconds = 0.05f;
  static constexpr float kHoldSeconds = 0.25f;

  static engine::Ref<KRMRoundWinner> create() { return engine::create<KRMRoundWinner>(); }
  using engine::LayerColor::init;
  /// Transparent, with the flourish's frames loaded.
  bool init() override;

  /// Plays the flourish of the winning seat; a seat outside 0..3 shows nothing but still runs its course.
  void setSeatNumberAndAnimate(int seat);
  /// The end of the flourish: off the table.
  void animationEnd();

  engine::Sprite* getSprite() const { return sprite_.get(); }
  const std::vector<engine::Ref<engine::SpriteFrame>>& getFrames() const { return frames_; }

 private:
  std::vector<engine::Ref<engine::SpriteFrame>> frames_;
  engine::Ref<engine::Sprite> sprite_;
};

}  // namespace dovrin
