// The countdown to sudden death.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMSuddenDeathView : public KRMAbstractView {
 public:
  static engine::Ref<KRMSuddenDeathView> create() { return engine::create<KRMSuddenDeathView>(); }
};

}  // namespace dovrin
