// Typing into text fields and edit boxes: UTF-8 text, whole-character backspace, the length limit, paste,
// secret entry, the placeholder, who holds the keyboard, and what the delegates hear and may refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/TextField.h"
#include "tests/platform/engine/widgets/WidgetTest.h"

namespace engine {
namespace {

// Drives text fields and edit boxes through the shared TextInput object, as a keyboard would, and
// checks the text kept, the label shown and the notices sent. A test puts its widget in the
// running scene and gives it the keyboard; insertText, paste, deleteBackward and pressReturn then
// act on whichever field holds it. TextInput outlives each test, so the fixture installs a
// recorder for the keyboard switch at the start, then closes the keyboard and removes the recorder
// at the end.
constexpr const char* kSmile = "\xf0\x9f\x98\x80";  // U+1F600, four bytes

/// Hears every keyboard notice, in order.
class KeyboardWatcher : public TextInputDelegate {
 public:
  void keyboardWillShow(const KeyboardNotice&) override { heard.push_back("will show"); }
  void keyboardDidShow(const KeyboardNotice&) override { heard.push_back("did show"); }
  void keyboardWillHide(const KeyboardNotice&) override { heard.push_back("will hide"); }
  void keyboardDidHide(const KeyboardNotice&) override { heard.push_back("did hide"); }
  std::vector<std::string> heard;
};

class TextFieldTest : public testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The callback captures the fixture, so TearDown has to clear it before the fixture is
    // destroyed.
    TextInput::getInstance().setKeyboardSwitch([this](bool open) { switches_.push_back(open); });
  }
  void TearDown() override {
    // Some tests end with a field still attached. Closing here, before the scene goes, keeps the
    // next test from starting with an open keyboard.
    TextInput::getInstance().closeKeyboard();
    TextInput::getInstance().setKeyboardSwitch(nullptr);
    WidgetTest::TearDown();
  }
  static TextInput& input() { return TextInput::getInstance(); }

  // A limit of 0 means no limit: the caret test types 60 characters through it. The scene holds a
  // second reference, so dropping the returned one does not destroy the field.
  Ref<TextField> field(std::size_t maxLength = 0) {
    Ref<TextField> made = TextField::create("Name", {200, 30}, TextHAlignment::Left, "", 16);
    made->setMaxLength(maxLength);
    scene_->addChild(made);
    return made;
  }

  std::vector<bool> switches_;
};

TEST_F(TextFieldTest, TypesUtf8AndBackspacesWholeCharacters) {
  Ref<TextField> name = field();
  input().insertText("lost");
  EXPECT_EQ(name->getString(), "") << "typing reaches only the field that holds the keyboard";

  ASSERT_TRUE(name->attachToKeyboard());
  input().insertText("h\xc3\xa9");
  // 0xff never occurs in UTF-8, and 0xc3 promises a continuation byte that the smile's first byte
  // is not. Both must go without taking any of the smile with them.
  input().insertText(std::string("\xff\xc3") + kSmile + "\x01");  // a stray byte, a cut sequence, a control
  EXPECT_EQ(name->getString(), std::string("h\xc3\xa9") + kSmile);
  // The three deletions that find text remove four bytes, then two, then one. The fourth meets an
  // empty field and must do nothing.
  input().deleteBackward();
  EXPECT_EQ(name->getString(), "h\xc3\xa9");
  input().deleteBackward();
  EXPECT_EQ(name->getString(), "h");
  input().deleteBackward();
  input().deleteBackward();
  EXPECT_EQ(name->getString(), "");
}

