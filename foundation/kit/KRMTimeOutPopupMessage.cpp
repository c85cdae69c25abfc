/*
 * Fills in the popup's texts, shows it and starts a one-shot timer under a fixed key. The timer
 * and a direct call both end in closePopup, which cancels the timer before it takes the popup off
 * its parent.
 */
#include "foundation/kit/KRMTimeOutPopupMessage.h"

namespace dovrin {
namespace {

constexpr const char* kCloseKey = "timeOutClose";
constexpr float kTextMargin = 60;

}  // namespace

engine::Ref<engine::Sprite> KRMTimeOutPopupMessage::createPopupBack() {
  // An empty sprite stands in for a missing picture, so the popup still gets a panel object.
  engine::Ref<engine::Sprite> panel = engine::Sprite::create(kLargePanel);
  return panel ? panel : engine::Sprite::create();
}

void KRMTimeOutPopupMessage::showWithmessagetimeout(std::string_view title, std::string_view message,
                                                    float seconds) {
  getTitleLabel()->setString(title);
  // The width is fixed before the text is set: a panel 400 wide leaves lines of 340, and height 0
  // lets them wrap freely.
  getMessageLabel()->setDimensions({getPanel()->getContentSize().width - kTextMargin, 0});
  setMessage(message);
  animateIn();
  show();
  unschedule(kCloseKey);
  scheduleOnce(
      kCloseKey, [this](float) { closePopup(); }, seconds);
}

void KRMTimeOutPopupMessage::closePopup() {
  unschedule(kCloseKey);
  removeFromParent(true);
}

}  // namespace dovrin
