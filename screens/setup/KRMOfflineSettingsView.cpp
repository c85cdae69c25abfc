#include "screens/setup/KRMOfflineSettingsView.h"

namespace dovrin {

void KRMOfflineSettingsView::buildView() { KRMBaseView::buildView(); }

}  // namespace dovrin
