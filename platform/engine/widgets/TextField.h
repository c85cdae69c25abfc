// A one-line text that the user types into. It shows its placeholder while empty, a blinking caret after
// the text while it holds the keyboard, and bullets instead of the characters when its entry is secret.
// Backspace takes off whole characters; a length limit counts characters, and typing or pasting past it
// keeps what fits. A text wider than the field's width scrolls so that its end stays in sight, clipped to
// the field. Placed by its anchor, the centre by default; its colour is the colour of its text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/engine/widgets/WeakDelegate.h"

namespace engine {

class TextField;

/// Asked before a text field changes and told after; by default everything is allowed.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool textFieldShouldAttach(TextField* /*field*/) { return true; }
  virtual void textFieldDidAttach(TextField* /*field*/) {}
  virtual bool textFieldShouldDetach(TextField* /*field*/) { return true; }
  virtual void textFieldDidDetach(TextField* /*field*/) {}
  virtual bool textFieldShouldInsert(TextField* /*field*/, std::string_view /*text*/) { return true; }
  virtual bool textFieldShouldDeleteBackward(TextField* /*field*/, std::string_view /*removed*/) {
    return true;
  }
  virtual void textFieldDidChange(TextField* /*field*/) {}
  /// The return key; true lets the field give the keyboard up.
  virtual bool textFieldShouldReturn(TextField* /*field*/) { return true; }
};

class TextField : public Node, public TextInputDelegate {
 public:
  static constexpr Color3B kDefaultPlaceholderColor{178, 178, 178};
  static constexpr const char* kSecretBullet = "\u2022";
  static constexpr float kCaretWidth = 2;
  static constexpr float kCaretBlinkSeconds = 0.5f;
  /// Rewrites typed text before it is inserted, given the text already there.
  using InputFilter = std::function<std::string(std::string_view current, std::string_view typed)>;

  static Ref<TextField> create(std::string_view placeholder, std::string_view font, float size) {
    return create(placeholder, {}, TextHAlignment::Left, font, size);
  }
  static Ref<TextField> create(std::string_view placeholder, Size dimensions, TextHAlignment alignment,
                               std::string_view font, float size) {
    return engine::create<TextField>(placeholder, dimensions, alignment, font, size);
  }
  bool init() override {
    return init("", {}, TextHAlignment::Left, Label::kDefaultFontName, Label::kDefaultFontSize);
  }
  virtual bool init(std::string_view placeholder, Size dimensions, TextHAlignment alignment,
                    std::string_view font, float size);

  /// Sets the text, cut to the length limit.
  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  void setPlaceHolder(std::string_view placeholder);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setPlaceholderColor(Color3B color);
  Color3B getPlaceholderColor() const { return placeholderColor_; }
  /// In characters; 0 for none.
  void setMaxLength(std::size_t characters);
  std::size_t getMaxLength() const { return maxLength_; }
  void setSecureTextEntry(bool secret);
  bool isSecureTextEntry() const { return secret_; }
  void setInputFilter(InputFilter filter) { filter_ = std::move(filter); }
  void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
  TextFieldDelegate* getDelegate() const { return delegate_.get(); }

  void setFontName(std::string_view font) {
    label_->setFontName(font);
    layout();
  }
  const std::string& getFontName() const { return label_->getFontName(); }
  void setFontSize(float size) {
    label_->setFontSize(size);
    layout();
  }
  float getFontSize() const { return label_->getFontSize(); }
  /// The box the text stands in; 0 on an axis takes the text's size there.
  void setDimensions(Size dimensions);
  Size getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextHAlignment alignment);
  void setVerticalAlignment(TextVAlignment alignment);
  /// What is drawn: the text, its bullets, or the placeholder.
  const Label* getLabel() const { return label_.get(); }
  const Node* getCaret() const { return caret_.get(); }

  void setColor(Color3B color) override;
  void setOpacity(uint8_t opacity) override;

  // Keyboard.
  bool canAttach() override;
  void didAttach() override;
  bool canDetach() override;
  void didDetach() override;
  void insertText(std::string_view text) override;
  void deleteBackward() override;
  void onReturn() override;

 private:
  /// Shows the text or the placeholder and places it and the caret in the box.
  void layout();
  std::string shownText() const;
  /// Keeps the field alive and the delegate too while it is asked.
  TextFieldDelegate* askDelegate(Ref<Object>& keep) const;

  std::string text_;
  std::string placeholder_;
  Color3B placeholderColor_ = kDefaultPlaceholderColor;
  Size dimensions_;
  TextHAlignment horizontal_ = TextHAlignment::Left;
  TextVAlignment vertical_ = TextVAlignment::Center;
  std::size_t maxLength_ = 0;
  bool secret_ = false;
  InputFilter filter_;
  WeakDelegate<TextFieldDelegate> delegate_;
  Ref<Label> label_;
  Ref<LayerColor> caret_;
};

}  // namespace engine
