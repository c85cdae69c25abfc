// The information bar at the top of the menus.
#pragma once

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

class KRMTopInfoView : public KRMBaseView {
 public:
  void buildView() override;
};

}  // namespace dovrin
