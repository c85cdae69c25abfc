// KRMGamesPollerController.
#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMGamesPollerController : public KRMBaseController {};

}  // namespace dovrin
