/*
 * Gives the controller a transparent, full-size view bound to it, and installs that view only when
 * its initialisation succeeds.
 */
#include "screens/help/KRMHowToPlayViewController.h"

#include "screens/help/KRMHowToPlayView.h"

namespace dovrin {

void KRMHowToPlayViewController::constructView() {
  engine::Ref<KRMHowToPlayView> view(new KRMHowToPlayView());
  const engine::Color4B clear(255, 255, 255, 0);
  if (view->initWithController(this, clear, KRMBaseView::kWidth, KRMBaseView::kHeight)) setView(view.get());
}

}  // namespace dovrin
