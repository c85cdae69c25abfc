// The figure at one seat: the seated player's character, speech bubble and table item.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMCharacter : public KRMAbstractView {
 public:
  static engine::Ref<KRMCharacter> create() { return engine::create<KRMCharacter>(); }
};

}  // namespace dovrin
