#include "screens/start/KRMSplash.h"

namespace dovrin {

void KRMSplash::buildView() { KRMBaseView::buildView(); }

}  // namespace dovrin
