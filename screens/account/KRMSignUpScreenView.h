// The sign-up screen.
#pragma once

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

class KRMSignUpScreenView : public KRMBaseView {
 public:
  void buildView() override;
};

}  // namespace dovrin
