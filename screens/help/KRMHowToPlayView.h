// The how-to-play screen.
#pragma once

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

class KRMHowToPlayView : public KRMBaseView {
 public:
  void buildView() override;
};

}  // namespace dovrin
