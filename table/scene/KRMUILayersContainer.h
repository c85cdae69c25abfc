// Holds the table scene's depth layers and shifts them all with the filtered tilt of the device.
#pragma once

#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

class KRMUILayersContainer : public engine::LayerColor {
 public:
  static engine::Ref<KRMUILayersContainer> create() { return engine::create<KRMUILayersContainer>(); }
};

}  // namespace dovrin
