/*
 * Builds a popup as a tree and handles its closing. The backdrop and the dim layer hang on the
 * popup; panel, title, message and close button hang on the dim layer. A touch on the popup and
 * taps on its buttons all end in buttonHandler, which hides the popup or calls the quit function
 * shared by all popups. The message setters restyle one label, so what one leaves unset stays from
 * the call before.
 */
#include "foundation/kit/KRMBasePopup.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "platform/engine/scene/Director.h"

namespace dovrin {
namespace {

constexpr engine::Size kWindow{480, 320};
constexpr float kMessageSize = 18;
/// The title stands this far below the panel's top edge, clear of the close button's height.
constexpr float kTitleDrop = 35;
constexpr float kMessageY = 160;
// Taken off the panel's whole width, not off each side: a panel 300 wide wraps its message at 240.
constexpr float kTextMargin = 60;
constexpr engine::Size kMessageBox{300, 100};
// Where each way of setting the message puts it.
constexpr engine::Vec2 kMessagePosition{240, 175};
constexpr engine::Vec2 kArabicMessagePosition{240, 180};
/// An Arabic message wraps inside this share of the panel's height.
constexpr float kArabicMessageHeight = 0.45f;
constexpr engine::Vec2 kSizedMessagePosition{240, 200};
constexpr engine::Vec2 kLeftAlignedMessagePosition{220, 190};
constexpr engine::Size kNarrowMessageBox{100, 700};

// One function serves every popup. As a local static it is built on first use, so it can be
// installed at any point of start-up.
KRMBasePopup::TableQuit& tableQuit() {
  static KRMBasePopup::TableQuit quit;
  return quit;
}

}  // namespace

void KRMBasePopup::setTableQuit(TableQuit quit) { tableQuit() = std::move(quit); }

// init must succeed before the setters are used, as they reach the panel and label without a null
// check.
bool KRMBasePopup::init(engine::Color4B color, float width, float height) {
  if (!KRMAbstractView::init(color, width, height)) return false;
  setTouchPriority(TouchPriority::Popup);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  buildBackdrop();
  dim_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), kWindow.width, kWindow.height);
  addChild(dim_);
  // Needs dim_, which becomes the parent of everything buildPanel makes.
  buildPanel();
  quitOnClose_ = false;
  return true;
}

KRMButton::Callback KRMBasePopup::tapHandler() {
  // The buttons live inside the popup, so their callback holds it weakly; a strong reference would
  // form a cycle.
  return [popup = engine::WeakRef<KRMBasePopup>(this)](engine::MenuItem*) {
    if (engine::Ref<KRMBasePopup> alive = popup.lock()) alive->buttonHandler();
  };
}

/// A full-window button without a picture: it takes no touch, so buttons between it and the popup work.
void KRMBasePopup::buildBackdrop() {
  backdrop_ = KRMButton::buttonWithNormalImage("", "", tapHandler(), TouchPriority::PopupClose);
  backdrop_->setContentSize(kWindow);
  backdrop_->setOpacity(kBackdropOpacity);
  backdrop_->setColor({0, 0, 0});
  addChild(backdrop_);
}

void KRMBasePopup::buildPanel() {
  panel_ = createPopupBack();
  panel_->setPosition(kPanelPosition);
  dim_->addChild(panel_);
  // Title and close button are placed from this size. A panel of 300 by 200 puts the title at y
  // 160 + 100 - 35 = 225 and the close button at (240 + 150 - 25, 160 + 100 - 25) = (365, 235).
  const engine::Size panel = panel_->getContentSize();
  title_ = appLabel("", byLanguage(22.0f, 18.0f));
  title_->setPosition({kPanelPosition.x, kPanelPosition.y + panel.height / 2 - kTitleDrop});
  dim_->addChild(title_);
  close_ =
      KRMButton::buttonWithNormalImage(kCloseButton, kCloseButton, tapHandler(), TouchPriority::PopupClose);
  message_ = appLabel("", kMessageSize);
  message_->setPosition({dim_->getContentSize().width / 2, kMessageY});
  dim_->addChild(message_);
  close_->setPosition(
      {kPanelPosition.x + panel.width / 2 - kCloseInset, kPanelPosition.y + panel.height / 2 - kCloseInset});
  dim_->addChild(close_);
}

engine::Ref<engine::Sprite> KRMBasePopup::createPopupBack() {
  engine::Ref<engine::Sprite> panel = engine::Sprite::create(kPanel);
  // An empty sprite stands in for a picture that fails to load, because buildPanel uses the result
  // unchecked. An override must return a sprite as well.
  return panel ? panel : engine::Sprite::create();
}

void KRMBasePopup::show() {
  setVisible(true);
  setTouchEnabled(true);
}

void KRMBasePopup::hide() {
  // Runs even if nothing paused the director, so hiding a popup always ends a pause.
  engine::Director::getInstance().resume();
  setVisible(false);
  setTouchEnabled(false);
}

void KRMBasePopup::animateIn() {
  dim_->setVisible(true);
  dim_->setScale(1);
}

void KRMBasePopup::buttonHandler() {
  if (!quitOnClose_) {
    hide();
    return;
  }
  // The popup is not hidden on this path; that is left to the quit function. With none installed
  // the tap does nothing.
  if (tableQuit()) tableQuit()(getFacade());
}

void KRMBasePopup::setPopupback(std::string_view path) {
  // Only the picture changes here. The title and close button keep the places worked out from the
  // first panel's size.
  setImageFor(*panel_, path);
  panel_->setPosition(kPanelPosition);
}

void KRMBasePopup::setMessage(std::string_view text) {
  const engine::Size panel = panel_->getContentSize();
  message_->setPosition(byLanguage(kMessagePosition, kArabicMessagePosition));
  // For a panel of 300 by 200 the box is 240 wide with height 0, or 240 by 90 in the Arabic
  // layout.
  message_->setDimensions(
      byLanguage(engine::Size{panel.width - kTextMargin, 0},
                 engine::Size{panel.width - kTextMargin, panel.height * kArabicMessageHeight}));
  message_->setFontSize(byLanguage(24.0f, 16.0f));
  message_->setString(text);
}

void KRMBasePopup::setMessage(std::string_view text, float size) {
  message_->setFontSize(size);
  message_->setPosition(kSizedMessagePosition);
  message_->setDimensions(kMessageBox);
  message_->setString(text);
}

void KRMBasePopup::setLeftAlignedMessage(std::string_view text) {
  message_->setPosition(kLeftAlignedMessagePosition);
  message_->setHorizontalAlignment(engine::TextHAlignment::Left);
  message_->setDimensions(kMessageBox);
  message_->setString(text);
  message_->setFontSize(byLanguage(20.0f, 14.0f));
}

void KRMBasePopup::setLeftAlignedMessageWithFontSize(std::string_view text, float size) {
  // Position and alignment are left as the last setter or buildPanel had them.
  message_->setString(text);
  message_->setDimensions(kNarrowMessageBox);
  message_->setFontSize(size);
}

void KRMBasePopup::setHTMLMessage(std::string_view text) { message_->setString(text); }

void KRMBasePopup::setChildNodesPriority(int priority) {
  for (KRMButton* button : {close_.get(), backdrop_.get()}) {
    button->setTouchPriority(priority);
    button->setTouchEnabled(true);
  }
}

bool KRMBasePopup::onTouchBegan(engine::Touch& /*touch*/) {
  if (!isVisible()) return false;
  // The touch is still claimed after this hides the popup, so the tap that closes it does not also
  // act on what lies beneath.
  if (close_) buttonHandler();
  return true;
}

}  // namespace dovrin
