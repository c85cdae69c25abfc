// Shows the trump suit of the hand.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMSuitIndicator : public KRMAbstractView {
 public:
  static engine::Ref<KRMSuitIndicator> create() { return engine::create<KRMSuitIndicator>(); }
};

}  // namespace dovrin
