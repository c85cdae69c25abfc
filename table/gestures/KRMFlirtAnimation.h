// Plays the flirt gesture over the table.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMFlirtAnimation : public KRMAbstractView {
 public:
  static engine::Ref<KRMFlirtAnimation> create() { return engine::create<KRMFlirtAnimation>(); }
};

}  // namespace dovrin
