#pragma once

#include "foundation/kit/KRMBasePopup.h"

namespace dovrin {

class KRMInvitationPopup : public KRMBasePopup {};

}  // namespace dovrin
