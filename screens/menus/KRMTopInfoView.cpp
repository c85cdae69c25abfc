#include "screens/menus/KRMTopInfoView.h"

namespace dovrin {

void KRMTopInfoView::buildView() { KRMBaseView::buildView(); }

}  // namespace dovrin
