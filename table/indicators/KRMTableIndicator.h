// One seat's mark in the middle of the table: a small bubble with the seat's bid, or, once the seat has
// played in this trick, a card mark with the rank beside the suit picture. Each seat's mark leans towards
// its seat, so the pictures and their insides differ by seat.
#pragma once

#include <string>

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMTableIndicator : public KRMAbstractView {
 public:
  static constexpr float kSide = 40;
  static constexpr int kNoSeat = -1;

  static engine::Ref<KRMTableIndicator> create() { return engine::create<KRMTableIndicator>(); }
  using KRMAbstractView::init;
  /// Transparent, 40 x 40, with every picture and label made but the card mark hidden.
  bool init() override;

  /// Takes the seat's pictures and places; a negative seat only clears the bid bubble.
  void setSeat(int seat);
  int getSeat() const { return seat_; }
  /// The bid, "P" for "-1" (a pass), in the bubble; the card mark hides.
  void drawBetLabel(const std::string& bid);
  /// The card's rank beside its suit picture on the card mark, with the seat's placing sound.
  void drawPlayedCard(const std::string& card);
  /// Puts the card mark where the seat's card lands and shows the mark; `order` (the card's place in the
  /// trick) does not change where.
  void animatePlayedCard(int order);
  void removeCurrentPlayedCard();
  /// Hides the bid bubble and the suit picture.
  void hideContent();

  const std::string& getPlayedCard() const { return playedCard_; }
  void setPlayedCard(const std::string& card) { playedCard_ = card; }

  engine::Sprite* getBidBackground() const { return bidBackground_.get(); }
  engine::Label* getBidLabel() const { return bidLabel_.get(); }
  engine::Label* getRankLabel() const { return rankLabel_.get(); }
  engine::Sprite* getSuitSprite() const { return suitSprite_.get(); }
  engine::Sprite* getCardBackground() const { return cardBackground_.get(); }

 private:
  engine::Ref<engine::Sprite> bidBackground_;
  engine::Ref<engine::Label> bidLabel_;
  engine::Ref<engine::Label> rankLabel_;
  int seat_ = kNoSeat;
  engine::Ref<engine::Sprite> suitSprite_;
  engine::Ref<engine::Sprite> cardBackground_;
  engine::Ref<engine::LayerColor> cardContainer_;
  std::string playedCard_;
};

}  // namespace dovrin
