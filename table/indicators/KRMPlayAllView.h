// The claim button: the player's remaining cards fanned out over a button that plays them all.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMPlayAllView : public KRMAbstractView {
 public:
  static engine::Ref<KRMPlayAllView> create() { return engine::create<KRMPlayAllView>(); }
};

}  // namespace dovrin
