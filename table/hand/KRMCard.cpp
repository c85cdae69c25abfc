/*
 * Draws one card as a picture with a hint label over it, and keeps the state that its holder reads
 * back. init builds the children once; afterwards the holder reuses the same object for new cards
 * by setting its code, its frame and its enabled flag. Moving and scaling the card is left to the
 * holder.
 */
#include "table/hand/KRMCard.h"

#include <array>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/sound/KRMSoundManager.h"

namespace dovrin {
namespace {

constexpr engine::Color3B kPlayable{255, 255, 255};
constexpr engine::Color3B kNotPlayable{128, 128, 128};
const engine::Color4B kOverlay{0, 0, 0, 76};
constexpr const char* kHint = "Drag to Play!";
constexpr const char* kHintArabic = "اسحب للعب!";
constexpr float kHintSize = 10;
constexpr uint8_t kHintOpacity = 153;

struct SuitLetter {
  char letter;
  int suit;
};
/// The order in which a code is searched for its suit.
constexpr std::array<SuitLetter, 4> kSuitLetters = {{{'H', 0}, {'D', 1}, {'C', 3}, {'S', 2}}};

}  // namespace

bool KRMCard::init() {
  if (!LayerColor::init(engine::Color4B{0, 0, 0, 0}, kSize.width, kSize.height)) return false;
  // With the anchor in use and set to the middle, setPosition places the card's centre; the hit
  // test in KRMCardHolder measures from there.
  setIgnoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  const engine::Vec2 middle{kSize.width / 2, kSize.height / 2};
  image_ = engine::Sprite::create();
  image_->setPosition(middle);
  addChild(image_);
  overlay_ = engine::LayerColor::create(kOverlay, kSize.width, kSize.height);
  overlay_->setVisible(false);
  addChild(overlay_);
  hint_ = engine::Label::create(byLanguage<std::string>(kHint, kHintArabic), kAppFont, kHintSize);
  hint_->setOpacity(kHintOpacity);
  hint_->setPosition({middle.x, kHintSize});
  hint_->setVisible(false);
  addChild(hint_);
  sound_ = KRMSoundManager::getInstance();
  return true;
}

// The search goes by letter, not by place in the code: one holding both S and D gives 1, because D
// is tried first. Lower-case letters do not match, and a code without a suit letter gives kNoSuit.
int KRMCard::suitOf(std::string_view code) {
  for (const SuitLetter& each : kSuitLetters) {
    if (code.find(each.letter) != std::string_view::npos) return each.suit;
  }
  return kNoSuit;
}

// Keeps the code and the suit number in step; setStringType alone would leave the old suit behind.
void KRMCard::setCardType(const std::string& code) {
  setStringType(code);
  cardIntType_ = suitOf(code);
}

void KRMCard::setCardTextureGfx(const std::string& frameName) {
  setImageWithFrame(*image_, frameName);
  // The frame name is kept because the holder shows the same frame on its confirm button.
  texturePath_ = frameName;
}

engine::Texture2D* KRMCard::getImage() const { return image_->getTexture(); }

void KRMCard::setEnabled(bool enabled) {
  enabled_ = enabled;
  image_->setColor(enabled ? kPlayable : kNotPlayable);
  overlay_->setVisible(false);
}

void KRMCard::showInfo(bool shown) { hint_->setVisible(shown); }

bool KRMCard::isInfoShown() const { return hint_->isVisible(); }

void KRMCard::playSound() {
  if (sound_->isEffectsMuted()) return;
  sound_->setVolume(1);
  sound_->playEffect(kSelectSound);
}

}  // namespace dovrin
