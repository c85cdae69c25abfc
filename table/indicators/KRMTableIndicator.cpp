/*
 * Shows one seat's mark on the table, either its bid or the card it played. setSeat() picks the
 * pictures and places for the seat and stores the seat number, which the later calls use for the
 * sound and the landing place. drawBetLabel() and drawPlayedCard() each show one background and
 * hide the other, so the two do not stand together. The nodes are created once in init() and
 * afterwards only refilled, moved, shown or hidden.
 */
#include "table/indicators/KRMTableIndicator.h"

#include <array>
#include <string_view>

#include "foundation/sound/KRMSoundManager.h"
#include "table/indicators/CardMark.h"

namespace dovrin {
namespace {

constexpr const char* kMarkFont = "Helvetica";
constexpr float kMarkFontSize = 14;
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Vec2 kBidBackgroundAt{-15, -5};
constexpr float kSuitScale = 0.4f;
constexpr engine::Vec2 kSuitAt{0, 7};
constexpr float kRankRightOfSuit = 12;
constexpr const char* kPass = "-1";
constexpr const char* kPassMark = "P";

/// What differs from seat to seat: the pictures, where the texts go inside them, and where the card lands.
struct SeatLook {
  const char* bidPicture;
  const char* cardPicture;
  engine::Vec2 bidLabelAt;
  engine::Vec2 cardContainerAt;
  engine::Vec2 cardLandsAt;
  const char* placingSound;
};

// Indexed by seat: seats 0 and 3 share one bid picture and seats 1 and 2 the other, while each has
// its own card picture and sound.
constexpr std::array<SeatLook, 4> kSeatLooks = {{
    {"Bet1.png", "CardIndicator0.png", {25, 15}, {10, 11}, {-5, -5}, "Sounds/Dovrin_PlaceCard_1.mp3"},
    {"Bet2.png", "CardIndicator1.png", {15, 15}, {35, 10}, {-20, -5}, "Sounds/Dovrin_PlaceCard_2.mp3"},
    {"Bet2.png", "CardIndicator2.png", {15, 15}, {30, 12}, {-20, -45}, "Sounds/Dovrin_PlaceCard_3.mp3"},
    {"Bet1.png", "CardIndicator3.png", {25, 15}, {12, 11}, {-5, -45}, "Sounds/Dovrin_PlaceCard_4.mp3"},
}};

// Gives null for a seat outside 0..3, which each caller has to check.
const SeatLook* lookOf(int seat) {
  return seat >= 0 && seat < static_cast<int>(kSeatLooks.size()) ? &kSeatLooks[seat] : nullptr;
}

engine::Ref<engine::Label> blackLabel() {
  engine::Ref<engine::Label> label = engine::Label::create("", kMarkFont, kMarkFontSize);
  label->setColor(kBlack);
  return label;
}

}  // namespace

bool KRMTableIndicator::init() {
  if (!KRMAbstractView::init(engine::Color4B{0, 0, 0, 0}, kSide, kSide)) return false;
  bidBackground_ = engine::Sprite::create();
  bidBackground_->setPosition(kBidBackgroundAt);
  addChild(bidBackground_);
  bidLabel_ = blackLabel();
  bidBackground_->addChild(bidLabel_);
  rankLabel_ = blackLabel();
  suitSprite_ = engine::Sprite::create();
  cardBackground_ = engine::Sprite::create();
  // No card has been played yet, so its background stays hidden until drawPlayedCard().
  cardBackground_->setVisible(false);
  addChild(cardBackground_);
  cardContainer_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, 0, 0);
  // Suit and rank hang in this container inside the card background, so moving or hiding the
  // background takes them along.
  cardBackground_->addChild(cardContainer_);
  cardContainer_->addChild(suitSprite_);
  cardContainer_->addChild(rankLabel_);
  return true;
}

void KRMTableIndicator::setSeat(int seat) {
  setImageFor(*bidBackground_, "");
  const SeatLook* look = lookOf(seat);
  // An unknown seat stops here, so seat_, the card picture and the inner positions keep their
  // earlier values.
  if (!look) return;
  setImageFor(*bidBackground_, look->bidPicture);
  setImageFor(*cardBackground_, look->cardPicture);
  bidLabel_->setPosition(look->bidLabelAt);
  cardContainer_->setPosition(look->cardContainerAt);
  seat_ = seat;
}

void KRMTableIndicator::drawBetLabel(const std::string& bid) {
  // The bid "-1" is shown as "P"; any other text appears unchanged.
  bidLabel_->setString(bid == kPass ? kPassMark : bid);
  bidLabel_->setColor(kBlack);
  bidBackground_->setVisible(true);
  // Undoes hideContent() for the suit; it still cannot be seen while its card background is
  // hidden.
  suitSprite_->setVisible(true);
  cardBackground_->setVisible(false);
}

void KRMTableIndicator::drawPlayedCard(const std::string& card) {
  playedCard_ = card;
  CardMark::of(card).paint(*suitSprite_, *rankLabel_);
  bidBackground_->setVisible(false);
  suitSprite_->setVisible(true);
  cardBackground_->setVisible(true);
  // Scale and place are set after painting, on every card; the rank then stands at (12, 7), level
  // with the suit.
  suitSprite_->setScale(kSuitScale);
  suitSprite_->setPosition(kSuitAt);
  rankLabel_->setPosition({kSuitAt.x + kRankRightOfSuit, kSuitAt.y});
  if (const SeatLook* look = lookOf(seat_))
    KRMSoundManager::getInstance()->playButtonSound(look->placingSound);
}

void KRMTableIndicator::animatePlayedCard(int /*order*/) {
  // The card is put at its landing place in one step, and `order` has no effect.
  if (const SeatLook* look = lookOf(seat_)) cardBackground_->setPosition(look->cardLandsAt);
  cardBackground_->setScale(1);
  setVisible(true);
}

// Only hides the card; playedCard_ keeps its code.
void KRMTableIndicator::removeCurrentPlayedCard() { cardBackground_->setVisible(false); }

void KRMTableIndicator::hideContent() {
  // Hides the bid and the suit picture; the card background and the rank keep their own
  // visibility.
  bidBackground_->setVisible(false);
  suitSprite_->setVisible(false);
}

}  // namespace dovrin
