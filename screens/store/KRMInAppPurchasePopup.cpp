/*
 * Shows five computer player cards in a dark layer that takes the touches, and turns a press on an
 * unlocked card into a notification. The card does not call the popup: it posts orvekSelected with
 * its level, and the popup, observing the same notification, closes itself. The close button runs
 * the same closing path without posting anything. The observer is registered in init and removed
 * on closing or destruction, whichever comes first.
 */
#include "screens/store/KRMInAppPurchasePopup.h"

#include <cstdint>
#include <string>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/KRMButton.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/text/ImageId.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {
namespace {

constexpr std::uint8_t kShadeAlpha = 200;
constexpr engine::Size kSize{480, 320};
constexpr engine::Vec2 kMiddle{240, 160};
constexpr const char* kClosePicture = "Upgrade/close.png";
constexpr engine::Vec2 kCloseAt{465, 305};
constexpr float kTitleSize = 32;
constexpr float kArabicTitleSize = 20;
/// The Arabic title is placed as a line of the English title's height, though its face draws it taller, so
/// that it stands in the picture's top bar as the English one does.
constexpr float kArabicTitleHeight = 19;

// What differs between the cards; the point is in the popup's coordinates, and the card's parts
// are placed from it.
struct CardPlace {
  TextId name;
  TextId description;
  const char* picture;
  engine::Vec2 at;
};
// Entry n - 1 belongs to level n, so the order here decides which name, picture and lock each
// level gets.
constexpr CardPlace kCards[KRMInAppPurchasePopup::kLevels] = {
    {TextId::BasicOrvek, TextId::OrvekBasicDescription, "404OrvekFront.png", {56.14035f, 91.42857f}},
    {TextId::Genius1, TextId::OrvekGenius1Description, "505OrvekFront.png", {147.2f, 91.42857f}},
    {TextId::Genius2, TextId::OrvekGenius2Description, "606OrvekFront.png", {233.14285f, 91.42857f}},
    {TextId::Genius3, TextId::OrvekGenius3Description, "707OrvekFront.png", {321.23077f, 91.42857f}},
    {TextId::Genius4, TextId::OrvekGenius4Description, "808OrvekFront.png", {412.8f, 91.42857f}},
};

// A card's parts, from the card's point.
constexpr float kPictureRise = 120;
constexpr float kPictureScale = 0.7f;
constexpr float kNameRise = 50;
constexpr float kButtonRise = 5;
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kLockedTint{0, 0, 0};
constexpr engine::Size kDescriptionBox{68, 80};
constexpr float kNameSize = 23;
/// The Arabic names are wider: at 20 neighbours ran into each other.
constexpr float kArabicNameSize = 14;
constexpr float kDescriptionSize = 15;
constexpr float kArabicDescriptionSize = 8;
/// The description hangs from its box's top, below the choosing button in both languages.
constexpr float kDescriptionDrop = 55;

}  // namespace

// The delegate is set before init and held weakly, so the popup does not keep the root object
// alive. A failed init gives null.
engine::Ref<KRMInAppPurchasePopup> KRMInAppPurchasePopup::create(int level, KRMDovrinUILayer* delegate) {
  engine::Ref<KRMInAppPurchasePopup> popup(new KRMInAppPurchasePopup());
  popup->delegate_ = delegate;
  return popup->init(nullptr, level) ? popup : nullptr;
}

