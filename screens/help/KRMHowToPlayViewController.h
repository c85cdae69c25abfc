// The controller of the "How to play" screen, which the menus open: it has nothing to load, and builds the
// screen's view each time the screen is shown.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMHowToPlayViewController : public KRMBaseController {
 public:
  void constructView() override;
};

}  // namespace dovrin
