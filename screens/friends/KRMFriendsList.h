#pragma once

#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

class KRMFriendsList : public engine::LayerColor {};

}  // namespace dovrin
