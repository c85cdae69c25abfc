#include "platform/engine/widgets/TextField.h"

#include <algorithm>

#include "platform/engine/widgets/Utf8.h"

namespace engine {
namespace {

constexpr const char* kBlinkKey = "caret.blink";

}  // namespace

bool TextField::init(std::string_view placeholder, Size dimensions, TextHAlignment alignment,
                     std::string_view font, float size) {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  placeholder_ = placeholder;
  dimensions_ = dimensions;
  horizontal_ = alignment;
  label_ = Label::create("", font, size);
  label_->setAnchorPoint({0, 0});
  addChild(label_);
  caret_ = LayerColor::create({255, 255, 255, 255}, kCaretWidth, size);
  caret_->setVisible(false);
  addChild(caret_);
  layout();
  return true;
}

void TextField::setString(std::string_view text) {
  const std::string clean = utf8::clean(text);
  text_ = maxLength_ > 0 ? std::string(utf8::prefix(clean, maxLength_)) : clean;
  layout();
}

void TextField::setPlaceHolder(std::string_view placeholder) {
  placeholder_ = placeholder;
  layout();
}

void TextField::setPlaceholderColor(Color3B color) {
  placeholderColor_ = color;
  layout();
}

void TextField::setMaxLength(std::size_t characters) {
  maxLength_ = characters;
  if (maxLength_ > 0 && utf8::length(text_) > maxLength_) setString(text_);
}

void TextField::setSecureTextEntry(bool secret) {
  secret_ = secret;
  layout();
}

void TextField::setDimensions(Size dimensions) {
  dimensions_ = dimensions;
  layout();
}

void TextField::setHorizontalAlignment(TextHAlignment alignment) {
  horizontal_ = alignment;
  layout();
}

void TextField::setVerticalAlignment(TextVAlignment alignment) {
  vertical_ = alignment;
  layout();
}

void TextField::setColor(Color3B color) {
  Node::setColor(color);
  layout();
}

void TextField::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  label_->setOpacity(opacity);
  caret_->setOpacity(opacity);
}

std::string TextField::shownText() const {
  if (!secret_) return text_;
  std::string bullets;
  for (std::size_t i = utf8::length(text_); i > 0; --i) bullets += kSecretBullet;
  return bullets;
}

void TextField::layout() {
  const bool empty = text_.empty();
  label_->setString(empty ? placeholder_ : shownText());
  label_->setColor(empty ? placeholderColor_ : getColor());
  caret_->setColor(getColor());
  const Size text = label_->getContentSize();
  const float caretHeight = text.height > 0 ? text.height : label_->getFontSize();
  const Size box{dimensions_.width > 0 ? dimensions_.width : text.width + kCaretWidth,
                 dimensions_.height > 0 ? dimensions_.height : caretHeight};
  Node::setContentSize(box);
  const bool overflows = text.width > box.width;
  // The end of a right-to-left text, where the caret goes, is its left edge.
  const bool rightToLeft = !empty && !secret_ && utf8::readsRightToLeft(text_);
  float x = horizontal_ == TextHAlignment::Left     ? 0
            : horizontal_ == TextHAlignment::Center ? (box.width - text.width) / 2
                                                    : box.width - text.width;
  // Room for the caret beside a text that fits.
  if (!empty && !overflows && rightToLeft) x = std::max(x, std::min(kCaretWidth, box.width - text.width));
  if (!empty && !overflows && !rightToLeft)
    x = std::min(x, std::max(0.f, box.width - text.width - kCaretWidth));
  if (overflows) {
    // While typing, the end of a long text stays in sight; otherwise its beginning.
    const bool showEnd = isAttachedToKeyboard() && !empty;
    x = showEnd == rightToLeft ? 0 : box.width - text.width;
    if (showEnd) x += rightToLeft ? kCaretWidth : -kCaretWidth;
  }
  const auto rise = [this, &box](float height) {
    return vertical_ == TextVAlignment::Top      ? box.height - height
           : vertical_ == TextVAlignment::Center ? (box.height - height) / 2
                                                 : 0.f;
  };
  label_->setPosition({x, rise(text.height)});
  setClipsChildren(overflows);
  caret_->setContentSize({kCaretWidth, caretHeight});
  const float caretX = !empty && rightToLeft                   ? x - kCaretWidth
                       : !empty                                ? x + text.width
                       : horizontal_ == TextHAlignment::Left   ? 0
                       : horizontal_ == TextHAlignment::Center ? box.width / 2
                                                               : box.width - kCaretWidth;
  caret_->setPosition({std::clamp(caretX, 0.f, std::max(0.f, box.width - kCaretWidth)), rise(caretHeight)});
}

TextFieldDelegate* TextField::askDelegate(Ref<Object>& keep) const {
  keep = delegate_.hold();
  return delegate_.get();
}

bool TextField::canAttach() {
  Ref<Object> keep;
  TextFieldDelegate* delegate = askDelegate(keep);
  return !delegate || delegate->textFieldShouldAttach(this);
}

void TextField::didAttach() {
  const Ref<TextField> self(this);
  caret_->setVisible(true);
  schedule(
      kBlinkKey, [this](float) { caret_->setVisible(!caret_->isVisible()); }, kCaretBlinkSeconds);
  layout();
  Ref<Object> keep;
  if (TextFieldDelegate* delegate = askDelegate(keep)) delegate->textFieldDidAttach(this);
}

bool TextField::canDetach() {
  Ref<Object> keep;
  TextFieldDelegate* delegate = askDelegate(keep);
  return !delegate || delegate->textFieldShouldDetach(this);
}

void TextField::didDetach() {
  const Ref<TextField> self(this);
  unschedule(kBlinkKey);
  caret_->setVisible(false);
  layout();
  Ref<Object> keep;
  if (TextFieldDelegate* delegate = askDelegate(keep)) delegate->textFieldDidDetach(this);
}

void TextField::insertText(std::string_view typed) {
  const Ref<TextField> self(this);
  std::string text = filter_ ? utf8::clean(filter_(text_, typed)) : std::string(typed);
  if (maxLength_ > 0) {
    const std::size_t used = utf8::length(text_);
    text = used >= maxLength_ ? std::string() : std::string(utf8::prefix(text, maxLength_ - used));
  }
  if (text.empty()) return;
  Ref<Object> keep;
  TextFieldDelegate* delegate = askDelegate(keep);
  if (delegate && !delegate->textFieldShouldInsert(this, text)) return;
  text_ += text;
  layout();
  if (delegate) delegate->textFieldDidChange(this);
}

void TextField::deleteBackward() {
  if (text_.empty()) return;
  const Ref<TextField> self(this);
  const std::size_t start = utf8::lastCharacterStart(text_);
  Ref<Object> keep;
  TextFieldDelegate* delegate = askDelegate(keep);
  if (delegate && !delegate->textFieldShouldDeleteBackward(this, std::string_view(text_).substr(start)))
    return;
  text_.erase(start);
  layout();
  if (delegate) delegate->textFieldDidChange(this);
}

void TextField::onReturn() {
  const Ref<TextField> self(this);
  Ref<Object> keep;
  TextFieldDelegate* delegate = askDelegate(keep);
  if (!delegate || delegate->textFieldShouldReturn(this)) detachFromKeyboard();
}

}  // namespace engine
