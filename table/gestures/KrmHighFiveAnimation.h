// Plays the high five gesture over the table.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KrmHighFiveAnimation : public KRMAbstractView {
 public:
  static engine::Ref<KrmHighFiveAnimation> create() { return engine::create<KrmHighFiveAnimation>(); }
};

}  // namespace dovrin
