#include "screens/account/KRMSignUpScreenController.h"

#include "screens/account/KRMSignUpScreenView.h"

namespace dovrin {

void KRMSignUpScreenController::constructView() {
  setView(KRMBaseView::createWithController<KRMSignUpScreenView>(this).get());
}

}  // namespace dovrin
