#include "platform/engine/widgets/TextInput.h"

#include <algorithm>

#include "platform/engine/scene/Director.h"
#include "platform/engine/widgets/Utf8.h"

namespace engine {
namespace {

constexpr float kKeyboardSeconds = 0.25f;

}  // namespace

TextInputDelegate::TextInputDelegate() { TextInput::getInstance().add(this); }

TextInputDelegate::~TextInputDelegate() { TextInput::getInstance().remove(this); }

bool TextInputDelegate::attachToKeyboard() { return TextInput::getInstance().attach(this); }

bool TextInputDelegate::detachFromKeyboard() { return TextInput::getInstance().detach(this); }

bool TextInputDelegate::isAttachedToKeyboard() const { return TextInput::getInstance().getTarget() == this; }

TextInput& TextInput::getInstance() {
  static TextInput input;
  return input;
}

void TextInput::add(TextInputDelegate* delegate) {
  if (!isRegistered(delegate)) delegates_.push_back(delegate);
}

void TextInput::remove(TextInputDelegate* delegate) {
  std::erase(delegates_, delegate);
  if (target_ != delegate) return;
  // Destroyed while typing: the keyboard goes down without asking it.
  target_ = nullptr;
  setKeyboard(false);
}

bool TextInput::isRegistered(const TextInputDelegate* delegate) const {
  return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

bool TextInput::attach(TextInputDelegate* delegate) {
  if (!delegate || !isRegistered(delegate)) return false;
  if (target_ == delegate) return true;
  if (!delegate->canAttach()) return false;
  const bool wasOpen = target_ != nullptr;
  if (TextInputDelegate* old = target_) {
    if (!old->canDetach()) return false;
    target_ = nullptr;
    old->didDetach();
  }
  target_ = delegate;
  delegate->didAttach();
  if (!wasOpen && target_) setKeyboard(true);
  return true;
}

bool TextInput::detach(TextInputDelegate* delegate) {
  if (!delegate || target_ != delegate || !delegate->canDetach()) return false;
  target_ = nullptr;
  delegate->didDetach();
  if (!target_) setKeyboard(false);
  return true;
}

void TextInput::setKeyboard(bool open) {
  tell(open ? &TextInputDelegate::keyboardWillShow : &TextInputDelegate::keyboardWillHide);
  if (switch_) switch_(open);
  tell(open ? &TextInputDelegate::keyboardDidShow : &TextInputDelegate::keyboardDidHide);
}

void TextInput::tell(void (TextInputDelegate::*notice)(const KeyboardNotice&)) {
  const float width = Director::getInstance().getWinSize().width;
  const KeyboardNotice info{Rect(0, 0, width, keyboardHeight_), kKeyboardSeconds};
  const std::vector<TextInputDelegate*> delegates = delegates_;
  for (TextInputDelegate* delegate : delegates) {
    if (isRegistered(delegate)) (delegate->*notice)(info);
  }
}

void TextInput::insertText(std::string_view text) {
  const std::string clean = utf8::clean(text);
  if (target_ && !clean.empty()) target_->insertText(clean);
}

void TextInput::deleteBackward() {
  if (target_) target_->deleteBackward();
}

void TextInput::paste(std::string_view text) {
  std::string flat;
  flat.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // one break, one blank
    flat += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
  }
  insertText(flat);
}

void TextInput::pressReturn() {
  if (target_) target_->onReturn();
}

void TextInput::closeKeyboard() {
  if (target_) detach(target_);
}

}  // namespace engine
