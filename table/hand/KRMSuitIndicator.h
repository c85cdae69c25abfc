// Shows the trump suit of the hand: once it is named, the suit's picture pops up in the middle of the
// table, grows, and flies to the bottom-right corner, where it stays until the hand ends.
#pragma once

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMSuitIndicator : public KRMAbstractView {
 public:
  /// Suit numbers: 0 hearts, 1 diamonds, 2 spades, 3 clubs; this one clears the indicator.
  static constexpr int kNoTrump = 4;
  static constexpr engine::Vec2 kPopUpAt{240, 160};
  static constexpr engine::Vec2 kRestsAt{465, 15};

  static engine::Ref<KRMSuitIndicator> create() { return engine::create<KRMSuitIndicator>(); }
  bool init() override;

  void showSuitType(int suit);
  /// The picture of each suit, by suit number.
  static const char* pictureOf(int suit);
  /// The picture, once a suit was shown; null before.
  engine::Sprite* getPicture() const { return picture_.get(); }

 private:
  void finishAnimation();

  engine::Ref<engine::Sprite> picture_;
};

}  // namespace dovrin
