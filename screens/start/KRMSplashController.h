// The splash screen's controller: it only builds the splash, which does the start-up work itself.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMSplashController : public KRMBaseController {
 public:
  void constructView() override;
};

}  // namespace dovrin
