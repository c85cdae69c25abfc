#pragma once

#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

class KRMInAppPurchasePopup : public engine::LayerColor {};

}  // namespace dovrin
