#pragma once

#include "foundation/kit/KRMBaseController.h"

namespace dovrin {

class KRMStoreViewController : public KRMBaseController {};

}  // namespace dovrin
