// A sheesha of one kind with its glowing coals and rising smoke, as it stands beside a seated figure and in
// the booster picker. Kind 0 is the plain pipe of the picker's "none" page, -1 shows nothing.
#pragma once

#include <array>

#include "foundation/kit/KRMAbstractView.h"
#include "platform/engine/widgets/ParticleSystem.h"

namespace dovrin {

class KRMSheeshaObject : public KRMAbstractView {
 public:
  static constexpr int kNone = -1;
  /// The worn boosters, by item id.
  static constexpr int kBoosters[] = {168, 169, 170, 182, 183};
  /// The booster with two bowls.
  static constexpr int kDoubleBowl = 182;
  static constexpr int kCoalFrames = 6;
  static constexpr float kCoalFrameSeconds = 1.5f;

  static engine::Ref<KRMSheeshaObject> newInstance() { return engine::create<KRMSheeshaObject>(); }
  using KRMAbstractView::init;
  bool init() override;

  void setSheeshaType(int kind);
  int getSheeshaType() const { return kind_; }
  static bool isBooster(int itemId);

  engine::Sprite* getPicture() const { return picture_.get(); }
  engine::ParticleSmoke* getSmoke(int bowl) const { return smokes_.at(bowl).get(); }
  engine::Sprite* getCoal(int bowl) const { return coals_.at(bowl).get(); }

 private:
  void arrange();
  void hideBowl(int bowl);
  void showBowl(int bowl, engine::Vec2 point, float coalScale);

  engine::Ref<engine::Sprite> picture_;
  int kind_ = kNone;
  std::array<engine::Ref<engine::ParticleSmoke>, 2> smokes_;
  std::array<engine::Ref<engine::Sprite>, 2> coals_;
};

}  // namespace dovrin
