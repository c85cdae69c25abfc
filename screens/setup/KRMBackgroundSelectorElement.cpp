/*
 * Builds one location card in a fixed order: picture and frame, name strip, record, then figures.
 * The strip and the figures are placed from the picture's box, so it comes first, and the record
 * is read before the figures because their labels print its numbers once. A table keyed by picture
 * file name gives the card its place in the member's list and its level. Cards joined by their
 * links move together as a ring.
 */
#include "screens/setup/KRMBackgroundSelectorElement.h"

#include <array>
#include <string>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {
namespace {

constexpr const char* kBackground = "Misc/thumbBG.png";
constexpr const char* kBorder = "Misc/thumbFrame.png";
constexpr float kBackgroundScale = 1.05f;
// Both drops count down from the middle of the card: the picture stands 4 below it and the frame
// 7.5, so the frame sits 3.5 lower than the picture.
constexpr float kBackgroundDrop = 4;
constexpr float kBorderDrop = 7.5f;
constexpr int kBorderZ = 1;
const engine::Color4B kNameStripColour{0, 0, 0, 200};
constexpr float kNameStripHeight = 20;
/// The name stands in the middle of what the frame's top edge leaves of the strip.
constexpr float kNameAboveStrip = 9;
constexpr float kFigureIconScale = 0.5f;
constexpr float kNameSize = 18;
constexpr float kArabicNameSize = 10;
constexpr float kFigureSize = 14;
constexpr float kArabicFigureSize = 10;
constexpr float kLevelSize = 18;
constexpr float kArabicLevelSize = 12;
/// Rows of the fee and the wins, below the picture's centre.
constexpr float kFeeRow = 50;
constexpr float kWinsRow = 70;
/// Where a row's label sits beside the centre: the wins row stands out further.
constexpr float kFeeShift = 10;
constexpr float kWinsShift = 20;
/// The icon after a label starts this share of the label's width past its centre.
constexpr float kIconAfter = 1.5f;
constexpr float kIconAfterArabic = 1.65f;
/// Arabic icons stand a little higher, on the line of the Arabic letters, and still clear of the frame.
constexpr float kArabicIconLift = 2;
constexpr int kLockZ = 2;
/// The least room between the lock and the level beside it.
constexpr float kLockGap = 2;
constexpr engine::Color3B kLockedTint{128, 128, 128};

/// A location's place in the member's location list and the level that opens it, by its picture.
struct LocationRank {
  const char* thumb;
  int record;
  int level;
};
// Searched by picture, so a card's place in the strip does not matter: Thumb5.jpg reads record 3
// and opens at level 4. Keep the size equal to the number of rows, or rankOf meets a null name.
constexpr std::array<LocationRank, 10> kRanks{{
    {"Thumb0.jpg", 0, 0},
    {"Thumb1.jpg", 1, 1},
    {"Thumb3.jpg", 2, 2},
    {"Thumb5.jpg", 3, 4},
    {"Thumb7.jpg", 4, 6},
    {"Thumb8.jpg", 5, 8},
    {"Thumb10.jpg", 6, 10},
    {"Thumb12.jpg", 7, 14},
    {"Thumb16.jpg", 8, 18},
    {"Thumb19.jpg", 9, 22},
}};

// Compares whole names, extension included; null for a picture the table lacks. The pointer leads
// into the constant table and stays valid.
const LocationRank* rankOf(std::string_view thumb) {
  for (const LocationRank& rank : kRanks) {
    if (thumb == rank.thumb) return &rank;
  }
  return nullptr;
}

std::string withNumber(std::string_view pattern, int number) {
  std::string text(pattern);
  text += std::to_string(number);
  return text;
}

/// An icon in the card at `position`, at half its size.
engine::Sprite* addIcon(engine::Node& card, const char* picture, engine::Vec2 position) {
  engine::Ref<engine::Sprite> icon = engine::Sprite::create(picture);
  if (!icon) return nullptr;
  icon->setScale(kFigureIconScale);
  icon->setPosition(position);
  card.addChild(icon);
  return icon.get();
}

}  // namespace

