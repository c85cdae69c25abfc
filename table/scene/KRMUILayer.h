// One depth layer of the table scene, which the tilt of the device can shift.
#pragma once

#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

class KRMUILayer : public engine::LayerColor {
 public:
  static engine::Ref<KRMUILayer> create() { return engine::create<KRMUILayer>(); }
};

}  // namespace dovrin
