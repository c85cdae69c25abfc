// One card of a claim as the claim row reveals it: a card back with its number in the row, and the card's
// rank beside its suit picture.
#pragma once

#include <string>

#include "foundation/kit/KRMSprite.h"

namespace dovrin {

class KRMBurstItem : public KRMSprite {
 public:
  static engine::Ref<KRMBurstItem> create(int number) { return engine::create<KRMBurstItem>(number); }
  using KRMSprite::init;
  bool init(int number) { return initWithNumber(number); }
  /// `number` (0..4) picks the number picture under the card.
  bool initWithNumber(int number);

  void drawPlayedCard(const std::string& card);

  engine::Label* getRankLabel() const { return rankLabel_.get(); }
  engine::Sprite* getSuitSprite() const { return suitSprite_.get(); }

 private:
  engine::Ref<engine::Sprite> suitSprite_;
  engine::Ref<engine::Label> rankLabel_;
};

}  // namespace dovrin
