// The splash screen's controller.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMSplashController : public KRMBaseController {
 public:
  void constructView() override;
};

}  // namespace dovrin
