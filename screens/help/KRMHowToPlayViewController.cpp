#include "screens/help/KRMHowToPlayViewController.h"

#include "screens/help/KRMHowToPlayView.h"

namespace dovrin {

void KRMHowToPlayViewController::constructView() {
  setView(KRMBaseView::createWithController<KRMHowToPlayView>(this).get());
}

}  // namespace dovrin
