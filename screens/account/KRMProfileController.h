// KRMProfileController.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMProfileController : public KRMBaseController {};

}  // namespace dovrin
