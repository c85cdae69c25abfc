// The controller of the create-game screen; told before the screen is shown whether the table is a WiFi one.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMCreateGameViewController : public KRMBaseController {
 public:
  /// Builds the wizard for an online or a WiFi table and makes it the controller's view.
  void constructView() override;

  void setIsLocal(bool local) { local_ = local; }
  bool isLocal() const { return local_; }

 private:
  bool local_ = false;
};

}  // namespace dovrin
