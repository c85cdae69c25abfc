// A seat's name plate, option button, ready mark, trump mark and turn timer.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMPlayerOptions : public KRMAbstractView {
 public:
  static engine::Ref<KRMPlayerOptions> create() { return engine::create<KRMPlayerOptions>(); }
};

}  // namespace dovrin
