#pragma once

#include "platform/engine/scene/LayerColor.h"

namespace dovrin {

class KRMFriendInvitationLayer : public engine::LayerColor {};

}  // namespace dovrin
