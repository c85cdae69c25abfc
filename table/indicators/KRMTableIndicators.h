// The four marks on the table that show each seat's bid and played card.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMTableIndicators : public KRMAbstractView {
 public:
  static engine::Ref<KRMTableIndicators> create() { return engine::create<KRMTableIndicators>(); }
};

}  // namespace dovrin
