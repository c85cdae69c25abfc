// The popup that holds the score sheet.
#pragma once

#include "foundation/kit/KRMBasePopup.h"

namespace dovrin {

class KRMScoreSheetHolder : public KRMBasePopup {
 public:
  static engine::Ref<KRMScoreSheetHolder> create() { return engine::create<KRMScoreSheetHolder>(); }
};

}  // namespace dovrin
