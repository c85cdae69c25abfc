#include "table/chat/KRMChatHistory.h"

#include <algorithm>
#include <cmath>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Director.h"
#include "services/bridges/KRMEditTextBridge.h"
#include "table/chat/ChatText.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"

namespace dovrin {
namespace {

constexpr engine::Size kWindow{480, 320};
constexpr engine::Size kFieldSize{387, 40};
constexpr engine::Vec2 kFieldPosition{240, 70};
constexpr engine::Size kHistorySize{355, 90};
/// The history stands centred between the two rules, clear of the field below.
constexpr engine::Vec2 kHistoryPosition{62.5f, 120};
/// The text keeps this far from the container's bottom and from its reading edge.
constexpr float kLabelInset = 10;
constexpr float kLabelWidth = 300;
/// The history's size follows its script, since the face does: Arabic letters stand larger at one size.
constexpr float kLatinTextSize = 24;
constexpr float kArabicTextSize = 12;
constexpr engine::Vec2 kTitlePosition{240, 260};
constexpr float kIconOffset = 50;
/// The least room between the icon and the title beside it.
constexpr float kIconGap = 4;
constexpr engine::Vec2 kUpperRule{240, 230};
constexpr engine::Vec2 kLowerRule{240, 100};
/// While the keyboard is up the panel stands this high.
constexpr float kKeyboardPanelHeight = 120;
/// The close button's centre, in its heights from the window's top: resting, and above the keyboard.
constexpr float kCloseResting = 0.5f;
constexpr float kCloseOverKeyboard = 5.5f;
constexpr engine::Vec2 kNoTouch{-1, -1};
/// Every line starts with the mark of the app's reading direction, so that lines in either script read
/// in one direction and line up at one edge.
constexpr std::string_view kLeftToRightMark = "\u200e";
constexpr std::string_view kRightToLeftMark = "\u200f";

struct Rise {
  float fromHeight;
  float rise;
};

/// The panel's rise over the keyboard by window height, tallest first; lower windows leave it as it is.
constexpr Rise kRises[] = {{800, 320}, {480, 250}, {320, 120}};

}  // namespace

bool KRMChatHistory::init(engine::Color4B color, float width, float height) {
  if (!KRMBasePopup::init(color, width, height)) return false;
  setTouchPriority(kPriority);
  setChildNodesPriority(kInnerPriority);
  buildHeader();
  buildHistory();
  buildTextField();
  KRMEditTextBridge::setDelegate(this);
  return true;
}

engine::Ref<engine::Sprite> KRMChatHistory::createPopupBack() {
  engine::Ref<engine::Sprite> panel = engine::Sprite::create(kPanel);
  return panel ? panel : KRMBasePopup::createPopupBack();
}

void KRMChatHistory::buildHeader() {
  engine::LayerColor& panel = *getDimLayer();
  engine::Label* title = getTitleLabel();
  title->setString(localizedText(TextId::ChatHistory));
  title->setFontSize(byLanguage(23.0f, 14.0f));
  title->setHorizontalAlignment(engine::TextHAlignment::Left);
  title->setPosition(kTitlePosition);
  if (engine::Ref<engine::Sprite> icon = createImageView(kIcon)) {
    // A title wider than the offset leaves room for (the Arabic one) pushes the icon out to its side.
    const float clear = (title->getContentSize().width + icon->getContentSize().width) / 2 + kIconGap;
    icon->setPosition({kTitlePosition.x - std::max(kIconOffset, clear), kTitlePosition.y});
    panel.addChild(icon);
  }
  for (const engine::Vec2 position : {kUpperRule, kLowerRule}) {
    if (engine::Ref<engine::Sprite> rule = engine::Sprite::create(kRule)) {
      rule->setPosition(position);
      panel.addChild(rule);
    }
  }
}

void KRMChatHistory::buildHistory() {
  scrollView_ = engine::ScrollView::create(kHistorySize);
  scrollView_->setDirection(engine::ScrollDirection::Vertical);
  scrollView_->setClippingToBounds(true);
  scrollView_->setPosition(kHistoryPosition);
  scrollView_->setTouchPriority(kInnerPriority);
  scrollView_->setContentSize(kHistorySize);
  const std::string first = localizedText(TextId::ChatText);
  historyLabel_ = engine::Label::create(
      first, kAppFont, sizeForScript(first, kLatinTextSize, kArabicTextSize), {kLabelWidth, 0},
      byLanguage(engine::TextHAlignment::Left, engine::TextHAlignment::Right));
  historyLabel_->setColor(kLabelColor);
  historyLabel_->setAnchorPoint({0, 0});
  historyLabel_->setPosition(
      {byLanguage(kLabelInset, kHistorySize.width - kLabelInset - kLabelWidth), kLabelInset});
  scrollView_->getContainer()->addChild(historyLabel_);
  getDimLayer()->addChild(scrollView_);
}

void KRMChatHistory::buildTextField() {
  const engine::Ref<engine::Node> node =
      createTextField(kFieldSize.width, kFieldSize.height, localizedText(TextId::UseKeyboardToChat), false);
  textField_ = engine::Ref(dynamic_cast<engine::TextField*>(node.get()));
  if (!textField_) return;
  textField_->setPosition(kFieldPosition);
  textField_->setDelegate(this);
  getDimLayer()->addChild(textField_);
}

void KRMChatHistory::show() {
  KRMBasePopup::show();
  onClickTrackNode(true);
}

void KRMChatHistory::addChatMessage(const std::string& name, const std::string& text) {
  addSystemMessage(name + " " + text);
}

void KRMChatHistory::addSystemMessage(const std::string& line) {
  if (line == lastLine_) return;
  lastLine_ = line;
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin());
  lines_.push_back(line);
  const std::string_view mark = byLanguage(kLeftToRightMark, kRightToLeftMark);
  // Lines are separated, not ended, by breaks: a break after the newest would leave an empty line under it.
  std::string shown;
  for (const std::string& each : lines_) shown.append(shown.empty() ? "" : "\n").append(mark).append(each);
  historyLabel_->setFontSize(sizeForScript(shown, kLatinTextSize, kArabicTextSize));
  historyLabel_->setString(shown);
  // The container grows once the text and its inset no longer fit, so that no line is clipped at the top.
  const float needed = historyLabel_->getContentSize().height + kLabelInset;
  if (needed > scrollView_->getContainer()->getContentSize().height)
    scrollView_->setContentSize({kHistorySize.width, needed});
}

