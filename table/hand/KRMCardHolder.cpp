/*
 * Lays out the player's hand as a fixed row of reused cards and turns touches into a played card.
 * drawCardsWithData fills the slots, enablePlaying opens the turn, and touches then pass through
 * cardAt to setSelected, which lifts one card and shows the confirm button. Confirming sends the
 * card's code to the game engine and closes the turn through disablePlaying. At most one card is
 * selected, and the confirm button is shown only while there is one.
 */
#include "table/hand/KRMCardHolder.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/kit/TouchPriority.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/scene/Touch.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/hand/ConfirmButton.h"
#include "table/hand/Vibration.h"
#include "table/scene/KRMDovrinGameLayer.h"

namespace dovrin {
namespace {

// The card at index i rests at x = 80 + 20 * i, so index 3 is at (140, 30). Cards are 60 wide, so
// each covers all but a 20-wide strip of the one before it.
constexpr engine::Vec2 kFirstCard{80, 30};
constexpr float kCardSpacing = 20;
constexpr float kLiftedScale = 1.2f;
constexpr engine::Vec2 kLift{10, 20};
constexpr float kLiftSeconds = 0.1f;
/// A card is hit from this share of its width left of its middle.
constexpr float kHitLeft = 0.6f;
/// Where a finger lifts a card: this far into the strip that the next card leaves uncovered.
constexpr float kStripTouch = 10;

constexpr engine::Vec2 kConfirmInHolder{145, 430};
constexpr float kConfirmShownScale = 1.25f;
constexpr float kConfirmSeconds = 0.2f;
constexpr float kConfirmImageScale = 0.45f;
constexpr uint8_t kConfirmImageOpacity = 204;
constexpr float kConfirmImageHeight = 0.63f;
constexpr float kConfirmTextSize = 20;
/// The Arabic words are wider: this size keeps them inside the button.
constexpr float kConfirmTextSizeArabic = 11;
constexpr float kConfirmTextY = 15;

engine::Ref<engine::FiniteTimeAction> scaleAndMove(float scale, engine::Vec2 to) {
  return engine::Spawn::create(
      {engine::ScaleTo::create(kLiftSeconds, scale), engine::MoveTo::create(kLiftSeconds, to)});
}

}  // namespace

void KRMCardHolder::buildView() {
  LoadspriteSheet(kCardSheet);
  for (int i = 0; i < kCardCount; ++i) {
    engine::Ref<KRMCard> card = KRMCard::create();
    card->setScale(1);
    card->setPosition(homeOf(i));
    card->setOriginPoint(homeOf(i));
    addChild(card);
    cards_.push_back(std::move(card));
  }
  setTouchPriority(TouchPriority::Table);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  buildConfirmButton();
  setAnchorPoint({0.5f, 0.5f});
}

void KRMCardHolder::buildConfirmButton() {
  confirmButton_ = createConfirmButton({byLanguage<std::string>(kConfirmText, kConfirmTextArabic),
                                        byLanguage(kConfirmTextSize, kConfirmTextSizeArabic), kConfirmTextY},
                                       [this](engine::MenuItem*) { confirmCardHandler(); });
  engine::Node* content = confirmButton_->getChildByTag(KRMButton::kItemTag);
  const engine::Size size = content->getContentSize();
  confirmImage_ = createImageView("");
  confirmImage_->setOpacity(kConfirmImageOpacity);
  confirmImage_->setScale(kConfirmImageScale);
  confirmImage_->setPosition({size.width * 0.5f, size.height * kConfirmImageHeight});
  content->addChild(confirmImage_);
  setViewXY(*confirmButton_, kConfirmInHolder);
  addChild(confirmButton_);
}

engine::Vec2 KRMCardHolder::homeOf(int index) {
  return {kFirstCard.x + kCardSpacing * static_cast<float>(index), kFirstCard.y};
}

void KRMCardHolder::drawCardsWithData(const std::vector<std::string>& codes) {
  // A deal is ignored during the player's turn, and so is a list that does not have exactly one
  // entry per slot; gaps must be given as kEmptySlot.
  if (playing_ || codes.size() != kCardCount) return;
  // The selection is cleared directly, not through setSelected, because the loop below puts every
  // card back at once and no drop animation is wanted.
  selectedCard_ = nullptr;
  showHighlitedCard(false);
  for (int i = 0; i < kCardCount; ++i) {
    KRMCard& card = *cards_[i];
    const std::string& code = codes[i];
    const bool empty = code == kEmptySlot;
    card.stopAllActions();
    card.setScale(1);
    card.setPosition(homeOf(i));
    card.setOriginPoint(homeOf(i));
    // An empty slot counts as played, which keeps getCard and cardAt from finding it even though
    // it still carries its previous code.
    card.setIsPlayed(empty);
    card.setVisible(!empty);
    if (empty) continue;
    card.setCardType(code);
    card.setCardTextureGfx(code + ".png");
    // New cards stay grey and cannot be picked until enablePlaying.
    card.setEnabled(false);
  }
}

void KRMCardHolder::drawCardWithData(const std::string& code) {
  // Whatever was lifted, the turn is over once a card leaves the hand: a later confirm must not play it.
  setSelected(nullptr);
  KRMCard* card = getCard(code);
  if (!card) return;
  card->setVisible(false);
  card->setIsPlayed(true);
}

// Played cards are skipped, so a stale code in a used slot is never matched; of two equal codes
// still in the hand, the leftmost slot wins.
KRMCard* KRMCardHolder::getCard(const std::string& code) const {
  for (const engine::Ref<KRMCard>& card : cards_) {
    if (!card->getIsPlayed() && card->getCardType() == code) return card.get();
  }
  return nullptr;
}

// Only the exact suit is enabled and there is no fallback: for a hand with no card of that suit
// the caller has to pass kAnySuit, or nothing can be picked. Played cards may be enabled too, but
// cardAt leaves them out.
void KRMCardHolder::enablePlaying(int suit) {
  playing_ = true;
  vibrateForTurn();
  for (const engine::Ref<KRMCard>& card : cards_)
    card->setEnabled(suit == kAnySuit || card->getCardIntType() == suit);
}

void KRMCardHolder::disablePlaying() {
  playing_ = false;
  setSelected(nullptr);
  for (const engine::Ref<KRMCard>& card : cards_) {
    card->setEnabled(false);
    card->showInfo(false);
  }
}

void KRMCardHolder::setSelected(KRMCard* card) {
  // A disabled card counts as no card, so choosing one also drops the card lifted before.
  if (card && !card->getEnabled()) card = nullptr;
  // A finger moving within the same card ends here; otherwise each move would restart the lift and
  // the sound.
  if (card == selectedCard_.get()) return;
  if (selectedCard_) drop(*selectedCard_);
  selectedCard_ = engine::Ref(card);
  if (!card) {
    showHighlitedCard(false);
    return;
  }
  lift(*card);
  setImageWithFrame(*confirmImage_, card->getTexturePath());
  confirmImage_->setScale(kConfirmImageScale);
  showHighlitedCard(true);
  card->playSound();
}

void KRMCardHolder::lift(KRMCard& card) {
  card.stopAllActions();
  // The goal is counted from the origin point, not the current position, so interrupted lifts do
  // not add up. A card at home on (140, 30) goes to (150, 50) at 1.2 times its size.
  card.runAction(scaleAndMove(kLiftedScale, card.getOriginPoint() + kLift));
}

void KRMCardHolder::drop(KRMCard& card) {
  card.stopAllActions();
  card.runAction(scaleAndMove(1, card.getOriginPoint()));
}

void KRMCardHolder::showHighlitedCard(bool shown) {
  if (shown == confirmShown_) return;
  confirmShown_ = shown;
  // This also cancels a Hide still waiting at the end of an earlier shrink, which would otherwise
  // make a button that was just shown again disappear.
  confirmButton_->stopAllActions();
  if (shown) {
    confirmButton_->setVisible(true);
    confirmButton_->runAction(engine::ScaleTo::create(kConfirmSeconds, kConfirmShownScale));
    return;
  }
  // Hide comes last in the sequence so that the shrinking can be seen.
  confirmButton_->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kConfirmSeconds, kConfirmHiddenScale), engine::Hide::create()}));
}