TEST_F(TextFieldTest, TheLengthLimitCountsCharacters) {
  // With a limit of 5, "ab" leaves room for three of the next five characters, giving five
  // characters in seven bytes; five smiles take twenty. The literals are split because a hex
  // escape swallows any hex digit after it, so a following "d" or "f" would become part of the
  // escape.
  const struct {
    std::vector<std::string> typed;
    std::string kept;
  } cases[] = {
      {{"ab",
        "\xc3\xa7"
        "d\xc3\xa9"
        "fg"},
       "ab\xc3\xa7"
       "d\xc3\xa9"},
      {{"abcde", "x"}, "abcde"},
      {{std::string(kSmile) + kSmile + kSmile + kSmile + kSmile + kSmile},
       std::string(kSmile) + kSmile + kSmile + kSmile + kSmile},
  };
  for (const auto& c : cases) {
    Ref<TextField> name = field(5);
    name->attachToKeyboard();
    for (const std::string& text : c.typed) input().insertText(text);
    EXPECT_EQ(name->getString(), c.kept);
    // The scene would otherwise keep the old field alive and attached while the next case is set
    // up.
    name->removeFromParent();
  }
  Ref<TextField> name = field(3);
  // The limit also cuts text set by code, and lowering it cuts text already held, from the end in
  // both cases.
  name->setString("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
  EXPECT_EQ(name->getString(), "\xc3\xa9\xc3\xa9\xc3\xa9");
  name->setMaxLength(2);
  EXPECT_EQ(name->getString(), "\xc3\xa9\xc3\xa9");
}

TEST_F(TextFieldTest, PasteFlattensLinesAndSecretEntryShowsBullets) {
  Ref<TextField> password = field(8);
  password->setSecureTextEntry(true);
  password->attachToKeyboard();
  // The CR LF pair becomes a single space and the tab another, which makes six characters, under
  // the limit of 8.
  input().paste("ab\r\nc\td");
  EXPECT_EQ(password->getString(), "ab c d");
  // Only the label is masked, with one bullet per character, spaces included; getString still
  // gives the real text.
  EXPECT_EQ(password->getLabel()->getString(), "\u2022\u2022\u2022\u2022\u2022\u2022");
  password->setSecureTextEntry(false);
  EXPECT_EQ(password->getLabel()->getString(), "ab c d");
}

TEST_F(TextFieldTest, ThePlaceholderShowsWhileTheFieldIsEmpty) {
  Ref<TextField> name = field();
  name->setColor({255, 255, 255});
  EXPECT_EQ(name->getLabel()->getString(), "Name");
  EXPECT_EQ(name->getLabel()->getColor(), TextField::kDefaultPlaceholderColor);
  name->attachToKeyboard();
  input().insertText("Ann");
  EXPECT_EQ(name->getLabel()->getString(), "Ann");
  EXPECT_EQ(name->getLabel()->getColor(), (Color3B{255, 255, 255}));
  EXPECT_EQ(name->getContentSize(), (Size{200, 30})) << "the box keeps its dimensions";
}

TEST_F(TextFieldTest, TheKeyboardStaysUpWhileItPassesFromFieldToField) {
  // The test registers the watcher nowhere: constructing it is enough to hear the notices, so it
  // has to exist before the first attach.
  KeyboardWatcher watcher;
  Ref<TextField> first = field();
  Ref<TextField> second = field();
  first->attachToKeyboard();
  second->attachToKeyboard();
  EXPECT_FALSE(first->isAttachedToKeyboard());
  input().insertText("x");
  EXPECT_EQ(first->getString(), "");
  EXPECT_EQ(second->getString(), "x");
  input().pressReturn();
  EXPECT_FALSE(input().isKeyboardOpen());
  // One opening and one closing for two attachments: passing the keyboard on must not flick it
  // shut and open again.
  EXPECT_EQ(switches_, (std::vector<bool>{true, false}));
  EXPECT_EQ(watcher.heard, (std::vector<std::string>{"will show", "did show", "will hide", "did hide"}));

  first->attachToKeyboard();
  // This leaves the scene with the last reference, so removeAllChildren really destroys the field.
  first.reset();
  scene_->removeAllChildren();
  EXPECT_FALSE(input().isKeyboardOpen()) << "a field destroyed while typing takes the keyboard down";
  EXPECT_EQ(switches_.back(), false);
}

TEST_F(TextFieldTest, TheCaretStandsAtTheEndOfTheTextAndALongTextKeepsItInSight) {
  const std::string longLatin(60, 'w');
  const std::string arabic = "\u0639\u0644\u064a";
  std::string longArabic;
  for (int i = 0; i < 20; ++i) longArabic += arabic;
  const struct {
    std::string text;
    bool caretLeftOfText;  // the end of a right-to-left text is its left edge
    bool overflows;
  } cases[] = {
      {"abc", false, false},
      {arabic, true, false},
      {longLatin, false, true},
      {longArabic, true, true},
  };
  for (const auto& c : cases) {
    Ref<TextField> name = field();
    name->attachToKeyboard();
    input().insertText(c.text);
    const Rect text = name->getLabel()->boundingBox();
    const Rect caret = name->getCaret()->boundingBox();
    EXPECT_TRUE(name->getCaret()->isVisible());
    // The caret touches the text from outside: its left edge meets the right end of "abc", while
    // its right edge meets the left end of the Arabic.
    EXPECT_NEAR(c.caretLeftOfText ? caret.maxX() : caret.minX(),
                c.caretLeftOfText ? text.minX() : text.maxX(), 0.01f)
        << c.text;
    EXPECT_GE(caret.minX(), 0) << "in the box: " << c.text;
    EXPECT_LE(caret.maxX(), 200) << c.text;
    // Clipping is on only for text wider than the box.
    EXPECT_EQ(name->getClipsChildren(), c.overflows) << c.text;
    name->detachFromKeyboard();
    EXPECT_FALSE(name->getCaret()->isVisible());
    name->removeFromParent();
  }
}

/// A delegate that is an engine object, so that the field forgets it once it is gone.
class Refusing : public Object, public TextFieldDelegate {
 public:
  bool textFieldShouldAttach(TextField*) override { return attach; }
  // The whole insertion is judged at once, so "no" is refused while "yes!" passes.
  bool textFieldShouldInsert(TextField*, std::string_view text) override { return text != "no"; }
  bool textFieldShouldDeleteBackward(TextField*, std::string_view removed) override { return removed != "!"; }
  void textFieldDidChange(TextField*) override { ++changes; }
  bool textFieldShouldReturn(TextField*) override { return false; }
  void textFieldDidDetach(TextField*) override { ++detaches; }
  bool attach = false;
  int changes = 0;
  int detaches = 0;
};

TEST_F(TextFieldTest, TheDelegateMayRefuseAndIsForgottenOnceDestroyed) {
  Ref<TextField> name = field();
  Ref<Refusing> delegate(new Refusing());
  name->setDelegate(delegate.get());
  EXPECT_FALSE(name->attachToKeyboard());
  delegate->attach = true;
  ASSERT_TRUE(name->attachToKeyboard());
  input().insertText("no");
  input().insertText("yes!");
  input().deleteBackward();
  EXPECT_EQ(name->getString(), "yes!");
  // Only "yes!" changed the text; the refused insertion and the refused deletion report nothing.
  EXPECT_EQ(delegate->changes, 1);
  input().pressReturn();
  EXPECT_TRUE(name->isAttachedToKeyboard()) << "the delegate kept the keyboard on return";
  input().closeKeyboard();
  EXPECT_EQ(delegate->detaches, 1);

  // The field holds no owning reference, so this destroys the delegate. With nobody left to refuse
  // it, "no" now goes in.
  delegate.reset();
  EXPECT_EQ(name->getDelegate(), nullptr);
  name->attachToKeyboard();
  input().insertText("no");
  EXPECT_EQ(name->getString(), "yes!no");
}

/// Records what an edit box tells its delegate.
class BoxWatcher : public EditBoxDelegate {
 public:
  void editBoxEditingDidBegin(EditBox*) override { heard.push_back("begin"); }
  void editBoxEditingDidEnd(EditBox*) override { heard.push_back("end"); }
  void editBoxTextChanged(EditBox*, const std::string& text) override { heard.push_back("text " + text); }
  void editBoxReturn(EditBox*) override { heard.push_back("return"); }
  std::vector<std::string> heard;
};

TEST_F(TextFieldTest, AnEditBoxBeginsOnATapAndEndsOnReturn) {
  testing::picture("holder.png", 30, 30);
  BoxWatcher watcher;
  Ref<EditBox> box = EditBox::create({200, 40}, Scale9Sprite::create("holder.png"));
  // The box covers x 140..340 and y 140..180, so the first tap misses by 40 points and the second
  // lands near a corner.
  box->setPosition({240, 160});  // by its centre
  box->setDelegate(&watcher);
  box->setMaxLength(3);
  scene_->addChild(box);
  EXPECT_EQ(box->getBackground()->getContentSize(), (Size{200, 40}));

  tap({100, 160});
  EXPECT_FALSE(box->isEditing()) << "outside the box";
  tap({330, 175});
  ASSERT_TRUE(box->isEditing());
  input().insertText("ab");
  // One place is left of three, so only "c" is taken, and the delegate hears the text as kept.
  input().insertText("cd");
  input().pressReturn();
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(box->getText(), "abc");
  EXPECT_EQ(watcher.heard, (std::vector<std::string>{"begin", "text ab", "text abc", "end", "return"}));
}

TEST_F(TextFieldTest, AnEditBoxShapesTypingByItsModeAndFlag) {
  const struct {
    EditBoxInputMode mode;
    EditBoxInputFlag flag;
    const char* typed;
    const char* kept;
    const char* shown;
  } cases[] = {
      {EditBoxInputMode::SingleLine, EditBoxInputFlag::Sensitive, "ann lee", "ann lee", "ann lee"},
      {EditBoxInputMode::Numeric, EditBoxInputFlag::Sensitive, "1a2-3", "123", "123"},
      {EditBoxInputMode::PhoneNumber, EditBoxInputFlag::Sensitive, "+1 (2)x", "+1 (2)", "+1 (2)"},
      {EditBoxInputMode::Any, EditBoxInputFlag::InitialCapsWord, "ann lee", "Ann Lee", "Ann Lee"},
      {EditBoxInputMode::Any, EditBoxInputFlag::InitialCapsSentence, "hi. yes", "Hi. Yes", "Hi. Yes"},
      {EditBoxInputMode::Any, EditBoxInputFlag::InitialCapsAllCharacters, "ok", "OK", "OK"},
      {EditBoxInputMode::Any, EditBoxInputFlag::Password, "pw", "pw", "\u2022\u2022"},
  };
  for (const auto& c : cases) {
    Ref<EditBox> box = EditBox::create({200, 40}, nullptr);
    box->setInputMode(c.mode);
    box->setInputFlag(c.flag);
    scene_->addChild(box);
    ASSERT_TRUE(box->beginEditing());
    // Characters go in singly, so the capitals must follow from the text already in the box.
    // Sending one byte at a time works only because the typed strings are ASCII.
    for (const char* p = c.typed; *p; ++p) input().insertText(std::string(1, *p));
    EXPECT_EQ(box->getText(), c.kept);
    EXPECT_EQ(box->getTextField()->getLabel()->getString(), c.shown);
    box->endEditing();
    box->removeFromParent();
  }
}

}  // namespace
}  // namespace engine
