// The button with which a seated player says that he is ready to play.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMReadyButton : public KRMAbstractView {
 public:
  static engine::Ref<KRMReadyButton> create() { return engine::create<KRMReadyButton>(); }
};

}  // namespace dovrin
