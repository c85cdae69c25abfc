// The first-time tip: a speech bubble with a short text, shown once per kind of hint (1 to 10) over
// whatever is on screen. While shown it takes every touch; once closing is enabled, the first touch
// anywhere posts the close action, on which the root object hides the tip and may show the next one.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/base/Dictionary.h"

namespace dovrin {

class KRMHintsView : public KRMBaseView {
 public:
  /// The kind of a tip that was never given one.
  static constexpr int kNoType = 11;
  static constexpr const char* kBackdrop = "ignoreInvitations.png";
  static constexpr const char* kDefaultTip = "hintsBG/normalPopup.png";
  static constexpr const char* kCloseButton = "hintsBG/closeHint.png";
  static constexpr float kTextSize = 32;
  /// The Arabic face is tall for its size: at 18 the longer texts ran out of their bubbles.
  static constexpr float kArabicTextSize = 12;
  /// The text wraps this much narrower than its bubble.
  static constexpr float kTextMargin = 60;

  /// A tip of the kind; `text` is shown only for a kind without a text of its own.
  static engine::Ref<KRMHintsView> create(int type, std::string_view text);
  bool initWithType(int type, std::string_view text);
  /// Shows the close button on the bubble's top-right corner; from now on a touch posts `action` (the
  /// text is not shown).
  void enableClose(std::string_view text, std::string_view action);
  /// The tap of the backdrop, of the close button and of any touch on the tip.
  void backTapInside();
  void closePopup(engine::Node* node);
  void animateIn();

  void buildView() override;
  bool onTouchBegan(engine::Touch& touch) override;

  virtual int getIndex() const { return type_; }
  virtual void setIndex(int type) { type_ = type; }
  virtual engine::Dictionary* getData() const { return data_.get(); }
  virtual void setData(engine::Dictionary* data) { data_ = engine::Ref<engine::Dictionary>(data); }

  bool isCloseEnabled() const { return closeEnabled_; }
  const std::string& getCloseAction() const { return closeAction_; }
  KRMButton* getBackdrop() const { return backdrop_.get(); }
  engine::Sprite* getTip() const { return tip_.get(); }
  engine::LayerColor* getTipLayer() const { return tipLayer_.get(); }
  engine::Label* getTextLabel() const { return text_.get(); }
  KRMButton* getCloseButton() const { return close_.get(); }

 private:
  KRMButton::Callback tapHandler();
  void buildTip();
  void buildText();

  int type_ = kNoType;
  std::string givenText_;
  engine::Ref<engine::Dictionary> data_;
  bool closeEnabled_ = false;
  std::string closeAction_;
  engine::Ref<KRMButton> backdrop_;
  engine::Ref<engine::Sprite> tip_;
  engine::Ref<engine::LayerColor> tipLayer_;
  engine::Ref<engine::Label> text_;
  engine::Ref<KRMButton> close_;
};

}  // namespace dovrin
