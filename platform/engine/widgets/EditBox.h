// A box to type in, on a stretched background picture: a tap on it begins editing (the keyboard rises),
// the return key or the end of typing ends it. It holds a text field, so it shares its rules for
// placeholder, secret entry, length limit and backspace; its input mode and flag shape what may be typed.
// Placed by its anchor, the centre by default, and claims the taps on its box at its touch priority.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/Layer.h"
#include "platform/engine/widgets/Scale9Sprite.h"
#include "platform/engine/widgets/TextField.h"
#include "platform/engine/widgets/WeakDelegate.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
  virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
  virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
  virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// What the keyboard offers; the numeric modes also refuse other characters.
enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
/// How typed text is treated.
enum class EditBoxInputFlag {
  Password,
  Sensitive,
  InitialCapsWord,
  InitialCapsSentence,
  InitialCapsAllCharacters
};
/// The label of the keyboard's return key.
enum class KeyboardReturnType { Default, Done, Send, Search, Go };

class EditBox : public Layer, public TextFieldDelegate {
 public:
  static constexpr int kDefaultTouchPriority = -128;
  /// Space between the box's left edge and its text.
  static constexpr float kTextInset = 6;

  /// `background` may be null: a box without a picture.
  static Ref<EditBox> create(Size size, Ref<Scale9Sprite> background) {
    return engine::create<EditBox>(size, std::move(background));
  }
  using Layer::init;
  virtual bool init(Size size, Ref<Scale9Sprite> background);

  void setText(std::string_view text);
  const std::string& getText() const { return field_->getString(); }
  void setPlaceHolder(std::string_view text) { field_->setPlaceHolder(text); }
  const std::string& getPlaceHolder() const { return field_->getPlaceHolder(); }
  void setFont(std::string_view font, float size);
  void setFontName(std::string_view font) { field_->setFontName(font); }
  void setFontSize(float size) { field_->setFontSize(size); }
  void setFontColor(Color3B color) { field_->setColor(color); }
  void setPlaceholderFontColor(Color3B color) { field_->setPlaceholderColor(color); }
  /// In characters; 0 for none.
  void setMaxLength(std::size_t characters) { field_->setMaxLength(characters); }
  std::size_t getMaxLength() const { return field_->getMaxLength(); }
  void setInputMode(EditBoxInputMode mode) { mode_ = mode; }
  EditBoxInputMode getInputMode() const { return mode_; }
  void setInputFlag(EditBoxInputFlag flag);
  EditBoxInputFlag getInputFlag() const { return flag_; }
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  KeyboardReturnType getReturnType() const { return returnType_; }
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_.get(); }
  Scale9Sprite* getBackground() const { return background_.get(); }
  TextField* getTextField() const { return field_.get(); }
  void setContentSize(Size size) override;

  /// Takes the keyboard, as a tap does; false when refused.
  bool beginEditing() { return field_->attachToKeyboard(); }
  void endEditing() { field_->detachFromKeyboard(); }
  bool isEditing() const { return field_->isAttachedToKeyboard(); }

  bool onTouchBegan(Touch& touch) override;
  void onTouchEnded(Touch& touch) override;

  // The text field's delegate.
  void textFieldDidAttach(TextField* field) override;
  void textFieldDidDetach(TextField* field) override;
  void textFieldDidChange(TextField* field) override;
  bool textFieldShouldReturn(TextField* field) override;

 private:
  bool inBox(Vec2 world) const;
  /// Keeps what the mode allows of the typed text and applies the flag's capitals.
  std::string shape(std::string_view current, std::string_view typed) const;
  void arrange();
  template <class Call>
  void tell(Call call);

  Ref<Scale9Sprite> background_;
  Ref<TextField> field_;
  EditBoxInputMode mode_ = EditBoxInputMode::SingleLine;
  EditBoxInputFlag flag_ = EditBoxInputFlag::Sensitive;
  KeyboardReturnType returnType_ = KeyboardReturnType::Default;
  WeakDelegate<EditBoxDelegate> delegate_;
  const Touch* tracked_ = nullptr;
};

}  // namespace engine
