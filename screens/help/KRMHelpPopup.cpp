#include "screens/help/KRMHelpPopup.h"

namespace dovrin {

bool KRMHelpPopup::initWithColor(engine::Color4B color, float width, float height, KRMDovrinUILayer*) {
  return KRMBasePopup::init(color, width, height);
}

}  // namespace dovrin
