// Plays the slap gesture over the table.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KrmSlapAnimation : public KRMAbstractView {
 public:
  static engine::Ref<KrmSlapAnimation> create() { return engine::create<KrmSlapAnimation>(); }
};

}  // namespace dovrin
