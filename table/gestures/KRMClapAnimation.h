// Plays the clap gesture over the table.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMClapAnimation : public KRMAbstractView {
 public:
  static engine::Ref<KRMClapAnimation> create() { return engine::create<KRMClapAnimation>(); }
};

}  // namespace dovrin
