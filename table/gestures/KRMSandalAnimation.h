// Plays the sandal gesture over the table.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMSandalAnimation : public KRMAbstractView {
 public:
  static engine::Ref<KRMSandalAnimation> create() { return engine::create<KRMSandalAnimation>(); }
};

}  // namespace dovrin
