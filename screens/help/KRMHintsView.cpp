#include "screens/help/KRMHintsView.h"

namespace dovrin {

void KRMHintsView::buildView() { KRMBaseView::buildView(); }

}  // namespace dovrin
