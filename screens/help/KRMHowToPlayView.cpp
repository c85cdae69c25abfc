#include "screens/help/KRMHowToPlayView.h"

namespace dovrin {

void KRMHowToPlayView::buildView() { KRMBaseView::buildView(); }

}  // namespace dovrin
