// The welcome screen.
#pragma once

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

class KRMLetsPlayScreenView : public KRMBaseView {
 public:
  void buildView() override;
};

}  // namespace dovrin
