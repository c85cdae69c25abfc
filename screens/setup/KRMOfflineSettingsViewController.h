// The offline settings screen's controller.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMOfflineSettingsViewController : public KRMBaseController {
 public:
  void constructView() override;
};

}  // namespace dovrin
