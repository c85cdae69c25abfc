// The table's chat popup: a scrolling history of the last chat lines and table announcements, and a
// one-line field in which the local player types a message for the other players. Tapping the field
// raises the keyboard and lifts the panel above it; when the keyboard goes down the typed text is sent.
// It hears the engine's keyboard notices, asks nothing of the field's edits, and is the Java keyboard
// bridge's listener, which tells it when the device keyboard hides.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/KRMBasePopup.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/TextField.h"
#include "platform/engine/widgets/TextInput.h"
#include "services/bridges/BridgeListeners.h"

namespace dovrin {

class KRMChatHistory : public KRMBasePopup,
                       public engine::TextInputDelegate,
                       public engine::TextFieldDelegate,
                       public KeyboardListener {
 public:
  static constexpr const char* kPanel = "GameSettings/settings_panel.png";
  static constexpr const char* kIcon = "ChatIcon.png";
  static constexpr const char* kRule = "ChatHistoryLine.png";
  /// The history keeps this many lines, the newest last.
  static constexpr std::size_t kMaxLines = 21;
  /// A typed text longer than this many bytes is cut and marked "...".
  static constexpr std::size_t kSendLimit = 20;
  /// How many bytes a cut text keeps, at most.
  static constexpr std::size_t kSendKeep = 55;
  static constexpr int kPriority = -240;
  /// The scroll view and the close buttons.
  static constexpr int kInnerPriority = -249;
  /// A touch that moves no farther than this on either axis is a tap.
  static constexpr float kTapSlop = 5;

  static engine::Ref<KRMChatHistory> create() { return engine::create<KRMChatHistory>(); }
  static engine::Ref<KRMChatHistory> create(engine::Color4B color, float width, float height) {
    return engine::create<KRMChatHistory>(color, width, height);
  }
  using KRMBasePopup::init;
  /// The base popup, then the history, the field and the rules; registers with the keyboard bridge.
  bool init(engine::Color4B color, float width, float height) override;
  engine::Ref<engine::Sprite> createPopupBack() override;

  /// Shows the popup with the field holding the keyboard.
  void show();
  /// The line "name text".
  void addChatMessage(const std::string& name, const std::string& text);
  /// Appends a line unless it repeats the last one.
  void addSystemMessage(const std::string& line);
  void dismissChatHistory();
  void buttonHandler() override;
  /// Attaches the field to the keyboard and lifts the panel, or detaches it and puts the panel back.
  void onClickTrackNode(bool attach);
  /// The device keyboard went down: sends what the field holds and puts everything back.
  void moveDownUIPositions() override;
  /// A typed text as it is sent: cut and marked when it is long.
  static std::string clipForSending(std::string_view text);

  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& touch) override;

  void keyboardWillShow(const engine::KeyboardNotice& notice) override;
  void keyboardWillHide(const engine::KeyboardNotice& notice) override;
  /// The placeholder gives way while the field holds the keyboard, so that the caret never stands in it.
  void textFieldDidAttach(engine::TextField* field) override;
  void textFieldDidDetach(engine::TextField* field) override;

  const std::vector<std::string>& getLines() const { return lines_; }
  engine::TextField* getTextField() const { return textField_.get(); }
  engine::TextField* getAttachedField() const { return attachedField_.get(); }
  engine::ScrollView* getScrollView() const { return scrollView_.get(); }
  engine::Label* getHistoryLabel() const { return historyLabel_.get(); }

 private:
  void buildHeader();
  void buildHistory();
  void buildTextField();
  /// Sends the text through the table client and empties the field.
  void sendAndClear(const std::string& text);
  /// The close button at the window's right edge, this many of its heights from the top to its centre.
  void placeCloseButton(float heightsBelowTop);
  /// How far the panel rises above the keyboard in a window of this height.
  static float keyboardRise(float windowHeight);
  /// Lifts the panel by this much, or less where more would take its top edge out of the window.
  void liftPanel(float rise);

  engine::WeakRef<engine::TextField> attachedField_;
  engine::Vec2 touchBegin_{-1, -1};
  engine::Ref<engine::TextField> textField_;
  engine::Ref<engine::ScrollView> scrollView_;
  engine::Ref<engine::Label> historyLabel_;
  std::vector<std::string> lines_;
  std::string lastLine_;
};

}  // namespace dovrin
