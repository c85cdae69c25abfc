/*
 * Stacks two buttons and shows one of them according to the sound manager's mute state. Taps and
 * navigation notices both end in updateMuteStatus, which asks the manager anew, so no copy of the
 * state is kept here that could go stale.
 */
#include "foundation/kit/KRMToggleMuteView.h"

#include "foundation/navigation/Actions.h"
#include "foundation/sound/KRMSoundManager.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"

namespace dovrin {

KRMToggleMuteView::~KRMToggleMuteView() {
  // The observer's callback holds a bare pointer to this view, so it must be gone before the view
  // is.
  engine::NotificationCenter::getInstance().removeObserver(this, kNavigation);
}

bool KRMToggleMuteView::init() {
  if (!KRMSprite::init(engine::Color4B(255, 255, 0, 0), 480, 320)) return false;
  sound_ = KRMSoundManager::getInstance();
  // The view owns the buttons and they own this callback; a strong reference here would close a
  // ring and keep all of them alive.
  const auto onTap = [view = engine::WeakRef<KRMToggleMuteView>(this)](engine::MenuItem*) {
    if (engine::Ref<KRMToggleMuteView> alive = view.lock()) alive->toggleMute();
  };
  soundOff_ = createButtonView(kSoundOff, onTap);
  soundOn_ = createButtonView(kSoundOn, onTap);
  if (!soundOff_ || !soundOn_) return false;
  updateMuteStatus();
  // The full-screen size given at the start is replaced by that of the "sound off" picture.
  setContentSize(soundOff_->getContentSize());
  for (const engine::Ref<KRMButton>& button : {soundOff_, soundOn_}) {
    button->setPosition({0, 0});
    addChild(button);
  }
  engine::NotificationCenter::getInstance().addObserver(this, std::string(kNavigation),
                                                        [this](engine::Object* payload) {
                                                          if (dynamic_cast<engine::Dictionary*>(payload))
                                                            updateMuteStatus();
                                                        });
  return true;
}

void KRMToggleMuteView::toggleMute() {
  sound_->toggleMuted();
  updateMuteStatus();
}

void KRMToggleMuteView::updateMuteStatus() {
  const bool muted = sound_->isMuted();
  // The two flags are opposites, so exactly one button is shown at a time.
  soundOff_->setVisible(muted);
  soundOn_->setVisible(!muted);
}

}  // namespace dovrin
