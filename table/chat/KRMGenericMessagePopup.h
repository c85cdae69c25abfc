// The table's yes/no message box.
#pragma once

#include "foundation/kit/KRMBasePopup.h"

namespace dovrin {

class KRMGenericMessagePopup : public KRMBasePopup {
 public:
  static engine::Ref<KRMGenericMessagePopup> create() { return engine::create<KRMGenericMessagePopup>(); }
};

}  // namespace dovrin
