/*
 * Builds the welcome view on a transparent background and makes it the controller's view only if
 * its initialisation succeeds.
 */
#include "screens/start/KRMLetsPlayScreenController.h"

#include "screens/start/KRMLetsPlayScreenView.h"

namespace dovrin {

void KRMLetsPlayScreenController::constructView() {
  engine::Ref<KRMLetsPlayScreenView> view(new KRMLetsPlayScreenView());
  if (view->initWithController(this, engine::Color4B(255, 255, 255, 0), 0, 0)) setView(view.get());
}

}  // namespace dovrin