void KRMCardHolder::confirmCardHandler() {
  if (!selectedCard_) return;
  const engine::Ref<KRMCard> card = selectedCard_;
  card->setVisible(false);
  // The card is marked as played before it is sent, so a lookup by code during the call no longer
  // finds it.
  card->setIsPlayed(true);
  if (getFacade() && getFacade()->getGameEngine())
    getFacade()->getGameEngine()->sendPlayedCard(card->getCardType());
  // This clears the selection as well, and the drop it starts brings the now invisible card home
  // at scale 1, ready for reuse.
  disablePlaying();
}

// Empties the hand whatever state the turn is in. With playing_ cleared the next drawCardsWithData
// is accepted, and that call also restores the positions, which are left alone here.
void KRMCardHolder::reset() {
  playing_ = false;
  selectedCard_ = nullptr;
  for (const engine::Ref<KRMCard>& card : cards_) {
    card->stopAllActions();
    card->setVisible(false);
    card->setIsPlayed(false);
    card->setScale(1);
  }
  showHighlitedCard(false);
}

// Only visible cards are listed, in slot order, so an index in the result need not be a slot
// number. getCardsTexturePaths follows the same rule.
std::vector<engine::Texture2D*> KRMCardHolder::getImages() const {
  std::vector<engine::Texture2D*> images;
  for (const engine::Ref<KRMCard>& card : cards_) {
    if (card->isVisible()) images.push_back(card->getImage());
  }
  return images;
}

