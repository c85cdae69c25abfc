// The bidding bar: the bid slots, the pass slot, the contract and the trick counts.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMScoreBar : public KRMAbstractView {
 public:
  static engine::Ref<KRMScoreBar> create() { return engine::create<KRMScoreBar>(); }
};

}  // namespace dovrin
