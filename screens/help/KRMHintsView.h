// A first-time hint.
#pragma once

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

class KRMHintsView : public KRMBaseView {
 public:
  void buildView() override;
};

}  // namespace dovrin
