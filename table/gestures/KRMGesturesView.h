// The panel from which a player picks a gesture to send.
#pragma once

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

class KRMGesturesView : public KRMBaseView {
 public:
  static engine::Ref<KRMGesturesView> create() { return engine::create<KRMGesturesView>(); }
};

}  // namespace dovrin
