/*
 * Draws a small fan of cards over a button whose tap asks the game layer to play them all. init()
 * creates thirteen empty sprites in one container, and each draw reuses them with new pictures.
 * Scaling and moving the container adjusts the whole fan at once, so the cards keep plain,
 * unscaled positions inside it.
 */
#include "table/indicators/KRMPlayAllView.h"

#include "foundation/kit/AppFont.h"
#include "foundation/text/LocalizedText.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/scene/KRMDovrinGameLayer.h"

namespace dovrin {
namespace {

constexpr const char* kEnglishLabel = "Play all!";
constexpr const char* kArabicLabel = "تلعب جميع!";
constexpr float kEnglishLabelSize = 20;
constexpr float kArabicLabelSize = 12;
constexpr uint8_t kLabelOpacity = 153;
constexpr float kLabelBelowButton = 20;
constexpr const char* kButton = "ConfirmBack.png";
constexpr const char* kButtonTouched = "ConfirmBackTouched.png";
constexpr engine::Size kButtonSize{77, 70};
constexpr float kCardSpacing = 20;
/// The fan stands this far above the button's middle, over the top of its picture.
constexpr float kFanAboveButton = 10;

struct Fan {
  float scale;
  float leftOfButton;
};

/// Fewer cards stand larger, and the fan moves so that its middle stays over the button.
Fan fanFor(int cards) {
  // Six cards stand at 0 to 100, so their middle, 50, scales by 0.3 to 15, and moving the fan 15
  // left puts it over the button.
  if (cards >= 6) return {0.3f, 15};
  if (cards >= 3) return {0.4f, 10};
  return {0.4f, 0};
}

}  // namespace

bool KRMPlayAllView::init() {
  if (!KRMAbstractView::init(engine::Color4B{0, 0, 0, 0}, 0, 0)) return false;
  button_ = createUIButtonView(kButton, kButtonTouched, nullptr, "", kButtonSize,
                               [this](engine::MenuItem*) { buttonBackHandler(); });
  if (button_) addChild(button_);
  // The label is placed from the button's position, so the button has to exist by now.
  addLabel();
  container_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, 0, 0);
  addChild(container_);
  for (engine::Ref<engine::Sprite>& card : cards_) {
    card = engine::Sprite::create();
    container_->addChild(card);
  }
  return true;
}

void KRMPlayAllView::addLabel() {
  // The language is read once, while the view is built; a later change does not alter this label.
  const bool arabic = currentTextLanguage() == TextLanguage::Arabic;
  label_ = engine::Label::create(arabic ? kArabicLabel : kEnglishLabel, kAppFont,
                                 arabic ? kArabicLabelSize : kEnglishLabelSize);
  label_->setColor({0, 0, 0});
  label_->setOpacity(kLabelOpacity);
  const engine::Vec2 buttonAt = buttonPosition();
  label_->setPosition({buttonAt.x, buttonAt.y - kLabelBelowButton});
  addChild(label_);
}

engine::Vec2 KRMPlayAllView::buttonPosition() const {
  // Without a button the label and the fan are placed around the view's origin.
  return button_ ? button_->getPosition() : engine::Vec2{};
}

void KRMPlayAllView::drawCardsFromSpriteSheet(const std::vector<std::string>& paths) {
  const int count = static_cast<int>(paths.size());
  for (int i = 0; i < kCards; ++i) {
    engine::Sprite& card = *cards_[i];
    // Sprites left over from a larger hand are hidden, and an empty list hides them all.
    card.setVisible(i < count);
    // Keeps paths[i] within range; paths after the thirteenth are never read.
    if (i >= count) continue;
    setImageWithFrame(card, paths[i]);
    card.setPosition({kCardSpacing * static_cast<float>(i), 0});
  }
  const Fan fan = fanFor(count);
  const engine::Vec2 buttonAt = buttonPosition();
  container_->setScale(fan.scale);
  container_->setPosition({buttonAt.x - fan.leftOfButton, buttonAt.y + kFanAboveButton});
}

void KRMPlayAllView::buttonBackHandler() {
  // Without a facade or a game layer the tap does nothing.
  if (getFacade() && getFacade()->getDovrinGame()) getFacade()->getDovrinGame()->playAllCards();
}

engine::Sprite* KRMPlayAllView::getCard(int index) const {
  return index >= 0 && index < kCards ? cards_[index].get() : nullptr;
}

}  // namespace dovrin
