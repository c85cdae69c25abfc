/*
 * Stores the skin names and the checked flag; each setChecked call, even with the same value, runs
 * refresh.
 */
#include "foundation/kit/KRMUICheckbox.h"

namespace dovrin {

bool KRMUICheckbox::initWithSkin(std::string_view normal, std::string_view selected) {
  normalSkin_ = normal;
  selectedSkin_ = selected;
  return true;
}

void KRMUICheckbox::setChecked(bool checked) {
  checked_ = checked;
  refresh();
}

}  // namespace dovrin
