#include "foundation/kit/KRMButtonView.h"

#include "foundation/sound/KRMSoundManager.h"

namespace dovrin {

bool KRMButtonView::init() {
  // The menu's own initialisation is left out on purpose: it would turn touch on.
  if (!engine::Layer::init()) return false;  // NOLINT(bugprone-parent-virtual-call)
  setTouchPriority(engine::Menu::kDefaultTouchPriority);
  setSwallowsTouches(true);
  sound_ = KRMSoundManager::getInstance();
  return true;
}

bool KRMButtonView::onTouchBegan(engine::Touch& /*touch*/) {
  sound_->playEffect(kDownSound);
  return true;
}

void KRMButtonView::onTouchEnded(engine::Touch& /*touch*/) { sound_->playEffect(kUpSound); }

}  // namespace dovrin
