// The splash screen.
#pragma once

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

class KRMSplash : public KRMBaseView {
 public:
  void buildView() override;
};

}  // namespace dovrin
