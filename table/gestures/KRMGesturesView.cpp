/*
 * Builds a panel of gesture tiles that slides in and out, and turns a tap on a tile into either a
 * gesture selection or an offer to buy. When the stored count is positive, the tap posts
 * `kGestureSelection` with the gesture's id; otherwise the buy button slides out, and its handler
 * navigates to the purchase or to a message about missing crystals. Two notifications come back
 * in: one refreshes the counts, the other closes the panel. A tile's tag, its place in
 * `gestureButtons_` and `selectedIndex_` are all indexes into `kGestures`, and must stay so.
 */
#include "table/gestures/KRMGesturesView.h"

#include <cstdlib>

#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/UserModelKeys.h"
#include "table/gestures/Gestures.h"

namespace dovrin {
namespace {

constexpr const char* kSideBar = "StoreScene/sideBar.png";
constexpr const char* kOpenPicture = "StoreScene/gestureOpen.png";
constexpr const char* kClosePicture = "StoreScene/closeButtonWhite.png";
constexpr const char* kCloseButton = "StoreScene/closeButton.png";
constexpr const char* kBuyPicture = "StoreScene/buyButton.png";
constexpr const char* kCrystal = "StoreScene/crystal.png";
constexpr const char* kTileBack = "StoreScene/itemBack.png";
constexpr const char* kCountBack = "StoreScene/countBG.png";
constexpr const char* kNotEnoughCrystals = "You don't have enough crystals to purchase this item";

constexpr engine::Vec2 kSideBarScale{0.7f, 1.5f};
constexpr engine::Vec2 kTogglePosition{35, 28};
// Keeps the toggle above the side bar, the tiles and the buy button, which join the same layer
// without a depth of their own.
constexpr int kToggleZ = 1000;
constexpr engine::Size kCloseSize{150, 60};
constexpr engine::Size kScrollSize{100, 316.8f};
/// Small enough that six whole tiles stand between the table's bottom strip and the top of the screen, so
/// that no name is cut before the list is scrolled.
constexpr float kContainerScale = 0.68f;
constexpr float kContentMargin = 80;
constexpr float kTileX = 2;
constexpr float kPressedScale = 0.0001f;
constexpr engine::Vec2 kBuyRest{-100, 0};
constexpr float kBuyStartShift = -20;
constexpr float kBuyEndShift = 130;
constexpr float kBuyRise = 0.4f;
constexpr engine::Vec2 kBuyWordAt{30, 20};
/// The price starts just past the crystal, so that long prices do not run into it.
constexpr engine::Vec2 kPriceAt{71, 20};
constexpr engine::Vec2 kCrystalAt{60, 20};
constexpr float kBuyWordSize = 32;
constexpr float kPriceSize = 30;
constexpr float kNameSize = 24;
constexpr float kCountSize = 20;
constexpr float kNameRise = 0.15f;
constexpr float kCountPlace = 0.88f;
constexpr float kDimScale = 0.8f;
constexpr engine::Color3B kDim{170, 170, 170};
constexpr engine::Color3B kBlack{0, 0, 0};

engine::Settings& stored() { return engine::Settings::getInstance(); }

std::string itemPicture(int id) { return "StoreScene/inAppItems/" + std::to_string(id) + ".png"; }

/// The stored count of a gesture as the badge shows it.
std::string ownedCount(int id) {
  // The count is stored as text; an empty one becomes "0" so that the badge is not blank.
  const std::string count = stored().getStringForKey(setting::ItemCount(id));
  return count.empty() ? "0" : count;
}

// Walks from the tile to its transparent layer, to the background picture, to the child with that
// tag. Null when a step is missing, for instance when the background picture did not load, so
// callers check the result.
engine::Node* tileChild(const engine::MenuItemSprite& tile, int tag) {
  const engine::Node* layer = tile.getNormalImage();
  const engine::Node* back = layer ? layer->getChildByTag(KRMGesturesView::kTileBackTag) : nullptr;
  return back ? back->getChildByTag(tag) : nullptr;
}

/// A picture centred in a transparent layer of its size, which a menu item can show.
engine::Ref<engine::LayerColor> framed(const char* picture, engine::Ref<engine::Sprite>& image) {
  // Without the picture the layer is 0 x 0 and `image` is null; callers test `image` before they
  // add anything to it.
  image = engine::Sprite::create(picture);
  const engine::Size size = image ? image->getContentSize() : engine::Size{};
  engine::Ref<engine::LayerColor> layer =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
  if (image) {
    image->setPosition({size.width / 2, size.height / 2});
    layer->addChild(image);
  }
  return layer;
}

}  // namespace

// The observers capture a plain `this`, so they must not outlive the view.
KRMGesturesView::~KRMGesturesView() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

// The order matters: `gestureButtons_` must exist before `buildTiles` fills it, and the observers
// come last because their handlers use the tiles, the buy button and the toggle.
void KRMGesturesView::buildView() {
  KRMBaseView::buildView();
  gestureButtons_ = engine::Array::create();
  buildSideBar();
  buildTiles();
  buildBuyButton();
  buildToggle();
  engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
  centre.addObserver(this, std::string(notification::kGestureSelectedPlayer),
                     [this](engine::Object* info) { gestureSelectedPlayer(info); });
  centre.addObserver(this, std::string(notification::kUpdateAvailableLabels),
                     [this](engine::Object* info) { updateAvailableLabels(info); });
}

// Puts the side bar at the same closed x that `buildTiles` gives the scroll view, so the two start
// out together.
void KRMGesturesView::arrange() {
  if (sideBar_) sideBar_->setPosition({kClosedX, 0});
}

void KRMGesturesView::buildSideBar() {
  sideBar_ = engine::Sprite::create(kSideBar);
  if (!sideBar_) return;
  sideBar_->setScale(kSideBarScale.x, kSideBarScale.y);
  sideBar_->setAnchorPoint({0, 0});
  getContentLayer()->addChild(sideBar_);
}

void KRMGesturesView::buildToggle() {
  std::vector<engine::Ref<engine::MenuItem>> faces;
  // The order of the faces gives the toggle its indexes, the open picture before the close
  // picture, and `gestureSelectedPlayer` sets the toggle by index. A picture that does not load is
  // left out.
  for (const char* picture : {kOpenPicture, kClosePicture})
    if (engine::Ref<engine::MenuItemSprite> face = engine::MenuItemImage::create(picture))
      faces.push_back(face);
  toggle_ = engine::MenuItemToggle::create([this](engine::MenuItem* sender) { toggleHandler(sender); },
                                           std::move(faces));
  toggle_->setPosition(kTogglePosition);
  engine::Ref<engine::Menu> menu = engine::Menu::create({toggle_});
  menu->setPosition({0, 0});
  menu->setTouchPriority(kToggleTouchPriority);
  getContentLayer()->addChild(menu, kToggleZ);
  closeButton_ = createUIButtonView(kCloseButton, kCloseButton, nullptr, "", kCloseSize,
                                    [this](engine::MenuItem* sender) { toggleHandler(sender); });
  if (closeButton_) registerButtonEventNotifName(*closeButton_, action::kBack);
}

void KRMGesturesView::buildTiles() {
  container_ = engine::Layer::create();
  container_->setScale(kContainerScale);
  scrollView_ = engine::ScrollView::create(kScrollSize, container_);
  scrollView_->setDirection(engine::ScrollDirection::Vertical);
  scrollView_->setTouchPriority(kScrollTouchPriority);
  // Scrolling is reported to `scrollViewDidScroll`, which takes the buy button away.
  scrollView_->setDelegate(this);
  scrollView_->setPosition({kClosedX, kScrollY});
  engine::Ref<engine::Menu> tiles = engine::Menu::create();
  tiles->setPosition({0, 0});
  float top = 0;
  // Tiles are stacked upwards from y 0, each on the summed heights of those before it: with a
  // height of 100 they stand at 0, 100, 200 and so on, which puts the first gesture at the bottom.
  for (int tag = 0; tag < static_cast<int>(std::size(kGestures)); ++tag) {
    engine::Ref<engine::MenuItemSprite> tile = makeTile(tag);
    tile->setPosition({kTileX, top});
    top += tile->getContentSize().height;
    tiles->addChild(tile);
    gestureButtons_->add(tile);
  }
  container_->addChild(tiles);
  scrollView_->setContentSize({kScrollSize.width, top + kContentMargin});
  // Begins near the top of the list instead of at its bottom. `top` is unscaled while the position
  // is in the parent's space, hence the scale: seven tiles of 100 give 700 * 0.68 = 476, so y is
  // -(159.2 + `kScrollY`).
  container_->setPosition({0, -(top * kContainerScale - kScrollSize.height + kScrollY)});
  getContentLayer()->addChild(scrollView_);
}

engine::Ref<engine::MenuItemSprite> KRMGesturesView::makeTile(int tag) {
  engine::Ref<engine::Sprite> back;
  engine::Ref<engine::LayerColor> face = framed(kTileBack, back);
  // If the background does not load, the tile stays undressed but is still made, so the later
  // tiles keep their indexes.
  if (back) dressTile(*back, kGestures[tag].id, kGestures[tag].name);
  engine::Ref<engine::MenuItemSprite> tile = engine::MenuItemSprite::create(
      face, nullptr, nullptr, [this](engine::MenuItem* sender) { gestureHandler(sender); });
  tile->setTag(tag);
  // With the anchor at the lower left corner, the positions in `buildTiles` are the tiles' bottom
  // edges.
  tile->setAnchorPoint({0, 0});
  tile->setPressEnlargement(kPressedScale);
  return tile;
}

/// The tile's background picture gets the gesture's picture twice (dimmed, and bright for the chosen
/// tile), its name, the count badge and the hidden id.
void KRMGesturesView::dressTile(engine::Sprite& back, int id, const char* name) {
  back.setTag(kTileBackTag);
  const engine::Size size = back.getContentSize();
  const engine::Vec2 middle{size.width / 2, size.height / 2};
  engine::Ref<engine::Sprite> dim = engine::Sprite::create(itemPicture(id));
  engine::Ref<engine::Sprite> bright = engine::Sprite::create(itemPicture(id));
  // Both pictures or neither: `gestureHandler` shows one by hiding the other, so a single one
  // would vanish or appear alone.
  if (dim && bright) {
    dim->setColor(kDim);
    dim->setScale(kDimScale);
    dim->setPosition(middle);
    bright->setPosition(middle);
    bright->setVisible(false);
    back.addChild(dim, 0, kDimPictureTag);
    back.addChild(bright, 0, kBrightPictureTag);
  }
  addLabel(back, name, {size.width / 2, size.height * kNameRise}, kNameSize)->setTag(kNameTag);
  // The badge and the count share this centre, at 88% of the width and height: (88, 88) on a
  // background of 100 x 100.
  const engine::Vec2 corner{size.width * kCountPlace, size.height * kCountPlace};
  if (engine::Ref<engine::Sprite> badge = engine::Sprite::create(kCountBack)) {
    badge->setPosition(corner);
    back.addChild(badge, 0, kCountBackTag);
  }
  engine::Label* count = addLabel(back, ownedCount(id), corner, kCountSize);
  count->setColor(kBlack);
  count->setTag(kCountTag);
  engine::Label* hiddenId = addLabel(back, std::to_string(id), middle, kCountSize);
  hiddenId->setVisible(false);
  hiddenId->setTag(kIdTag);
}

void KRMGesturesView::buildBuyButton() {
  engine::Ref<engine::Sprite> picture;
  engine::Ref<engine::LayerColor> face = framed(kBuyPicture, picture);
  if (picture) {
    addLabel(*picture, "BUY", kBuyWordAt, kBuyWordSize);
    priceLabel_ = engine::Ref(addLabel(*picture, "0", kPriceAt, kPriceSize));
    // Anchored at its left edge, the price grows to the right as it gets longer, away from the
    // crystal.
    priceLabel_->setAnchorPoint({0, 0.5f});
    if (engine::Ref<engine::Sprite> crystal = engine::Sprite::create(kCrystal)) {
      crystal->setPosition(kCrystalAt);
      picture->addChild(crystal);
    }
  }
  buyButton_ = engine::MenuItemSprite::create(face, nullptr, nullptr,
                                              [this](engine::MenuItem* sender) { buyHandler(sender); });
  buyButton_->setPosition(kBuyRest);
  buyButton_->setAnchorPoint({0.5f, 0.5f});
  buyButton_->setPressEnlargement(kPressedScale);
  engine::Ref<engine::Menu> menu = engine::Menu::create({buyButton_});
  menu->setPosition({0, 0});
  getContentLayer()->addChild(menu);
  // The button waits hidden and disabled until `offerToBuy` brings it out.
  hideBuyButton();
}

engine::MenuItemSprite* KRMGesturesView::getTile(int tag) const {
  return gestureButtons_ ? gestureButtons_->getAs<engine::MenuItemSprite>(static_cast<std::size_t>(tag)).get()
                         : nullptr;
}

void KRMGesturesView::hideBuyButton() {
  // The scroll view gets its delegate before the button is built, so a scroll reported that early
  // finds no button here.
  if (!buyButton_) return;
  buyButton_->setVisible(false);
  buyButton_->setEnabled(false);
}

// The side bar and the scroll view are separate nodes, so both get a move of the same length to
// the same x and travel as one panel; just their heights differ.
void KRMGesturesView::slideTo(float x) {
  for (engine::Node* node :
       {static_cast<engine::Node*>(sideBar_.get()), static_cast<engine::Node*>(scrollView_.get())}) {
    if (!node) continue;
    // A second tap during a slide must replace the first move, or the two would pull the node to
    // different places.
    node->stopAllActions();
    node->runAction(engine::MoveTo::create(kSlideSeconds, {x, node == sideBar_.get() ? 0 : kScrollY}));
  }
}

// The button is not part of the scrolled content, so it would stay put while the tile it belongs
// to moves away.
void KRMGesturesView::scrollViewDidScroll(engine::ScrollView* /*view*/) { hideBuyButton(); }

void KRMGesturesView::toggleHandler(engine::MenuItem* /*sender*/) {
  hideBuyButton();
  // `isOpen()` is taken as the state to move to: true slides the panel in to x 0, false cancels
  // the gesture under way and slides it out.
  if (isOpen()) {
    slideTo(0);
    return;
  }
  engine::NotificationCenter::getInstance().post(notification::kGestureCancel,
                                                 engine::Dictionary::create().get());
  slideTo(kClosedX);
}

void KRMGesturesView::gestureHandler(engine::MenuItem* sender) {
  if (!sender) return;
  const int tag = sender->getTag();
  if (tag < 0 || tag >= static_cast<int>(std::size(kGestures))) return;
  hideBuyButton();
  // Goes through all the tiles, not just the tapped one, so that the tile chosen before is dimmed
  // again.
  for (std::size_t i = 0; i < gestureButtons_->size(); ++i) {
    const engine::Ref<engine::MenuItemSprite> tile = gestureButtons_->getAs<engine::MenuItemSprite>(i);
    const bool chosen = tile.get() == sender;
    if (engine::Node* dim = tileChild(*tile, kDimPictureTag)) dim->setVisible(!chosen);
    if (engine::Node* bright = tileChild(*tile, kBrightPictureTag)) bright->setVisible(chosen);
  }
  // Set before the count is checked, since `buyHandler` learns from it which gesture the offer is
  // for.
  selectedIndex_ = tag;
  const int id = kGestures[tag].id;
  // `atoi` reads empty text as 0, so a gesture without a stored count is offered for sale. The
  // count itself is not lowered here.
  if (std::atoi(stored().getStringForKey(setting::ItemCount(id)).c_str()) > 0) {
    engine::Ref<engine::Dictionary> info = engine::Dictionary::create();
    info->setInt("gestureID", id);
    engine::NotificationCenter::getInstance().post(notification::kGestureSelection, info.get());
    return;
  }
  offerToBuy(tag);
}

/// The buy button slides out beside the tile with the gesture's price.
void KRMGesturesView::offerToBuy(int tag) {
  engine::MenuItemSprite* tile = getTile(tag);
  engine::Node* menu = buyButton_->getParent();
  if (!tile || !menu) return;
  // This text is also the price that `buyHandler` compares with the crystals, so it must be set
  // before the button can be tapped.
  priceLabel_->setString(stored().getStringForKey(setting::Price(kGestures[tag].id)));
  // The tile sits in a scaled, scrolled container and the button does not, so the tile's corner
  // goes through world space into the menu's. The tile's height is added unscaled: with a corner
  // at y 120 and a height of 100, the button stands at 120 + 40 = 160.
  const float y = menu->convertToNodeSpace(tile->convertToWorldSpace({0, 0})).y +
                  tile->getContentSize().height * kBuyRise;
  buyButton_->setVisible(true);
  buyButton_->setEnabled(true);
  // Ends the slide of an earlier offer, which would drag the button back to the other tile's
  // height.
  buyButton_->stopAllActions();
  // Slides from x 2 - 20 = -18 to 2 + 130 = 132, at an unchanging height.
  buyButton_->setPosition({kTileX + kBuyStartShift, y});
  buyButton_->runAction(engine::MoveTo::create(kSlideSeconds, {kTileX + kBuyEndShift, y}));
}

void KRMGesturesView::buyHandler(engine::MenuItem* /*sender*/) {
  // Until a tile has been chosen there may be no valid index, and `kGestures` is read with it
  // below.
  if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(std::size(kGestures))) return;
  const int crystals = std::atoi(stored().getStringForKey(setting::kUserCrystals).c_str());
  const int price = std::atoi(priceLabel_->getString().c_str());
  // Having exactly the price is enough: 50 crystals buy an item of 50, while 49 lead to the
  // message and no purchase.
  if (crystals < price) {
    navigate(action::kShowPopupMessage, {{"message", kNotEnoughCrystals}});
    return;
  }
  navigate(action::kPurchaseItemCrystal, {{"ID", std::to_string(kGestures[selectedIndex_].id)}});
}

void KRMGesturesView::updateAvailableLabels(engine::Object* /*info*/) {
  for (std::size_t tag = 0; tag < gestureButtons_->size(); ++tag) {
    const engine::Ref<engine::MenuItemSprite> tile = gestureButtons_->getAs<engine::MenuItemSprite>(tag);
    // A tile whose background did not load has no count label; the cast then gives null and the
    // tile is skipped.
    if (auto* count = dynamic_cast<engine::Label*>(tileChild(*tile, kCountTag)))
      count->setString(ownedCount(kGestures[tag].id));
  }
  navigate(action::kRemoveLoadingPopup);
  // An open offer was made on the old counts, so it is withdrawn; another tap on the tile decides
  // anew.
  hideBuyButton();
}

// Closes the panel directly instead of through `toggleHandler`, which would post `kGestureCancel`
// for a gesture that has just been given its player.
void KRMGesturesView::gestureSelectedPlayer(engine::Object* /*info*/) {
  hideBuyButton();
  slideTo(kClosedX);
  // The slide does not change the toggle, so its face is set here to match the closed panel.
  if (toggle_) toggle_->setSelectedIndex(kClosedIndex);
}

}  // namespace dovrin
