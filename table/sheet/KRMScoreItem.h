// One row of the scores tab: the hand's number and the two sides' points of that hand, written in decimal
// on a strip.
#pragma once

#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMScoreItem : public engine::LayerColor {
 public:
  static constexpr engine::Size kSize{404, 24};

  static engine::Ref<KRMScoreItem> create(int number, int firstScore, int secondScore, engine::Size size) {
    return engine::create<KRMScoreItem>(number, firstScore, secondScore, size);
  }
  using engine::LayerColor::init;
  bool init(int number, int firstScore, int secondScore, engine::Size size) {
    return initWithValues(number, firstScore, secondScore, size);
  }
  bool initWithValues(int number, int firstScore, int secondScore, engine::Size size);

  /// The row's three labels: its number, the first (red) side's points and the second (blue) side's.
  engine::Label* getNumberLabel() const { return number_.get(); }
  engine::Label* getFirstScoreLabel() const { return first_.get(); }
  engine::Label* getSecondScoreLabel() const { return second_.get(); }

 private:
  engine::Ref<engine::Label> number_;
  engine::Ref<engine::Label> first_;
  engine::Ref<engine::Label> second_;
};

}  // namespace dovrin
