#pragma once

#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

class KRMFriendsListItemPopUp : public engine::LayerColor {};

}  // namespace dovrin
