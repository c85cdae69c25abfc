/*
 * Builds the create-game wizard, hands it the WiFi flag before initialising it, and installs it
 * only if that succeeds.
 */
#include "screens/setup/KRMCreateGameViewController.h"

#include "screens/setup/KRMCreateGameView.h"

namespace dovrin {

void KRMCreateGameViewController::constructView() {
  engine::Ref<KRMCreateGameView> view(new KRMCreateGameView());
  view->setIsLocal(local_);
  if (view->initWithController(this, engine::Color4B(255, 255, 255, 0), KRMBaseView::kWidth,
                               KRMBaseView::kHeight))
    setView(view.get());
}

}  // namespace dovrin
