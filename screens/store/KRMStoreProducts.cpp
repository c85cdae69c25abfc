/*
 * Builds one store tile and decides what a press on its buy button leads to. The details given to
 * create are kept as fields; buildView makes the parts that the product's id, kind and quantity
 * call for, and arrange places them as shares of the tile's size. A press checks the stored level
 * and crystals and then navigates, either to a message or to a purchase action. The tile itself
 * changes neither the balance nor the level.
 */
#include "screens/store/KRMStoreProducts.h"

#include <cstdlib>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/widgets/Menu.h"
#include "services/model/UserModelKeys.h"

namespace dovrin {
namespace {

constexpr const char* kBackground = "StoreScene/itemBackground.png";
constexpr const char* kBuyPicture = "StoreScene/buyButton.png";
constexpr const char* kCrystal = "StoreScene/crystal.png";
// The tile's size at creation, and the size arrange falls back on when the background picture is
// missing.
constexpr engine::Size kTileSize{200, 200};
constexpr float kTextWidth = 110;
constexpr float kTitleSize = 22;
/// Two lines of description fit between the title and the button at this size.
constexpr float kDescriptionSize = 18;
constexpr float kOrvekDescriptionSize = 18;
/// The Orvek levels' descriptions are the app's own texts, longer in Arabic.
constexpr float kArabicOrvekDescriptionSize = 9;
constexpr float kCountSize = 28;
constexpr float kOwnedSize = 24;
constexpr float kBuyWordSize = 32;
constexpr float kPriceSize = 30;
constexpr float kPressEnlargement = 0.04f;
constexpr int kButtonTextZ = 10;
constexpr engine::Color3B kGreen{0, 255, 0};
/// Shares of the tile's width and height.
constexpr engine::Vec2 kPictureAt{0.5f, 0.71f};
constexpr engine::Vec2 kDescriptionAt{0.5f, 0.3f};
/// Above a description of two lines, below the picture.
constexpr engine::Vec2 kTitleAt{0.5f, 0.45f};
/// Under the frame's top edge, between its corner studs.
constexpr engine::Vec2 kOrvekTitleAt{0.5f, 0.93f};
/// Right of the frame's top-left stud.
constexpr engine::Vec2 kCountAt{0.23f, 0.94f};
constexpr engine::Vec2 kCrystalsCountAt{0.5f, 0.25f};
constexpr engine::Vec2 kButtonAt{0.5f, 0.12f};
constexpr engine::Vec2 kOwnedAt{0.5f, 0.1f};
// On the buy button.
constexpr engine::Vec2 kBuyWordAt{30, 20};
constexpr engine::Vec2 kCrystalAt{60, 20};
/// The price starts just past the crystal, so that long prices do not run into it.
constexpr engine::Vec2 kPriceAt{71, 20};
/// Counts up to this are shown as "x" and the count; a quantity above the next shows as crystals.
constexpr int kLargestCount = 8;
constexpr int kNoCount = 9;
constexpr int kFirstOrvekId = 404;

/// The Orvek levels and, for each, the stored level the member must have and the message without it.
struct OrvekStep {
  // The three numbers are separate scales: the product on sale, the level asked for in the
  // purchase, and the level that must be stored beforehand. Product 707 asks for level 4 and needs
  // 3.
  int productId;
  int level;
  int needed;
  const char* missing;
};
constexpr OrvekStep kOrvekSteps[] = {
    {505, 2, 0, "You must own basic Orvek before purchasing this Genius Orvek!"},
    {606, 3, 2, "You must own Genius Orvek 1 before purchasing this Genius Orvek!"},
    {707, 4, 3, "You must own Genius Orvek 2 before purchasing this Genius Orvek!"},
    {808, 5, 4, "You must own Genius Orvek 3 before purchasing this Genius Orvek!"},
};

// Null for a product without a step, which includes the basic Orvek, 404.
const OrvekStep* stepOf(int productId) {
  for (const OrvekStep& step : kOrvekSteps)
    if (step.productId == productId) return &step;
  return nullptr;
}

engine::Settings& stored() { return engine::Settings::getInstance(); }

// An empty or non-numeric setting reads as 0, so a tile with a price above 0 is then answered with
// the message about crystals.
int storedCrystals() { return std::atoi(stored().getStringForKey(setting::kUserCrystals).c_str()); }

engine::Ref<engine::Label> boxedLabel(const std::string& text, float size) {
  engine::Ref<engine::Label> label =
      engine::Label::create(text, kAppFont, size, {kTextWidth, 0}, engine::TextHAlignment::Center);
  label->setColor(kLabelColor);
  return label;
}

}  // namespace

engine::Ref<KRMStoreProducts> KRMStoreProducts::create(int productId, int kind,
                                                       const std::string& description, int quantity,
                                                       int price, const std::string& title) {
  engine::Ref<KRMStoreProducts> tile(new KRMStoreProducts());
  return tile->initWithDetails(productId, kind, description, quantity, price, title) ? tile : nullptr;
}

bool KRMStoreProducts::initWithDetails(int productId, int kind, const std::string& description, int quantity,
                                       int price, const std::string& title) {
  // The details are stored before the base initialisation, so that whatever it sets off can
  // already read them.
  productId_ = productId;
  kind_ = kind;
  descriptionText_ = description;
  quantity_ = quantity;
  price_ = price;
  titleText_ = title;
  return initWithColor(engine::Color4B(255, 255, 255, 0), kTileSize.width, kTileSize.height);
}

bool KRMStoreProducts::isOrvek(int productId) {
  // The basic level has no step, since nothing has to be owned before it, and is therefore tested
  // on its own.
  return productId == kFirstOrvekId || stepOf(productId) != nullptr;
}

// An empty result means that the level does not stand in the way; products without a step get it
// too. The match is exact: 606 passes at stored level 2, and another level gets its message.
std::string KRMStoreProducts::missingLevelMessage(int productId, int ownedLevel) {
  const OrvekStep* step = stepOf(productId);
  return step && ownedLevel != step->needed ? step->missing : "";
}

void KRMStoreProducts::buildView() {
  KRMBaseView::buildView();
  engine::LayerColor& content = *getContentLayer();
  if ((background_ = engine::Sprite::create(kBackground))) content.addChild(background_);
  // The product id names the picture file, so product 505 looks for 505.png; without the file the
  // tile simply has no picture.
  if ((picture_ = engine::Sprite::create("StoreScene/inAppItems/" + std::to_string(productId_) + ".png")))
    content.addChild(picture_);
  const bool orvek = isOrvek(productId_);
  description_ =
      boxedLabel(descriptionText_,
                 orvek ? byLanguage(kOrvekDescriptionSize, kArabicOrvekDescriptionSize) : kDescriptionSize);
  content.addChild(description_);
  title_ = boxedLabel(titleText_, kTitleSize);
  if (orvek) title_->setColor(kGreen);
  content.addChild(title_);
  buildCount();
  // The kind picks the bottom of the tile: a buy button, the word OWNED, or nothing for other
  // kinds.
  if (kind_ == kForSale) buildBuyButton();
  if (kind_ == kOwned) {
    owned_ = boxedLabel("OWNED", kOwnedSize);
    owned_->setColor(kGreen);
    content.addChild(owned_);
  }
}

/// A few uses show as "x" and their number, many as crystals; none and nine show nothing, nor do the Orvek
/// levels.
void KRMStoreProducts::buildCount() {
  // With the kind for sale, 3 gives "x3", 9 gives nothing and 500 gives "500 Crystals". In the
  // member's own things the "x" form is used for whatever quantity, so 500 gives "x500" there.
  std::string text;
  if ((quantity_ >= 1 && quantity_ <= kLargestCount) || kind_ == kInMyStuff)
    text = "x" + std::to_string(quantity_);
  else if (quantity_ > kNoCount)
    text = std::to_string(quantity_) + " Crystals";
  if (text.empty()) return;
  count_ = appLabel(text, kCountSize);
  // The leading "x" tells a count from an amount of crystals, whose text starts with a digit.
  // arrange relies on the same character, so a change to the prefix has to be made in both.
  if (text.front() == 'x') count_->setColor(kGreen);
  // The label is made for ids from 404 up as well, but hidden.
  count_->setVisible(productId_ < kFirstOrvekId);
  getContentLayer()->addChild(count_);
}

void KRMStoreProducts::buildBuyButton() {
  engine::Ref<engine::Sprite> picture = engine::Sprite::create(kBuyPicture);
  // Without the picture the layer has size zero, while the word, price and crystal keep their
  // fixed points.
  const engine::Size size = picture ? picture->getContentSize() : engine::Size{};
  buttonLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
  if (picture) {
    picture->setPosition({size.width / 2, size.height / 2});
    buttonLayer_->addChild(picture);
  }
  buyWord_ = appLabel("BUY", kBuyWordSize);
  buyWord_->setPosition(kBuyWordAt);
  buttonLayer_->addChild(buyWord_, kButtonTextZ, kBuyWordTag);
  priceLabel_ = appLabel(std::to_string(price_), kPriceSize);
  // Anchored at the middle of its left edge, so a longer price grows to the right, away from the
  // crystal.
  priceLabel_->setAnchorPoint({0, 0.5f});
  priceLabel_->setPosition(kPriceAt);
  buttonLayer_->addChild(priceLabel_, kButtonTextZ, kPriceTag);
  if (engine::Ref<engine::Sprite> crystal = engine::Sprite::create(kCrystal)) {
    crystal->setPosition(kCrystalAt);
    buttonLayer_->addChild(crystal);
  }
  // The whole layer serves as the item's normal picture. There is no pressed or disabled one; a
  // press shows through the enlargement set below.
  buyItem_ = engine::MenuItemSprite::create(buttonLayer_, nullptr, nullptr,
                                            [this](engine::MenuItem*) { buyButtonPressed(); });
  buyItem_->setAnchorPoint({0.5f, 0.5f});
  buyItem_->setPressEnlargement(kPressEnlargement);
  engine::Ref<engine::Menu> menu = engine::Menu::create({buyItem_});
  // With the menu at the content layer's origin, the place arrange gives the button is counted
  // from the tile's corner.
  menu->setPosition({0, 0});
  getContentLayer()->addChild(menu);
}

// Needs buildView to have run, as the description and title are used without a test; parts that
// depend on a picture, kind or quantity are tested. On a tile of 200 by 200 the button stands at
// (100, 24) and an "x" count at (46, 188).
void KRMStoreProducts::arrange() {
  // The tile takes the background's real size, and the shares are worked out from that size.
  const engine::Size size = background_ ? background_->getContentSize() : kTileSize;
  setContentSize(size);
  const auto at = [size](engine::Vec2 share) {
    return engine::Vec2{size.width * share.x, size.height * share.y};
  };
  if (background_) {
    background_->setAnchorPoint({0, 0});
    background_->setPosition({0, 0});
  }
  if (picture_) picture_->setPosition(at(kPictureAt));
  description_->setPosition(at(kDescriptionAt));
  title_->setPosition(at(isOrvek(productId_) ? kOrvekTitleAt : kTitleAt));
  if (count_) count_->setPosition(at(count_->getString().front() == 'x' ? kCountAt : kCrystalsCountAt));
  if (buyItem_) buyItem_->setPosition(at(kButtonAt));
  if (owned_) owned_->setPosition(at(kOwnedAt));
}

// Orvek levels go their own way because they also depend on the stored level. For the rest the
// crystals decide: a balance equal to the price is enough, and one below it leads to the message.
void KRMStoreProducts::buyButtonPressed() {
  if (kind_ != kForSale) return;
  if (isOrvek(productId_)) {
    buyOrvek();
    return;
  }
  if (storedCrystals() < price_) {
    navigate(action::kShowPopupMessage, {{"message", kNotEnoughCrystals}});
    return;
  }
  navigate(action::kPurchaseItemCrystal, {{"ID", std::to_string(productId_)}});
}

/// A level follows the one before it; the basic level is never sold.
void KRMStoreProducts::buyOrvek() {
  const OrvekStep* step = stepOf(productId_);
  if (!step) return;
  // The level is checked before the crystals, so a member who lacks both is told about the level.
  // A level that was never stored reads as 0, which is what 505 needs.
  const std::string missing =
      missingLevelMessage(productId_, stored().getIntegerForKey(setting::kUserOrvekLevel, 0));
  if (!missing.empty()) {
    navigate(action::kShowPopupMessage, {{"message", missing}});
    return;
  }
  if (storedCrystals() < price_) {
    navigate(action::kShowPopupMessage, {{"message", kNotEnoughCrystals}});
    return;
  }
  // This action carries the level and the price instead of the product id: 606 at a price of 300
  // sends tID "3" and cID "300".
  navigate(action::kPurchaseOrvekCrystal,
           {{"tID", std::to_string(step->level)}, {"cID", std::to_string(price_)}});
}

}  // namespace dovrin
