// The tab at the left edge with the last trick and the last chat lines.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMHistoryTab : public KRMAbstractView {
 public:
  static engine::Ref<KRMHistoryTab> create() { return engine::create<KRMHistoryTab>(); }
};

}  // namespace dovrin
