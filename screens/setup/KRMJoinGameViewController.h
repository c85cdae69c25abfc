// The controller of the instant-play screen; told before the screen is shown whether the player joined a
// WiFi host's table.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMJoinGameViewController : public KRMBaseController {
 public:
  /// Builds the wizard for an online or a WiFi table and makes it the controller's view.
  void constructView() override;

  void setIsLocal(bool local) { local_ = local; }
  bool isLocal() const { return local_; }

 private:
  bool local_ = false;
};

}  // namespace dovrin
