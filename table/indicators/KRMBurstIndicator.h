// Reveals the cards of a seat that claims the remaining tricks.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMBurstIndicator : public KRMAbstractView {
 public:
  static engine::Ref<KRMBurstIndicator> create() { return engine::create<KRMBurstIndicator>(); }
};

}  // namespace dovrin
