/*
 * Wraps a TextField in a touchable box with an optional background. A touch that begins and ends
 * inside the box attaches the field to the keyboard; typed text then passes through shape,
 * installed as the field's input filter, before it is accepted. The field reports back through the
 * TextFieldDelegate methods, which tell forwards to the box's own delegate. init must create
 * field_ before anything else uses it, since most methods reach through it without a check.
 */
#include "platform/engine/widgets/EditBox.h"

#include <cctype>

#include "platform/engine/scene/Touch.h"

namespace engine {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kPhoneMarks = "+-() *#";
constexpr std::string_view kDecimalMarks = ".,-";

bool allowed(EditBoxInputMode mode, char c) {
  const bool digit = kDigits.find(c) != std::string_view::npos;
  switch (mode) {
    case EditBoxInputMode::Numeric:
      return digit;
    case EditBoxInputMode::Decimal:
      return digit || kDecimalMarks.find(c) != std::string_view::npos;
    case EditBoxInputMode::PhoneNumber:
      return digit || kPhoneMarks.find(c) != std::string_view::npos;
    default:
      return true;
  }
}

/// Whether the next letter after `before` begins a word, or a sentence.
bool startsWord(std::string_view before) { return before.empty() || before.back() == ' '; }
// Trailing spaces are ignored, so both "Hi." and "Hi. " lead to a capital, as does text of spaces
// alone.
bool startsSentence(std::string_view before) {
  while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
  return before.empty() || before.back() == '.' || before.back() == '!' || before.back() == '?';
}

}  // namespace

bool EditBox::init(Size size, Ref<Scale9Sprite> background) {
  if (!Layer::init()) return false;
  setIgnoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  field_ = TextField::create("", {}, TextHAlignment::Left, Label::kDefaultFontName, Label::kDefaultFontSize);
  field_->setDelegate(this);
  field_->setInputFilter(
      [this](std::string_view current, std::string_view typed) { return shape(current, typed); });
  background_ = std::move(background);
  // The negative order puts the background behind the field.
  if (background_) addChild(background_, -1);
  addChild(field_);
  // Comes after both children exist, because it lays them out through arrange.
  setContentSize(size);
  setTouchPriority(kDefaultTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void EditBox::setContentSize(Size size) {
  Layer::setContentSize(size);
  // The size may be set before init has made the field; there is nothing to lay out then.
  if (field_) arrange();
}

void EditBox::arrange() {
  const Size size = getContentSize();
  if (background_) {
    background_->setPreferredSize(size);
    background_->setPosition({size.width / 2, size.height / 2});
  }
  // Leaves kTextInset free on both sides, so a box 200 wide gives the field 188; a box narrower
  // than both insets gets 0, not a negative width.
  field_->setDimensions({std::max(0.f, size.width - 2 * kTextInset), size.height});
  field_->setPosition({size.width / 2, size.height / 2});
}

void EditBox::setText(std::string_view text) { field_->setString(text); }

void EditBox::setFont(std::string_view font, float size) {
  field_->setFontName(font);
  field_->setFontSize(size);
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
  flag_ = flag;
  field_->setSecureTextEntry(flag == EditBoxInputFlag::Password);
}

std::string EditBox::shape(std::string_view current, std::string_view typed) const {
  // Each accepted character joins result, so the capital rules see the text typed so far, and only
  // the added part is returned. With InitialCapsWord, "ab" followed by " cd" returns " Cd"; in
  // Numeric mode, "1a2" returns "12".
  std::string result(current);
  for (char c : typed) {
    if (!allowed(mode_, c)) continue;
    const bool capital = flag_ == EditBoxInputFlag::InitialCapsAllCharacters ||
                         (flag_ == EditBoxInputFlag::InitialCapsWord && startsWord(result)) ||
                         (flag_ == EditBoxInputFlag::InitialCapsSentence && startsSentence(result));
    // The cast to unsigned char matters because toupper is undefined for negative values, which
    // bytes of non-ASCII text can have.
    result += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
  }
  return result.substr(current.size());
}

bool EditBox::inBox(Vec2 world) const {
  return Rect({0, 0}, getContentSize()).contains(convertToNodeSpace(world)) && !isClippedAt(world);
}

bool EditBox::onTouchBegan(Touch& touch) {
  // One touch is followed at a time; a second is refused until the first has ended.
  if (tracked_ || !inBox(touch.getLocation())) return false;
  tracked_ = &touch;
  return true;
}

void EditBox::onTouchEnded(Touch& touch) {
  if (&touch != tracked_) return;
  tracked_ = nullptr;
  // A finger lifted outside the box does not begin editing.
  if (inBox(touch.getLocation())) beginEditing();
}

template <class Call>
void EditBox::tell(Call call) {
  // The delegate may drop the last other reference to this box during the call, so self holds it
  // until the call returns.
  const Ref<EditBox> self(this);
  const Ref<Object> keep = delegate_.hold();
  if (EditBoxDelegate* delegate = delegate_.get()) call(*delegate);
}

void EditBox::textFieldDidAttach(TextField* /*field*/) {
  tell([this](EditBoxDelegate& d) { d.editBoxEditingDidBegin(this); });
}

void EditBox::textFieldDidDetach(TextField* /*field*/) {
  tell([this](EditBoxDelegate& d) { d.editBoxEditingDidEnd(this); });
}

void EditBox::textFieldDidChange(TextField* field) {
  tell([this, field](EditBoxDelegate& d) { d.editBoxTextChanged(this, field->getString()); });
}

bool EditBox::textFieldShouldReturn(TextField* /*field*/) {
  // Held across both steps, since the code run by ending the edit may release the box before the
  // delegate hears of the return.
  const Ref<EditBox> self(this);
  endEditing();
  tell([this](EditBoxDelegate& d) { d.editBoxReturn(this); });
  return false;
}

}  // namespace engine
