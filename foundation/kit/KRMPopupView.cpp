/*
 * Puts the panel, title, buttons and hidden close button together once, by type, and then turns
 * taps into navigation actions. Every way out resumes the director: a button also posts its action
 * and hides the popup, the close tap posts closeAction_ and leaves the popup showing, and
 * closePopup posts nothing but takes it off its parent. enableClose needs the close button, so it
 * may be called only after a successful create.
 */
#include "foundation/kit/KRMPopupView.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Director.h"

namespace dovrin {
namespace {

constexpr float kCloseInset = 25;
constexpr float kTextMargin = 60;
/// An Arabic title wraps inside this share of the panel's height.
constexpr float kArabicTitleHeight = 0.3f;
constexpr float kButtonDrop = 70;
constexpr engine::Size kSpinnerBox{15, 15};
constexpr const char* kMemberRequestKey = "closeMemberRequest";

struct TypeButton {
  int type;
  int which;  // 1 or 2
  ImageId image;
  float dx;
};

// Types without a row here get no button. The offsets count from the panel's centre, so with
// kButtonDrop the first row lands at (240 - 100, 160 - 70), that is (140, 90), and the second at
// (340, 90).
constexpr TypeButton kTypeButtons[] = {
    {KRMPopupView::kYesNo, 1, ImageId::YesButton, -100},
    {KRMPopupView::kYesNo, 2, ImageId::NoButton, 100},
    {KRMPopupView::kOk, 1, ImageId::OkButton, 0},
    {KRMPopupView::kClose, 1, ImageId::CloseButton, 0},
    {KRMPopupView::kReconnectOrOffline, 1, ImageId::ReconnectButton, -90},
    {KRMPopupView::kReconnectOrOffline, 2, ImageId::PlayOfflineButton, 90},
};

}  // namespace

engine::Ref<KRMPopupView> KRMPopupView::create(int type, std::string_view title, std::string_view action1,
                                               std::string_view action2) {
  engine::Ref<KRMPopupView> popup(new KRMPopupView());
  return popup->initWithType(type, title, action1, action2) ? popup : nullptr;
}

bool KRMPopupView::initWithType(int type, std::string_view title, std::string_view action1,
                                std::string_view action2) {
  type_ = type;
  if (!initWithColor(engine::Color4B(0, 0, 0, 0), 0, 0)) return false;
  action1_ = action1;
  action2_ = action2;
  panel_ = engine::Sprite::create(kPanel);
  if (!panel_) return false;
  panel_->setPosition(kPanelPosition);
  getContentLayer()->addChild(panel_);
  inner_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
  getContentLayer()->addChild(inner_);
  // Naming the same picture twice leaves out the selected one, so the button grows when pressed.
  // The callback holds the popup weakly, because the popup owns the button and a strong reference
  // would keep both alive.
  close_ = KRMButton::buttonWithNormalImage(
      kCloseButton, kCloseButton,
      [popup = engine::WeakRef<KRMPopupView>(this)](engine::MenuItem*) {
        if (engine::Ref<KRMPopupView> alive = popup.lock()) alive->backTapInside();
      },
      TouchPriority::PopupButtons);
  buildTitle(title);
  closeEnabled_ = false;
  buildElements();
  const engine::Size panel = panel_->getContentSize();
  close_->setVisible(false);
  close_->setPosition(
      {kPanelPosition.x + panel.width / 2 - kCloseInset, kPanelPosition.y + panel.height / 2 - kCloseInset});
  inner_->addChild(close_);
  setTouchPriority(TouchPriority::Popup);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void KRMPopupView::buildTitle(std::string_view title) {
  const engine::Size panel = panel_->getContentSize();
  const engine::Size box =
      byLanguage(engine::Size{panel.width - kTextMargin, 0},
                 engine::Size{panel.width - kTextMargin, panel.height * kArabicTitleHeight});
  title_ = engine::Label::create(title, kAppFont, byLanguage(32.0f, 22.0f), box,
                                 engine::TextHAlignment::Center, engine::TextVAlignment::Center);
  title_->setColor(kLabelColor);
  title_->setPosition(kTitlePosition);
  inner_->addChild(title_);
}

void KRMPopupView::buildElements() {
  if (type_ == kActivity) {
    indicator_ = KRMWorkingIndicator::createAsActivityIndicator({{0, 0}, kSpinnerBox});
    if (!indicator_) return;
    indicator_->setPosition(kPanelPosition);
    inner_->addChild(indicator_);
    return;
  }
  for (const TypeButton& each : kTypeButtons) {
    if (each.type != type_) continue;
    (each.which == 1 ? button1_ : button2_) = addTypeButton(each.image, {each.dx, -kButtonDrop}, each.which);
  }
}

engine::Ref<KRMButton> KRMPopupView::addTypeButton(ImageId image, engine::Vec2 offset, int which) {
  KRMButton* button = addButton(
      *inner_, image, kPanelPosition + offset,
      [popup = engine::WeakRef<KRMPopupView>(this), which](engine::MenuItem*) {
        if (engine::Ref<KRMPopupView> alive = popup.lock()) alive->buttonTapped(which);
      },
      TouchPriority::PopupButtons);
  return engine::Ref<KRMButton>(button);
}

void KRMPopupView::buttonTapped(int which) {
  engine::Director::getInstance().resume();
  KRMButton* button = which == 1 ? button1_.get() : button2_.get();
  // The popup is only hidden afterwards, so this keeps a second tap from posting the action again.
  button->setTouchEnabled(false);
  const std::string& action = which == 1 ? action1_ : action2_;
  // The flag, not the text, decides, so an empty request is still passed on.
  if (hasJoinMessage_) {
    navigate(action, {{"joinMessage", joinMessage_}});
  } else {
    navigate(action);
  }
  setVisible(false);
}

void KRMPopupView::enableClose(std::string_view /*text*/, std::string_view action) {
  closeEnabled_ = true;
  close_->setVisible(true);
  closeAction_ = action;
}

void KRMPopupView::backTapInside() {
  if (!closeEnabled_) return;
  engine::Director::getInstance().resume();
  navigate(closeAction_);
}

void KRMPopupView::setMemberRequest(std::string_view text) {
  joinMessage_ = text;
  hasJoinMessage_ = true;
  // An answer only hides the popup and leaves this timer running, so the removal still comes at
  // ten seconds.
  scheduleOnce(
      kMemberRequestKey, [this](float) { closePopup(); }, kMemberRequestSeconds);
}

void KRMPopupView::closePopup() {
  engine::Director::getInstance().resume();
  setVisible(false);
  // Last, since the parent may hold the final reference and nothing here may be touched after it.
  removeFromParent(true);
}

bool KRMPopupView::onTouchBegan(engine::Touch& /*touch*/) {
  // A hidden popup can still be in the scene, so it must let touches through.
  if (!isVisible()) return false;
  // The close action is posted on the press, wherever it lands, without waiting for the lift.
  if (close_->isVisible()) backTapInside();
  return true;
}

}  // namespace dovrin
