// The how-to-play screen's controller.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMHowToPlayViewController : public KRMBaseController {
 public:
  void constructView() override;
};

}  // namespace dovrin
