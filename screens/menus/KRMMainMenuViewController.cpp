#include "screens/menus/KRMMainMenuViewController.h"

#include "screens/menus/KRMMainMenuView.h"

namespace dovrin {

void KRMMainMenuViewController::constructView() { setView(KRMMainMenuView::create(this, local_).get()); }

KRMMainMenuView* KRMMainMenuViewController::getMenuView() const {
  return dynamic_cast<KRMMainMenuView*>(getView());
}

}  // namespace dovrin
