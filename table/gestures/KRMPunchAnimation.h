// Plays the punch gesture over the table.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMPunchAnimation : public KRMAbstractView {
 public:
  static engine::Ref<KRMPunchAnimation> create() { return engine::create<KRMPunchAnimation>(); }
};

}  // namespace dovrin