std::vector<std::string> KRMCardHolder::getCardsTexturePaths() const {
  std::vector<std::string> paths;
  for (const engine::Ref<KRMCard>& card : cards_) {
    if (card->isVisible()) paths.push_back(card->getTexturePath());
  }
  return paths;
}

// The inverse of cardAt: for the resting card at index 2, x = 120, the hit area starts at 120 - 36
// = 84 and the result is x = 94. The next card's area starts at 104, so cardAt finds index 2 there
// if it is enabled.
engine::Vec2 KRMCardHolder::touchPointOf(const KRMCard& card) const {
  const engine::Vec2 at = card.getPosition();
  const float left = at.x - kHitLeft * card.boundingBox().size.width;
  return convertToWorldSpace({left + kStripTouch, at.y});
}

KRMCard* KRMCardHolder::cardAt(engine::Vec2 world) const {
  const engine::Vec2 point = convertToNodeSpace(world);
  // The topmost card is the last one added.
  for (std::size_t i = cards_.size(); i-- > 0;) {
    KRMCard& card = *cards_[i];
    const engine::Size size = card.boundingBox().size;
    const engine::Vec2 at = card.getPosition();
    // The area reaches 0.6 of the width to the left of the middle and 0.4 to the right: 36 and 24
    // for a resting card, more for a lifted one, since the bounding box includes the scale.
    const engine::Rect hit({at.x - kHitLeft * size.width, at.y - 0.5f * size.height}, size);
    // A card that cannot be played does not block the search, so a touch on a grey card can pick a
    // playable one beneath it.
    if (hit.contains(point) && card.getEnabled() && !card.getIsPlayed()) return &card;
  }
  return nullptr;
}

bool KRMCardHolder::onTouchBegan(engine::Touch& touch) {
  // The first contact selects just as a move does, so a plain tap is enough to lift a card.
  onTouchMoved(touch);
  return true;
}

void KRMCardHolder::onTouchMoved(engine::Touch& touch) {
  if (!playing_) return;
  touchPoint_ = touch.getLocation();
  KRMCard* chosen = nullptr;
  // boundingBox is in the parent's coordinates, so the touch is converted for this test, while
  // cardAt takes the world point and converts it itself.
  const engine::Vec2 inParent = getParent() ? getParent()->convertToNodeSpace(touchPoint_) : touchPoint_;
  if (boundingBox().contains(inParent)) chosen = cardAt(touchPoint_);
  if (getFacade() && getFacade()->getDovrinGame())
    getFacade()->getDovrinGame()->pickingCard(chosen != nullptr);
  // Leaving the holder or its playable cards gives null here, which drops the lifted card and
  // hides the confirm button.
  setSelected(chosen);
}

}  // namespace dovrin