// The observer's callback holds a bare pointer to the popup, so it must not outlive it; this
// covers a popup destroyed without having been closed.
KRMInAppPurchasePopup::~KRMInAppPurchasePopup() {
  engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool KRMInAppPurchasePopup::init(engine::Dictionary* /*dictionary*/, int level) {
  // Registered before the layer's own init: should that fail, create drops the popup and the
  // destructor takes the observer out again.
  engine::NotificationCenter::getInstance().addObserver(this, std::string(notification::kOrvekSelected),
                                                        [this](engine::Object*) { closeButtonCallback(); });
  if (!engine::LayerColor::init(engine::Color4B(0, 0, 0, kShadeAlpha), kSize.width, kSize.height))
    return false;
  engine::Ref<engine::Sprite> screen = engine::Sprite::create(localizedImagePath(ImageId::UpgradeScreen));
  // Without the picture there is no title either and getTitle gives null, but the cards and the
  // close button are still built.
  if (screen) {
    screen->setPosition(kMiddle);
    addChild(screen);
    const engine::Size size = screen->getContentSize();
    title_ = appLabel(localizedText(TextId::ChooseOrvek), byLanguage(kTitleSize, kArabicTitleSize));
    // The title is a child of the picture, so its place is counted in the picture's size, with its
    // centre one title height below the top edge.
    const float titleHeight = byLanguage(title_->getContentSize().height, kArabicTitleHeight);
    title_->setPosition({size.width / 2, size.height - titleHeight});
    screen->addChild(title_);
  }
  setTouchEnabled(true);
  // The popup claims and swallows the touches that reach it, so its buttons are given a priority
  // of their own, -299 against the popup's -248.
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  buildCards(level);
  close_ = KRMButton::buttonWithNormalImage(
      kClosePicture, kClosePicture, [this](engine::MenuItem*) { closeButtonCallback(); }, kButtonPriority);
  if (close_) {
    close_->setPosition(kCloseAt);
    addChild(close_);
  }
  return true;
}

/// Card n is locked while the member's level is below n; the basic player never is.
void KRMInAppPurchasePopup::buildCards(int level) {
  for (int n = 1; n <= kLevels; ++n) {
    const CardPlace& place = kCards[n - 1];
    // At member level 3 cards 1 to 3 are open and 4 and 5 locked; at level 0 card 1 alone is open.
    engine::Ref<KRMGeniusOrvekDetail> card =
        KRMGeniusOrvekDetail::create(n, n > 1 && level < n, localizedText(place.name),
                                     localizedText(place.description), "", place.picture, place.at);
    // A card that cannot be made leaves its slot null, which getCard passes on, and the other
    // cards keep their places.
    if (!card) continue;
    card->setIsDummy(true);
    addChild(card);
    cards_[static_cast<std::size_t>(n - 1)] = card;
  }
}

// The range test comes before the cast, so 0 or a negative level gives null instead of a huge
// index.
KRMGeniusOrvekDetail* KRMInAppPurchasePopup::getCard(int level) const {
  return level >= 1 && level <= kLevels ? cards_[static_cast<std::size_t>(level - 1)].get() : nullptr;
}

// Closes the popup, both for the close button and for a choice made on a card.
void KRMInAppPurchasePopup::closeButtonCallback() {
  // Holds the popup until the function ends, since the calls below can release the last other
  // references to it.
  const engine::Ref<KRMInAppPurchasePopup> self(this);
  // Done first, so that a further orvekSelected cannot start closing a popup that is already
  // leaving.
  engine::NotificationCenter::getInstance().removeAllObservers(this);
  // The root object may be gone already; the popup then just leaves its parent.
  if (engine::Ref<KRMDovrinUILayer> delegate = delegate_.lock()) delegate->setInAppPurchasePopup(nullptr);
  removeFromParent(true);
}

bool KRMInAppPurchasePopup::onTouchBegan(engine::Touch& /*touch*/) { return true; }

engine::Ref<KRMGeniusOrvekDetail> KRMGeniusOrvekDetail::create(int level, bool locked,
                                                               const std::string& name,
                                                               const std::string& description,
                                                               const std::string& price,
                                                               const std::string& picture, engine::Vec2 at) {
  engine::Ref<KRMGeniusOrvekDetail> card(new KRMGeniusOrvekDetail());
  return card->init(level, locked, name, description, price, picture, at) ? card : nullptr;
}

// The layer has no size and is not moved here, so the parts are placed in the parent's
// coordinates. For a card at height 91.4 the figure stands at 211.4, the name at 141.4, the button
// at 96.4 and the description at 36.4.
bool KRMGeniusOrvekDetail::init(int level, bool locked, const std::string& name,
                                const std::string& description, const std::string& price,
                                const std::string& picture, engine::Vec2 at) {
  if (!engine::LayerColor::init(engine::Color4B(0, 0, 0, 0), 0, 0)) return false;
  level_ = level;
  locked_ = locked;
  price_ = price;
  // A missing picture costs the card its figure only; the name, description and button are still
  // made.
  if ((orvekImage_ = engine::Sprite::create(picture))) {
    orvekImage_->setPosition({at.x, at.y + kPictureRise});
    orvekImage_->setScale(kPictureScale);
    if (locked) orvekImage_->setColor(kLockedTint);
    addChild(orvekImage_);
  }
  orvekName_ = appLabel(name, byLanguage(kNameSize, kArabicNameSize));
  orvekName_->setColor(kGreen);
  orvekName_->setPosition({at.x, at.y + kNameRise});
  addChild(orvekName_);
  description_ =
      engine::Label::create(description, kAppFont, byLanguage(kDescriptionSize, kArabicDescriptionSize),
                            kDescriptionBox, engine::TextHAlignment::Center);
  description_->setColor(kLabelColor);
  description_->setPosition({at.x, at.y - kDescriptionDrop});
  addChild(description_);
  // A locked card is complete here: with no button made, it has no way to post a choice.
  if (locked) return true;
  actionButton_ = KRMButton::buttonWithNormalImage(
      localizedImagePath(ImageId::UpgradeAdd), "", [this](engine::MenuItem*) { choose(); },
      KRMInAppPurchasePopup::kButtonPriority);
  if (actionButton_) {
    actionButton_->setTag(level);
    actionButton_->setPosition({at.x, at.y + kButtonRise});
    addChild(actionButton_);
  }
  return true;
}

// Sends the level as text, so the card of Genius 2 posts "3". Observers have to read it back as a
// number.
void KRMGeniusOrvekDetail::choose() {
  const engine::Ref<engine::Dictionary> info =
      engine::Dictionary::create({{"level", std::to_string(level_)}});
  engine::NotificationCenter::getInstance().post(notification::kOrvekSelected, info.get());
}

}  // namespace dovrin
