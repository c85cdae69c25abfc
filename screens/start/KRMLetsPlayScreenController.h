// The welcome screen's controller: it only builds the welcome screen.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMLetsPlayScreenController : public KRMBaseController {
 public:
  void constructView() override;
};

}  // namespace dovrin
