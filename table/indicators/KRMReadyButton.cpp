/*
 * Wraps one localized picture button whose tap reports to the game engine and then hides the view.
 */
#include "table/indicators/KRMReadyButton.h"

#include "foundation/text/LocalizedText.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"

namespace dovrin {

bool KRMReadyButton::init() {
  if (!KRMAbstractView::init(engine::Color4B{0, 0, 0, 0}, 0, 0)) return false;
  button_ = createButtonView(localizedImagePath(ImageId::TapWhenReady),
                             [this](engine::MenuItem*) { readyHandler(); });
  // The lines below dereference the button, so a null one makes init() fail.
  if (!button_) return false;
  button_->setPosition({0, 0});
  setContentSize(button_->getContentSize());
  addChild(button_);
  return true;
}

void KRMReadyButton::readyHandler() {
  // A further tap does nothing until show() is called again.
  if (!isVisible()) return;
  if (getFacade() && getFacade()->getGameEngine()) getFacade()->getGameEngine()->readyToPlay();
  hide();
}

}  // namespace dovrin
