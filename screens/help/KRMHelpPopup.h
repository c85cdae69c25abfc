// The help popup.
#pragma once

#include "foundation/kit/KRMBasePopup.h"

namespace dovrin {

class KRMDovrinUILayer;

class KRMHelpPopup : public KRMBasePopup {
 public:
  bool initWithColor(engine::Color4B color, float width, float height, KRMDovrinUILayer* delegate);
};

}  // namespace dovrin
