// The player's hand: thirteen cards to lift, confirm and play.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMCardHolder : public KRMAbstractView {
 public:
  static engine::Ref<KRMCardHolder> create() { return engine::create<KRMCardHolder>(); }
};

}  // namespace dovrin
