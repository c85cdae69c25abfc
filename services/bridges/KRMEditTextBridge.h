// The bridge that hears the Java keyboard come and go. Any engine object may register; only a chat popup
// (a `KeyboardListener`) is told when the keyboard hides.
#pragma once

#include "platform/engine/base/Ref.h"

namespace dovrin {

class KRMEditTextBridge {
 public:
  static void setDelegate(engine::Object* delegate);

  KRMEditTextBridge() = delete;
};

}  // namespace dovrin
