#include "screens/start/KRMSplashController.h"

#include "screens/start/KRMSplash.h"

namespace dovrin {

void KRMSplashController::constructView() {
  setView(KRMBaseView::createWithController<KRMSplash>(this).get());
}

}  // namespace dovrin
