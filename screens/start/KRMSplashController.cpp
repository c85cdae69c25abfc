/*
 * Builds the splash view on a transparent background and installs it only when its initialisation
 * succeeds.
 */
#include "screens/start/KRMSplashController.h"

#include "screens/start/KRMSplash.h"

namespace dovrin {

void KRMSplashController::constructView() {
  engine::Ref<KRMSplash> view(new KRMSplash());
  if (view->initWithController(this, engine::Color4B(255, 255, 255, 0), 0, 0)) setView(view.get());
}

}  // namespace dovrin