void KRMChatHistory::dismissChatHistory() {
  onClickTrackNode(false);
  attachedField_ = nullptr;
}

void KRMChatHistory::buttonHandler() {
  setTouchEnabled(false);
  setVisible(false);
  getDimLayer()->setPosition({0, 0});
  dismissChatHistory();
}

float KRMChatHistory::keyboardRise(float windowHeight) {
  for (const Rise& each : kRises) {
    if (windowHeight >= each.fromHeight) return each.rise;
  }
  return -1;
}

void KRMChatHistory::placeCloseButton(float heightsBelowTop) {
  KRMButton* close = getCloseButton();
  const engine::MenuItemSprite* item = close ? close->getMenuItem() : nullptr;
  if (!item) return;
  const engine::Size size = item->getContentSize();
  close->setPosition({kWindow.width - size.width / 2, kWindow.height - heightsBelowTop * size.height});
}

void KRMChatHistory::onClickTrackNode(bool attach) {
  if (!attach) {
    getDimLayer()->setPosition({0, 0});
    placeCloseButton(kCloseResting);
    if (textField_) textField_->detachFromKeyboard();
    return;
  }
  const float rise = keyboardRise(engine::Director::getInstance().getWinSize().height);
  if (rise >= 0) liftPanel(rise);
  placeCloseButton(kCloseOverKeyboard);
  if (textField_ && textField_->attachToKeyboard()) attachedField_ = textField_.get();
}

std::string KRMChatHistory::clipForSending(std::string_view text) {
  return clipChatText(text, kSendLimit, kSendKeep);
}

void KRMChatHistory::sendAndClear(const std::string& text) {
  KRMGameEngine* engine = getFacade() ? getFacade()->getGameEngine() : nullptr;
  if (engine && !text.empty()) engine->sendChatMessage(text);
  if (textField_) textField_->setString("");
}

void KRMChatHistory::keyboardWillShow(const engine::KeyboardNotice& /*notice*/) {
  if (textField_) liftPanel(kKeyboardPanelHeight);
}

void KRMChatHistory::keyboardWillHide(const engine::KeyboardNotice& /*notice*/) {
  attachedField_ = nullptr;
  if (!textField_) return;
  sendAndClear(clipForSending(textField_->getString()));
  getDimLayer()->setPosition({0, 0});
}

void KRMChatHistory::moveDownUIPositions() {
  if (!textField_) return;
  sendAndClear(textField_->getString());
  textField_->setPlaceHolder(localizedText(TextId::UseKeyboardToChat));
  getDimLayer()->setPosition({0, 0});
  placeCloseButton(kCloseResting);
}

void KRMChatHistory::liftPanel(float rise) {
  const float room = engine::Director::getInstance().getWinSize().height - getPanel()->boundingBox().maxY();
  getDimLayer()->setPosition({0, std::clamp(room, 0.f, rise)});
}

void KRMChatHistory::textFieldDidAttach(engine::TextField* field) { field->setPlaceHolder(""); }

void KRMChatHistory::textFieldDidDetach(engine::TextField* field) {
  attachedField_ = nullptr;
  field->setPlaceHolder(localizedText(TextId::UseKeyboardToChat));
}

bool KRMChatHistory::onTouchBegan(engine::Touch& touch) {
  if (!isVisible()) return false;
  if (!attachedField_) touchBegin_ = getDimLayer()->convertToNodeSpace(touch.getLocation());
  return true;
}

void KRMChatHistory::onTouchEnded(engine::Touch& touch) {
  const engine::Vec2 begin = touchBegin_;
  touchBegin_ = kNoTouch;
  if (attachedField_ || !textField_) return;
  const engine::Vec2 end = getDimLayer()->convertToNodeSpace(touch.getLocation());
  const bool still = std::abs(std::trunc(end.x) - std::trunc(begin.x)) <= kTapSlop &&
                     std::abs(std::trunc(end.y) - std::trunc(begin.y)) <= kTapSlop;
  if (still && textField_->boundingBox().contains(begin)) onClickTrackNode(true);
}

}  // namespace dovrin
