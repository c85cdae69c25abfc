// Typing. One text-input target at a time holds the keyboard; typed text, backspace, paste and the return
// key go to it. Every text-input delegate hears when the keyboard opens and closes.
//
// The platform's side is small: it gives `setKeyboardSwitch` a function that raises or lowers its keyboard
// (on a desktop, starts or stops text input on the window), and feeds what the user types through
// `insertText`, `deleteBackward`, `paste`, `pressReturn` and `closeKeyboard`, all on the frame thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Geometry.h"

namespace engine {

/// Where the keyboard stands, in design points, and how long it takes to move.
struct KeyboardNotice {
  Rect end;
  float duration = 0;
};

/// Something that can hold the keyboard, or that wants to hear of it. It registers itself as it is made
/// and leaves as it is destroyed.
class TextInputDelegate {
 public:
  TextInputDelegate();
  virtual ~TextInputDelegate();
  TextInputDelegate(const TextInputDelegate&) = delete;
  TextInputDelegate& operator=(const TextInputDelegate&) = delete;

  /// Takes the keyboard (raising it when it is down); false when refused.
  virtual bool attachToKeyboard();
  /// Gives the keyboard up (lowering it); false when refused or not held.
  virtual bool detachFromKeyboard();
  bool isAttachedToKeyboard() const;

  virtual bool canAttach() { return false; }
  virtual void didAttach() {}
  virtual bool canDetach() { return true; }
  virtual void didDetach() {}
  /// Clean UTF-8 without control characters.
  virtual void insertText(std::string_view /*text*/) {}
  virtual void deleteBackward() {}
  /// The return key; by default the target gives the keyboard up.
  virtual void onReturn() { detachFromKeyboard(); }

  virtual void keyboardWillShow(const KeyboardNotice& /*notice*/) {}
  virtual void keyboardDidShow(const KeyboardNotice& /*notice*/) {}
  virtual void keyboardWillHide(const KeyboardNotice& /*notice*/) {}
  virtual void keyboardDidHide(const KeyboardNotice& /*notice*/) {}
};

class TextInput {
 public:
  using KeyboardSwitch = std::function<void(bool open)>;

  static TextInput& getInstance();

  // The platform's side.
  void setKeyboardSwitch(KeyboardSwitch keyboardSwitch) { switch_ = std::move(keyboardSwitch); }
  /// The height the keyboard covers at the bottom of the window, for the notices.
  void setKeyboardHeight(float points) { keyboardHeight_ = points; }
  /// Typed text, UTF-8; invalid bytes and control characters are dropped.
  void insertText(std::string_view text);
  void deleteBackward();
  /// Pasted text: line breaks and tabs become blanks.
  void paste(std::string_view text);
  void pressReturn();
  /// Ends typing: the target gives the keyboard up.
  void closeKeyboard();
  bool isKeyboardOpen() const { return target_ != nullptr; }
  TextInputDelegate* getTarget() const { return target_; }

  // The delegates' side.
  void add(TextInputDelegate* delegate);
  void remove(TextInputDelegate* delegate);
  bool attach(TextInputDelegate* delegate);
  bool detach(TextInputDelegate* delegate);

 private:
  TextInput() = default;
  bool isRegistered(const TextInputDelegate* delegate) const;
  /// Tells every delegate, skipping those that leave meanwhile.
  void tell(void (TextInputDelegate::*notice)(const KeyboardNotice&));
  void setKeyboard(bool open);

  std::vector<TextInputDelegate*> delegates_;
  TextInputDelegate* target_ = nullptr;
  KeyboardSwitch switch_;
  float keyboardHeight_ = 0;
};

}  // namespace engine
