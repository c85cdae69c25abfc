// The table's chat popup: the last lines and a field to type in.
#pragma once

#include "foundation/kit/KRMBasePopup.h"

namespace dovrin {

class KRMChatHistory : public KRMBasePopup {
 public:
  static engine::Ref<KRMChatHistory> create() { return engine::create<KRMChatHistory>(); }
};

}  // namespace dovrin
