/*
 * Makes the member profile and fails initialisation when there is none.
 */
#include "services/model/KRMModel.h"

namespace dovrin {

bool KRMModel::init() {
  userModel_ = KRMUserModel::create();
  return static_cast<bool>(userModel_);
}

}  // namespace dovrin
