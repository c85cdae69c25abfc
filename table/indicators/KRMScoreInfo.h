// The score board at the top of the table: the target and both sides' totals.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMScoreInfo : public KRMAbstractView {
 public:
  static engine::Ref<KRMScoreInfo> create() { return engine::create<KRMScoreInfo>(); }
};

}  // namespace dovrin
