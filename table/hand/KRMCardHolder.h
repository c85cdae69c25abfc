// The player's hand at the bottom of the table: thirteen cards fanned 20 points apart, lifted by a finger
// that rests or drags over them, and the confirm button that shows the lifted card and plays it. Only the
// cards that the rules allow can be lifted, and only while it is the player's turn.
//
// How a test plays a card with real touches: after the turn to play, touch the card where the next one
// leaves it uncovered, 10 points in from the left edge of its picture at mid height (`touchPointOf`, in
// world space). Its picture is the card sheet's frame named by its code, "AS.png" for the ace of spades;
// the claim button shows the same frames, above the hand, while a claim is offered. The card rises and
// the confirm button shows its picture; then tap the text "Play card!" (Arabic "إلعب بطاقة!"), which is
// on screen only while a card is lifted.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/KRMAbstractView.h"
#include "foundation/kit/KRMButton.h"
#include "table/hand/KRMCard.h"

namespace dovrin {

class KRMCardHolder : public KRMAbstractView {
 public:
  static constexpr int kCardCount = 13;
  /// Any card may be played.
  static constexpr int kAnySuit = -1;
  static constexpr const char* kEmptySlot = "00";
  static constexpr const char* kCardSheet = "Cards.plist";
  static constexpr const char* kConfirmText = "Play card!";
  static constexpr const char* kConfirmTextArabic = "إلعب بطاقة!";

  static engine::Ref<KRMCardHolder> create() { return engine::create<KRMCardHolder>(); }

  /// The cards and the confirm button; the touches start once the hand is on the stage.
  void buildView();

  /// Deals the hand: exactly 13 codes, "00" for an empty slot; ignored while the player may play.
  void drawCardsWithData(const std::vector<std::string>& codes);
  /// The card has left the hand; its place stays empty.
  void drawCardWithData(const std::string& code);
  /// The player's turn: the cards of the suit (or every card for `kAnySuit`) may be lifted.
  void enablePlaying(int suit);
  void disablePlaying();
  bool isPlaying() const { return playing_; }

  void setSelected(KRMCard* card);
  KRMCard* getSelectedCard() const { return selectedCard_.get(); }
  void showHighlitedCard(bool shown);
  bool isConfirmShown() const { return confirmShown_; }
  /// Plays the lifted card, if any.
  void confirmCardHandler();
  void reset();

  KRMButton* getConfirmButton() const { return confirmButton_.get(); }
  const std::vector<engine::Ref<KRMCard>>& getCards() const { return cards_; }
  /// The card with that code that is still in the hand, or null.
  KRMCard* getCard(const std::string& code) const;
  /// Where a finger lifts the card, in world space: inside the strip that the next card leaves uncovered.
  engine::Vec2 touchPointOf(const KRMCard& card) const;
  /// The pictures, or the sheet's frame names, of the cards still shown, left to right.
  std::vector<engine::Texture2D*> getImages() const;
  std::vector<std::string> getCardsTexturePaths() const;

  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchMoved(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& /*touch*/) override {}
  void onTouchCancelled(engine::Touch& /*touch*/) override {}

 private:
  void buildConfirmButton();
  /// The topmost card under the world point that may be lifted, or null.
  KRMCard* cardAt(engine::Vec2 world) const;
  void lift(KRMCard& card);
  void drop(KRMCard& card);
  static engine::Vec2 homeOf(int index);

  std::vector<engine::Ref<KRMCard>> cards_;
  engine::Ref<KRMCard> selectedCard_;
  bool playing_ = false;
  engine::Vec2 touchPoint_;
  engine::Ref<engine::Sprite> confirmImage_;
  bool confirmShown_ = false;
  engine::Ref<KRMButton> confirmButton_;
};

}  // namespace dovrin
