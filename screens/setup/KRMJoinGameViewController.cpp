/*
 * Builds the instant-play wizard, setting the WiFi flag first because its layout depends on it,
 * and installs it only if initialisation succeeds.
 */
#include "screens/setup/KRMJoinGameViewController.h"

#include "screens/setup/KRMJoinGameView.h"

namespace dovrin {

void KRMJoinGameViewController::constructView() {
  engine::Ref<KRMJoinGameView> view(new KRMJoinGameView());
  view->setIsLocal(local_);
  if (view->initWithController(this, engine::Color4B(255, 255, 255, 0), KRMBaseView::kWidth,
                               KRMBaseView::kHeight))
    setView(view.get());
}

}  // namespace dovrin
