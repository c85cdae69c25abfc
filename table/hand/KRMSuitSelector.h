// The panel on which the bid winner names the trump suit.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMSuitSelector : public KRMAbstractView {
 public:
  static engine::Ref<KRMSuitSelector> create() { return engine::create<KRMSuitSelector>(); }
};

}  // namespace dovrin
