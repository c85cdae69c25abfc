// A one-line label in a fixed box: a text that fits is centred, a wider one starts at the box's left edge
// and, once scrolling is on, runs right to left in a loop. The box clips the label to itself on screen.
#pragma once

#include <string_view>

#include "foundation/kit/KRMSprite.h"

namespace dovrin {

class KRMScrollingLabel : public KRMSprite {
 public:
  static constexpr float kFirstDelay = 4;
  static constexpr float kFirstRunSeconds = 15;
  static constexpr float kRestartDelay = 2;
  static constexpr float kRestartRunSeconds = 20;
  static constexpr float kLoopDelay = 2;
  static constexpr float kLoopRunSeconds = 15;

  static engine::Ref<KRMScrollingLabel> create() { return engine::create<KRMScrollingLabel>(); }
  using KRMSprite::init;
  bool init() override;

  /// Shows the text; the same text again changes nothing, so a running marquee goes on.
  void setLabelText(std::string_view text);
  /// Starts or stops the marquee; nothing for a text that fits the box.
  void setAnimEnabled(bool on);
  void scrollingFinished();

  engine::Label* getLabel() const { return label_.get(); }
  bool isScrollingEnabled() const { return scrolling_; }

 private:
  /// Puts the label's left edge on the box's left edge, halfway up.
  void placeAtStart();
  void run(float delay, float seconds);

  engine::Ref<engine::Label> label_;
  bool scrolling_ = false;
};

}  // namespace dovrin
