/*
 * Creates the offline settings view bound to this controller and installs it as the controller's
 * view.
 */
#include "screens/setup/KRMOfflineSettingsViewController.h"

#include "screens/setup/KRMOfflineSettingsView.h"

namespace dovrin {

void KRMOfflineSettingsViewController::constructView() {
  setView(KRMBaseView::createWithController<KRMOfflineSettingsView>(this).get());
}

}  // namespace dovrin