engine::Ref<KRMBackgroundSelectorElement> KRMBackgroundSelectorElement::create(
    std::string_view thumb, std::string_view name, const engine::Dictionary* records) {
  engine::Ref<KRMBackgroundSelectorElement> card(new KRMBackgroundSelectorElement());
  return card->init(thumb, name, records) ? card : nullptr;
}

bool KRMBackgroundSelectorElement::init(std::string_view thumb, std::string_view name,
                                        const engine::Dictionary* records) {
  if (!engine::LayerColor::init(engine::Color4B(255, 255, 255, 0), 0, 0)) return false;
  thumb_ = thumb;
  addPicture(thumb);
  // The later steps use the background and the frame without checking, so a card lacking either is
  // refused; a missing thumb only leaves the background bare.
  if (!background_ || !border_) return false;
  addNameStrip(name);
  readRecord(records);
  addFigures();
  return true;
}

void KRMBackgroundSelectorElement::addPicture(std::string_view thumb) {
  background_ = engine::Sprite::create(kBackground);
  border_ = engine::Sprite::create(kBorder);
  if (!background_ || !border_) return;
  background_->setScale(kBackgroundScale);
  const engine::Size inner = background_->getContentSize();
  thumbSprite_ = engine::Sprite::create(thumb);
  if (thumbSprite_) {
    const engine::Size picture = thumbSprite_->getContentSize();
    // Each axis is stretched on its own to fill the background, so proportions may change: a 400
    // by 100 picture on a 200 by 100 background is scaled by 0.5 in width and 1 in height.
    thumbSprite_->setScale(inner.width / picture.width, inner.height / picture.height);
    thumbSprite_->setPosition({inner.width / 2, inner.height / 2});
    background_->addChild(thumbSprite_);
  }
  const engine::Size size = border_->getContentSize();
  setContentSize(size);
  background_->setPosition({size.width / 2, size.height / 2 - kBackgroundDrop});
  border_->setPosition({size.width / 2, size.height / 2 - kBorderDrop});
  addChild(background_);
  addChild(border_, kBorderZ);
}

void KRMBackgroundSelectorElement::addNameStrip(std::string_view name) {
  // The box is in the card's coordinates and includes the scale, so the strip is as wide as the
  // background is drawn, with its top on the background's top edge.
  const engine::Rect box = background_->boundingBox();
  strip_ = engine::LayerColor::create(kNameStripColour, box.size.width, kNameStripHeight);
  strip_->setPosition({box.minX(), box.maxY() - kNameStripHeight});
  addChild(strip_);
  const engine::Vec2 at{getContentSize().width / 2, strip_->getPositionY() + kNameAboveStrip};
  name_ = engine::Ref(addLabel(*this, name, at, byLanguage(kNameSize, kArabicNameSize)));
}

void KRMBackgroundSelectorElement::readRecord(const engine::Dictionary* records) {
  const LocationRank* rank = rankOf(thumb_);
  if (!rank) return;
  // Set before the records are looked at, so a card without a record still knows its level for the
  // lock. An unknown picture leaves all three numbers at 0.
  requiredLevel_ = rank->level;
  const engine::Ref<engine::Array> list = records ? records->getArray("data") : nullptr;
  const engine::Ref<engine::Dictionary> record = list ? list->getDictionary(rank->record) : nullptr;
  if (!record) return;
  entryFee_ = record->getInt("EntryGL");
  averageWins_ = record->getInt("WinGL");
}

