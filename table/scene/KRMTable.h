// The table picture of the chosen location, as large as the picture.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMTable : public KRMAbstractView {
 public:
  static engine::Ref<KRMTable> create() { return engine::create<KRMTable>(); }
};

}  // namespace dovrin
