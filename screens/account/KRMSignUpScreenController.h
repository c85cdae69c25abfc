// The sign-up screen's controller.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMSignUpScreenController : public KRMBaseController {
 public:
  void constructView() override;
};

}  // namespace dovrin
