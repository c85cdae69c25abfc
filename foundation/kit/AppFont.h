// The face and colour of the app's texts, nearly everywhere.
#pragma once

#include "platform/engine/base/Color.h"

namespace dovrin {

inline constexpr const char* kAppFont = "fonts/SecretOrigins Condensed BB.ttf";
inline constexpr engine::Color3B kLabelColor{255, 255, 255};

}  // namespace dovrin
