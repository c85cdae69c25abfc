// The offline settings screen.
#pragma once

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

class KRMOfflineSettingsView : public KRMBaseView {
 public:
  void buildView() override;
};

}  // namespace dovrin