void KRMBackgroundSelectorElement::addFigures() {
  const engine::Vec2 centre = background_->getPosition();
  const bool arabic = isArabic();
  const float side = arabic ? 1.0f : -1.0f;
  // These divide the label's width, and the sign picks the side. A label 120 wide gets its icon 80
  // right of its centre in English, and about 73 left of it in Arabic.
  const float after = arabic ? -kIconAfterArabic : kIconAfter;
  const float lift = arabic ? kArabicIconLift : 0;
  const float size = byLanguage(kFigureSize, kArabicFigureSize);
  engine::Label* fee =
      addLabel(*this, withNumber(byLanguage<std::string>("ENTRY FEE: ", "رسوم الاشتراك: "), entryFee_),
               {centre.x + side * kFeeShift, centre.y - kFeeRow}, size);
  addIcon(*this, "GrapeLeaves.png",
          {fee->getPositionX() + fee->getContentSize().width / after, centre.y - kFeeRow + lift});
  engine::Label* wins = addLabel(
      *this, withNumber(byLanguage<std::string>("Average Wins: ", "متوسط الانتصارات: "), averageWins_),
      {centre.x + side * kWinsShift, centre.y - kWinsRow}, size);
  engine::Sprite* leaf =
      addIcon(*this, "GrapeLeaves.png",
              {wins->getPositionX() + wins->getContentSize().width / after, centre.y - kWinsRow + lift});
  if (!leaf) return;
  // The content size ignores the half scale, so the step is twice the width the leaf is drawn at.
  const float step = arabic ? -leaf->getContentSize().width : leaf->getContentSize().width;
  addIcon(*this, "xp.png", {leaf->getPositionX() + step, leaf->getPositionY()});
}

void KRMBackgroundSelectorElement::selected(bool flag) { border_->setVisible(!flag); }

void KRMBackgroundSelectorElement::lockElement() {
  // A second call would lay another lock and label over the first. Nothing in the class unlocks a
  // card again.
  if (locked_) return;
  locked_ = true;
  lock_ = engine::Sprite::create(byLanguage<std::string>("Lock.png", "Lock_ar.png"));
  const engine::Size inner = background_->getContentSize();
  if (lock_) {
    lock_->setPosition({byLanguage(0.25f, 0.75f) * inner.width, inner.height / 2});
    background_->addChild(lock_, kLockZ);
  }
  engine::Label* level =
      addLabel(*background_, withNumber(byLanguage<std::string>("LEVEL ", "مستوى "), requiredLevel_),
               {inner.width / 2, inner.height / 2}, byLanguage(kLevelSize, kArabicLevelSize));
  background_->reorderChild(level, kLockZ);
  if (lock_) clearOfLock(*level);
  if (thumbSprite_) thumbSprite_->setColor(kLockedTint);
}

void KRMBackgroundSelectorElement::clearOfLock(engine::Label& level) const {
  const engine::Rect lock = lock_->boundingBox();
  const engine::Rect text = level.boundingBox();
  if (!lock.intersects(text)) return;
  // Away from the lock, on the side where the middle of the picture is.
  const bool lockOnLeft = lock.midX() < text.midX();
  // With the lock from 40 to 60 and the text from 55 to 145, the shift is 60 + 2 - 55 = 7.
  // Mirrored, with the lock from 140 to 160, it is 140 - 2 - 145 = -7.
  const float shift =
      lockOnLeft ? lock.maxX() + kLockGap - text.minX() : lock.minX() - kLockGap - text.maxX();
  level.setPositionX(level.getPositionX() + shift);
}

// Moves a card first and tests afterwards, so a walk beginning at `start` still covers the ring:
// from B in a ring A, B, C with dx 3 it moves B, C and A, then stops on meeting B. A null link
// stops it too. In a closed ring `start` has to be a member, or the walk does not end.
void KRMBackgroundSelectorElement::moveXWithStartTarget(double dx, KRMBackgroundSelectorElement* start) {
  KRMBackgroundSelectorElement* card = this;
  do {
    card->setPositionX(static_cast<float>(card->getPositionX() + dx));
    card = dx > 0 ? card->next_ : card->previous_;
  } while (card && card != start);
}

}  // namespace dovrin
