#include "screens/account/KRMSignUpScreenView.h"

namespace dovrin {

void KRMSignUpScreenView::buildView() { KRMBaseView::buildView(); }

}  // namespace dovrin
