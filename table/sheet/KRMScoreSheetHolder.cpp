/*
 * Wraps the score sheet in a popup and controls when it shows and takes touches. init() lets the
 * base build the popup, adds the sheet to the dim layer, and then reworks the base's close button.
 * A tap on that button runs closeHandler(), which posts the notification and hides both the holder
 * and the sheet.
 */
#include "table/sheet/KRMScoreSheetHolder.h"

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "table/sheet/SheetParts.h"

namespace dovrin {
namespace {

constexpr float kNameSize = 16;
constexpr float kNamesY = 230;

}  // namespace

bool KRMScoreSheetHolder::init(engine::Color4B color, float width, float height) {
  if (!KRMBasePopup::init(color, width, height)) return false;
  engine::LayerColor* panel = getDimLayer();
  for (engine::Ref<engine::Label>& name : names_) {
    name = sheet::label("", kNameSize);
    name->setPositionY(kNamesY);
    panel->addChild(name);
  }
  scoreSheet_ = KRMScoreSheet::newInstance();
  scoreSheet_->setPosition({0, 0});
  panel->addChild(scoreSheet_);
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  buildCloseButton();
  return true;
}

/// The base close button turns into the sheet's own: it deals on, from the panel's top-right corner, above
/// the tab view's buttons.
void KRMScoreSheetHolder::buildCloseButton() {
  KRMButton* close = getCloseButton();
  // The callback holds the holder weakly, so a tap that arrives after the holder is gone does
  // nothing.
  close->getMenuItem()->setCallback([holder = engine::WeakRef<KRMScoreSheetHolder>(this)](engine::MenuItem*) {
    if (engine::Ref<KRMScoreSheetHolder> alive = holder.lock()) alive->closeHandler();
  });
  const engine::Sprite* panel = getPanel();
  const engine::Size size = panel->getContentSize();
  // The panel's position is taken as its centre: at (240, 160) with a size of 400 x 300 the corner
  // is (440, 310), and the inset puts the button at (385, 285).
  const engine::Vec2 topRight{panel->getPositionX() + size.width / 2,
                              panel->getPositionY() + size.height / 2};
  close->setPosition({topRight.x - kCloseInset.x, topRight.y - kCloseInset.y});
  // A menu's own box takes no touch; with none, the button's middle is its picture's centre, where a tap on
  // the button lands.
  close->setContentSize({0, 0});
  // One below the holder's own -240, so the button is asked first; the holder claims every touch
  // while it is visible.
  close->setTouchPriority(kCloseTouchPriority);
  close->setTouchEnabled(true);
  getDimLayer()->reorderChild(close, panel->getZOrder() + 1);
}

engine::Ref<engine::Sprite> KRMScoreSheetHolder::createPopupBack() {
  engine::Ref<engine::Sprite> panel = sheet::picture(kPanel);
  panel->setVisible(false);
  return panel;
}

bool KRMScoreSheetHolder::onTouchBegan(engine::Touch& /*touch*/) { return isVisible(); }

void KRMScoreSheetHolder::show() {
  KRMBasePopup::show();
  // Showing the sheet also resets its tab selection, so each opening starts on the scores tab.
  scoreSheet_->setVisible(true);
}

void KRMScoreSheetHolder::hide() {
  setVisible(false);
  setTouchEnabled(false);
  scoreSheet_->setVisible(false);
}

void KRMScoreSheetHolder::setMessage(const std::string& title, const std::string& message) {
  scoreSheet_->setMessage(title, message);
}

void KRMScoreSheetHolder::setPlayersNames(const std::string& seat0, const std::string& seat1,
                                          const std::string& seat2, const std::string& seat3) {
  // With one name still empty, the call changes nothing and the sheet keeps the names it had.
  if (seat0.empty() || seat1.empty() || seat2.empty() || seat3.empty()) return;
  scoreSheet_->setPlayerNames(seat0, seat2, seat1, seat3);
}

void KRMScoreSheetHolder::closeHandler() {
  engine::NotificationCenter::getInstance().post(notification::kPlayAgain);
  hide();
}

}  // namespace dovrin
