// The rounds tab of the score sheet, kept empty beside the others.
#pragma once

#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

class KRMRoundsTab : public engine::LayerColor {
 public:
  static engine::Ref<KRMRoundsTab> create(engine::Size size) { return engine::create<KRMRoundsTab>(size); }
  using engine::LayerColor::init;
  bool init(engine::Size size) { return initWithContentSize(size); }
  bool initWithContentSize(engine::Size size) {
    return init(engine::Color4B(0, 0, 0, 0), size.width, size.height);
  }
};

}  // namespace dovrin
