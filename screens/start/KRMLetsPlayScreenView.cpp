#include "screens/start/KRMLetsPlayScreenView.h"

namespace dovrin {

void KRMLetsPlayScreenView::buildView() { KRMBaseView::buildView(); }

}  // namespace dovrin
