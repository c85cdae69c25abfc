#include "screens/start/KRMLetsPlayScreenController.h"

#include "screens/start/KRMLetsPlayScreenView.h"

namespace dovrin {

void KRMLetsPlayScreenController::constructView() {
  setView(KRMBaseView::createWithController<KRMLetsPlayScreenView>(this).get());
}

}  // namespace dovrin
