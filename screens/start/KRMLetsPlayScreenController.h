// The welcome screen's controller.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMLetsPlayScreenController : public KRMBaseController {
 public:
  void constructView() override;
};

}  // namespace dovrin
