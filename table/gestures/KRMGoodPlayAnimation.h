// Plays the good play gesture over the table.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMGoodPlayAnimation : public KRMAbstractView {
 public:
  static engine::Ref<KRMGoodPlayAnimation> create() { return engine::create<KRMGoodPlayAnimation>(); }
};

}  // namespace dovrin
