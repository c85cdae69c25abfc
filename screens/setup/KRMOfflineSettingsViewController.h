// The controller of the offline settings screen, where a game against the computer player is set up.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMOfflineSettingsViewController : public KRMBaseController {
 public:
  /// Builds the screen's view and makes it the controller's.
  void constructView() override;
};

}  // namespace dovrin
