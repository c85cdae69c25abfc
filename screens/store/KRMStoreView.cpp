/*
 * Runs the store screen, where the category buttons choose which of four cached lists becomes the
 * row of item tiles. A press sets category_ and calls arrangeItemDetails, which builds tiles from
 * the cached list or, when that is empty, shows the loading label and asks the controller for it.
 * The answer arrives in onLoadDataCallback, which fills the list and draws the row if the shown
 * category was waiting. Two notifications drop the cached My Stuff list or refresh the member's
 * values. buildView has to run first: it creates the arrays and labels that arrange,
 * arrangeItemDetails and the callbacks use without a null check.
 */
#include "screens/store/KRMStoreView.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/platform/Settings.h"
#include "screens/store/KRMStoreProducts.h"
#include "screens/store/KRMStoreViewController.h"
#include "services/model/KRMModel.h"

namespace dovrin {
namespace {

constexpr const char* kTopBar = "StoreScene/topBar.png";
constexpr const char* kSideBar = "StoreScene/sideBar.png";
constexpr const char* kCloseButton = "StoreScene/closeButton.png";
constexpr const char* kCategoryBack = "StoreScene/shopCategory.png";

constexpr engine::Vec2 kGrapeLeavesAt{185, 294};
constexpr engine::Vec2 kCrystalsAt{255, 294};
constexpr engine::Vec2 kScoreAt{330, 294};
constexpr engine::Size kValueBox{100, 30};
constexpr float kValueSize = 20;
constexpr engine::Vec2 kCloseAt{465, 305};
constexpr engine::Size kCloseArea{150, 60};
// Higher than the 0 the item row is added with, so a row built later does not cover the close
// button.
constexpr int kCloseZ = 1;
constexpr engine::Vec2 kCaptionAt{290, 256};
constexpr engine::Size kCaptionBox{360, 30};
constexpr float kCaptionSize = 24;
constexpr engine::Vec2 kLoadingAt{300, 128};
constexpr const char* kLoading = "Loading...";

constexpr engine::Size kCategoryView{100, 256};
// Equal to the height of kCategoryView, so the first button starts at the top edge of the scroll
// view and the others follow downwards.
constexpr float kCategoryTop = 256;
constexpr float kCategoryX = 2;
constexpr engine::Vec2 kIconAt{20, 20};
constexpr engine::Vec2 kCategoryLabelAt{60, 22};
constexpr float kCategoryLabelSize = 22;
constexpr float kPressedScale = 0.0001f;
constexpr engine::Color3B kWhite{255, 255, 255};
/// The categories not chosen, in the grey of their icons, which reads on the tile.
constexpr engine::Color3B kUnselected{170, 184, 192};

/// The row of tiles, right of the categories and under the caption.
constexpr engine::Vec2 kItemViewAt{120, 10};
constexpr engine::Size kItemView{360, 236};
constexpr float kItemMargin = 120;

// Given as the count of each Orvek tile; a level's entry is read only for its price.
constexpr int kOrvekQuantity = 1000;
// Given as the price of My Stuff tiles, which are not for sale.
constexpr int kNoPrice = -1;
// Titles and descriptions run parallel to KRMStoreView::kOrvekIds and are read with the same
// index. A new id needs an entry in both tables, or orvekTiles reads past their ends.
constexpr const char* kOrvekTitles[] = {"Basic Orvek", "Genius 1", "Genius 2", "Genius 3", "Genius 4"};
constexpr TextId kOrvekDescriptions[] = {TextId::OrvekBasicDescription, TextId::OrvekGenius1Description,
                                         TextId::OrvekGenius2Description, TextId::OrvekGenius3Description,
                                         TextId::OrvekGenius4Description};

struct CategoryLook {
  KRMStoreView::Category category;
  const char* normalIcon;
  const char* selectedIcon;
  const char* label;
  const char* caption;
};
// The order of the rows is the order of the buttons from top to bottom. Each category needs a row,
// because buildView, makeCategoryButton and arrangeItemDetails dereference the result of lookOf
// without a check.
constexpr CategoryLook kLooks[] = {
    {KRMStoreView::kSheeshas, "StoreScene/sheeshaIcon.png", "StoreScene/sheeshaIconSelected.png",
     "SHEESHA\nBOOSTERS", "SHEESHA'S GIVE YOU SIGNIFICANT BONUS GRAPE LEAVES AND XP PER GAME"},
    {KRMStoreView::kGestures, "StoreScene/gestureIcon.png", "StoreScene/gestureIconSelected.png", "GESTURES",
     "USE GESTURES TO INTERACT WITH OTHER PLAYERS"},
    {KRMStoreView::kOrvek, "StoreScene/orvekShop.png", "StoreScene/orvekShopSelected.png", "ORVEK",
     "UPGRADE ORVEK"},
    {KRMStoreView::kMyStuff, "StoreScene/sheeshaIcon.png", "StoreScene/sheeshaIconSelected.png", "MY STUFF",
     "MY PURCHASED ITEMS"},
};

// Searches by value, since the category numbers are not row indexes: kOrvek is 3 but stands in the
// third row, index 2. Null means an unknown category, which is how buttonClickCallBack rejects a
// foreign tag.
const CategoryLook* lookOf(int category) {
  for (const CategoryLook& look : kLooks)
    if (look.category == category) return &look;
  return nullptr;
}

/// The items that My Stuff lists: boosters, gestures and the Orvek levels.
bool listedInMyStuff(int productId) {
  // Both ranges include their ends: 175 and 182 are listed, 176 to 181 are not. The Orvek ids come
  // from the table the store sells from, so a level added there is listed here too.
  return (productId >= 168 && productId <= 175) || (productId >= 182 && productId <= 187) ||
         std::ranges::find(KRMStoreView::kOrvekIds, productId) != std::end(KRMStoreView::kOrvekIds);
}

engine::Settings& stored() { return engine::Settings::getInstance(); }

engine::Ref<engine::Label> valueLabel(const std::string& text) {
  engine::Ref<engine::Label> label =
      engine::Label::create(text, kAppFont, kValueSize, kValueBox, engine::TextHAlignment::Center);
  label->setColor(kLabelColor);
  return label;
}

// Reads the fields that store products and closet items name alike. The id and price are passed in
// because a product has "Id" and "CrystalsPrice", while a closet item has "ProductId" and gets no
// price.
engine::Ref<KRMStoreProducts> tileOf(const engine::Dictionary& item, int id, int kind, int price) {
  return KRMStoreProducts::create(id, kind, item.getString("Description"), item.getInt("Quantity"), price,
                                  item.getString("Name"));
}

}  // namespace

// The observers' lambdas capture this, so they must go before the view does; a later notification
// would otherwise call into a destroyed object.
KRMStoreView::~KRMStoreView() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

void KRMStoreView::buildView() {
  KRMBaseView::buildView();
  // The lists start as empty arrays, not null, so a size of 0 can stand for "not fetched yet" and
  // the code that reads them needs no null test.
  categoryButtons_ = engine::Array::create();
  sheeshaDetails_ = engine::Array::create();
  gestureDetails_ = engine::Array::create();
  myStuffDetails_ = engine::Array::create();
  orvekPrices_ = engine::Array::create();
  buildTopBar();
  buildCategories();
  caption_ = engine::Label::create(lookOf(kSheeshas)->caption, kAppFont, kCaptionSize, kCaptionBox,
                                   engine::TextHAlignment::Center);
  getContentLayer()->addChild(caption_);
  loading_ =
      engine::Label::create(kLoading, kAppFont, kCaptionSize, kCaptionBox, engine::TextHAlignment::Center);
  getContentLayer()->addChild(loading_);
  engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
  // Registered only after the labels and lists exist, since both handlers use them.
  centre.addObserver(this, std::string(notification::kUpdateMyStuff),
                     [this](engine::Object*) { updateMyStuff(); });
  centre.addObserver(this, std::string(notification::kUpdateCrystalsShop),
                     [this](engine::Object*) { updateCrystals(); });
  // All lists are empty at this point, so opening the store goes straight to a request for the
  // first category.
  showSelected(category_);
  arrangeItemDetails();
}

void KRMStoreView::buildTopBar() {
  engine::LayerColor& content = *getContentLayer();
  // An image that cannot be loaded leaves a null reference and the screen goes on without it;
  // arrange tests for this before placing the bars and the close button.
  if ((topBar_ = engine::Sprite::create(kTopBar))) content.addChild(topBar_);
  if ((sideBar_ = engine::Sprite::create(kSideBar))) content.addChild(sideBar_);
  // Without a signed-in member the labels are still created, with empty text, so that
  // updateCrystals can fill them once a profile exists.
  const KRMUserModel* profile = member();
  grapeLeaves_ = valueLabel(profile ? profile->getGrapeLeaves() : "");
  crystals_ = valueLabel(profile ? profile->getCrystals() : "");
  score_ = valueLabel(profile ? profile->getScore() : "");
  for (engine::Label* value : {grapeLeaves_.get(), crystals_.get(), score_.get()})
    content.addChild(engine::Ref(value));
  closeButton_ = createUIButtonView(kCloseButton, kCloseButton, nullptr, "", kCloseArea,
                                    [this](engine::MenuItem*) { closeButtonCallback(); });
  if (closeButton_) content.addChild(closeButton_, kCloseZ);
}

void KRMStoreView::arrange() {
  // The bar is placed by its centre: one 40 high sits at kHeight - 20, so its upper edge meets the
  // top of the screen.
  if (topBar_) topBar_->setPosition({kWidth / 2, kHeight - topBar_->getContentSize().height / 2});
  if (sideBar_) {
    sideBar_->setAnchorPoint({0, 0});
    sideBar_->setPosition({0, 0});
  }
  grapeLeaves_->setPosition(kGrapeLeavesAt);
  crystals_->setPosition(kCrystalsAt);
  score_->setPosition(kScoreAt);
  if (closeButton_) closeButton_->setPosition(kCloseAt);
  caption_->setPosition(kCaptionAt);
  loading_->setPosition(kLoadingAt);
}

void KRMStoreView::buildCategories() {
  categoryContainer_ = engine::Layer::create();
  categoryScroll_ = engine::ScrollView::create(kCategoryView, categoryContainer_);
  categoryScroll_->setContentSize(kCategoryView);
  categoryScroll_->setDirection(engine::ScrollDirection::Vertical);
  categoryScroll_->setTouchPriority(kScrollTouchPriority);
  categoryScroll_->setDelegate(this);
  categoryScroll_->setPosition({0, 0});
  engine::Ref<engine::Menu> menu = engine::Menu::create();
  menu->setPosition({0, 0});
  float top = kCategoryTop;
  for (const CategoryLook& look : kLooks) {
    engine::Ref<engine::MenuItemSprite> button = makeCategoryButton(look.category);
    // A button is placed by its lower left corner, so its height comes off before it is
    // positioned. With tiles 64 high the four buttons land at 192, 128, 64 and 0.
    top -= button->getContentSize().height;
    button->setPosition({kCategoryX, top});
    menu->addChild(button);
    categoryButtons_->add(button);
  }
  categoryContainer_->addChild(menu);
  getContentLayer()->addChild(categoryScroll_);
}

/// A transparent layer of the tile's size holds the tile, which holds both icons and the label.
engine::Ref<engine::MenuItemSprite> KRMStoreView::makeCategoryButton(Category category) {
  const CategoryLook& look = *lookOf(category);
  engine::Ref<engine::Sprite> back = engine::Sprite::create(kCategoryBack);
  // Without the tile picture the size is 0 by 0 and the icons and label are left out. The button
  // still exists with its tag, and showSelected passes over it because it finds no child with
  // kCategoryBackTag.
  const engine::Size size = back ? back->getContentSize() : engine::Size{};
  engine::Ref<engine::LayerColor> face =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
  if (back) {
    back->setPosition({size.width / 2, size.height / 2});
    face->addChild(back, 0, kCategoryBackTag);
    for (auto [icon, tag] :
         {std::pair{look.normalIcon, kNormalIconTag}, std::pair{look.selectedIcon, kSelectedIconTag}}) {
      if (engine::Ref<engine::Sprite> sprite = engine::Sprite::create(icon)) {
        // Both icons share one spot, and showSelected decides which is visible. It has to run
        // after the buttons are built, or the two are drawn over each other.
        sprite->setPosition(kIconAt);
        back->addChild(sprite, 0, tag);
      }
    }
    engine::Label* label = addLabel(*back, look.label, kCategoryLabelAt, kCategoryLabelSize);
    label->setTag(kCategoryLabelTag);
  }
  engine::Ref<engine::MenuItemSprite> button = engine::MenuItemSprite::create(
      face, nullptr, nullptr, [this](engine::MenuItem* sender) { buttonClickCallBack(sender); });
  // The tag carries the category: buttonClickCallBack reads it to learn what was pressed, and
  // getCategoryButton searches by it.
  button->setTag(category);
  button->setAnchorPoint({0, 0});
  button->setPressEnlargement(kPressedScale);
  return button;
}

/// The chosen category shows its bright icon and a white label; My Stuff shows no icon.
void KRMStoreView::showSelected(int category) {
  for (const CategoryLook& look : kLooks) {
    const engine::MenuItemSprite* button = getCategoryButton(look.category);
    engine::Node* back = button && button->getNormalImage()
                             ? button->getNormalImage()->getChildByTag(kCategoryBackTag)
                             : nullptr;
    if (!back) continue;
    const bool chosen = look.category == category;
    const bool icons = look.category != kMyStuff;
    if (engine::Node* icon = back->getChildByTag(kNormalIconTag)) icon->setVisible(icons && !chosen);
    if (engine::Node* icon = back->getChildByTag(kSelectedIconTag)) icon->setVisible(icons && chosen);
    if (auto* label = dynamic_cast<engine::Label*>(back->getChildByTag(kCategoryLabelTag)))
      label->setColor(chosen ? kWhite : kUnselected);
  }
}

engine::MenuItemSprite* KRMStoreView::getCategoryButton(int category) const {
  for (const engine::Ref<engine::Object>& each : *categoryButtons_) {
    auto* button = dynamic_cast<engine::MenuItemSprite*>(each.get());
    if (button && button->getTag() == category) return button;
  }
  return nullptr;
}

void KRMStoreView::buttonClickCallBack(engine::MenuItem* item) {
  // Only a tag with a row in kLooks may reach category_, because arrangeItemDetails dereferences
  // lookOf(category_). Pressing the current category again is allowed and rebuilds its row.
  if (!item || !lookOf(item->getTag())) return;
  showSelected(item->getTag());
  category_ = item->getTag();
  arrangeItemDetails();
}

engine::Array* KRMStoreView::listOf(int category) const {
  switch (category) {
    case kSheeshas:
      return sheeshaDetails_.get();
    case kGestures:
      return gestureDetails_.get();
    case kOrvek:
      return orvekPrices_.get();
    default:
      return myStuffDetails_.get();
  }
}

// Translates the view's category into the controller's request kind. Requests go out with this
// value and replies are matched against it, so both directions must use this one mapping.
int KRMStoreView::kindOf(int category) {
  switch (category) {
    case kSheeshas:
      return KRMStoreViewController::kSheeshas;
    case kGestures:
      return KRMStoreViewController::kGestures;
    case kOrvek:
      return KRMStoreViewController::kOrvekLevels;
    default:
      return KRMStoreViewController::kMyStuff;
  }
}

KRMStoreViewController* KRMStoreView::storeController() const {
  return dynamic_cast<KRMStoreViewController*>(getController());
}

// The pointer is borrowed from the model, so callers fetch it anew each time instead of keeping
// it.
KRMUserModel* KRMStoreView::member() const {
  KRMModel* model = getController() ? getController()->getModel() : nullptr;
  return model ? model->getuserModel().get() : nullptr;
}

void KRMStoreView::arrangeItemDetails() {
  // The old row goes first, so that no tiles of the previous category stay on screen, or in
  // getTiles, while the new list is awaited.
  if (itemScroll_) itemScroll_->removeFromParent(true);
  itemScroll_.reset();
  itemContainer_.reset();
  loading_->setVisible(false);
  caption_->setString(lookOf(category_)->caption);
  if (listOf(category_)->size() == 0) {
    // My Stuff can really be empty, and myStuffEmpty_ tells that apart from a list not yet
    // fetched. While it is set, the row stays blank and no request is sent.
    if (category_ != kMyStuff || !myStuffEmpty_) askFor(category_);
    return;
  }
  showTiles(tilesOf(category_));
}

void KRMStoreView::askFor(int category) {
  // The label is also the state "waiting for a list", which onLoadDataCallback tests. It is shown
  // before the request goes out, so that even an immediate reply finds it visible.
  loading_->setVisible(true);
  if (KRMStoreViewController* controller = storeController())
    controller->sendCategoryRequest(kindOf(category));
  if (category != kSheeshas) return;
  engine::log("Sheesha IS updated");
  navigate(action::kGeneralMessage, {{"message", "Sheesha Updated"}});
}

std::vector<engine::Ref<KRMStoreProducts>> KRMStoreView::tilesOf(int category) const {
  if (category == kOrvek) return orvekTiles();
  if (category == kMyStuff) return myStuffTiles();
  std::vector<engine::Ref<KRMStoreProducts>> tiles;
  for (const engine::Ref<engine::Object>& each : *listOf(category)) {
    const auto* item = dynamic_cast<const engine::Dictionary*>(each.get());
    // An entry that is not a dictionary, or whose tile cannot be created, is left out; the
    // remaining tiles close up.
    if (!item) continue;
    if (engine::Ref<KRMStoreProducts> tile =
            tileOf(*item, item->getInt("Id"), KRMStoreProducts::kForSale, item->getInt("CrystalsPrice")))
      tiles.push_back(tile);
  }
  return tiles;
}

/// The n-th level is the n-th computer player; the member owns the basic one and those below its level.
std::vector<engine::Ref<KRMStoreProducts>> KRMStoreView::orvekTiles() const {
  // For a member at level 3, the tiles at n = 0, 1 and 2 are owned and those at 3 and 4 are for
  // sale. With no member the value is 0 and only the basic level shows as owned.
  const int owned = member() ? member()->getHighestOrvekLevel() : 0;
  // A list longer than the id table gets no descriptions: six entries still give five tiles, each
  // with a single space as its text.
  const bool described = orvekPrices_->size() <= std::size(kOrvekIds);
  std::vector<engine::Ref<KRMStoreProducts>> tiles;
  for (std::size_t n = 0; n < orvekPrices_->size() && n < std::size(kOrvekIds); ++n) {
    const engine::Ref<engine::Dictionary> level = orvekPrices_->getDictionary(n);
    // n moves on past a skipped entry, so the later levels keep their own ids, titles and
    // descriptions.
    if (!level) continue;
    const int kind =
        n == 0 || static_cast<int>(n) < owned ? KRMStoreProducts::kOwned : KRMStoreProducts::kForSale;
    const std::string description = described ? localizedText(kOrvekDescriptions[n]) : " ";
    if (engine::Ref<KRMStoreProducts> tile = KRMStoreProducts::create(
            kOrvekIds[n], kind, description, kOrvekQuantity, level->getInt("CrystalsPrice"), kOrvekTitles[n]))
      tiles.push_back(tile);
  }
  return tiles;
}

std::vector<engine::Ref<KRMStoreProducts>> KRMStoreView::myStuffTiles() const {
  std::vector<engine::Ref<KRMStoreProducts>> tiles;
  for (const engine::Ref<engine::Object>& each : *myStuffDetails_) {
    const auto* item = dynamic_cast<const engine::Dictionary*>(each.get());
    // Used-up items and products of other kinds are left out here, not removed from the list. If
    // nothing remains, the row is empty but no new request follows, because the list itself has
    // entries.
    if (!item || item->getInt("Quantity") == 0 || !listedInMyStuff(item->getInt("ProductId"))) continue;
    if (engine::Ref<KRMStoreProducts> tile =
            tileOf(*item, item->getInt("ProductId"), KRMStoreProducts::kInMyStuff, kNoPrice))
      tiles.push_back(tile);
  }
  return tiles;
}

/// The tiles stand side by side from the left of a row that scrolls sideways.
void KRMStoreView::showTiles(const std::vector<engine::Ref<KRMStoreProducts>>& tiles) {
  itemContainer_ = engine::Layer::create();
  itemScroll_ = engine::ScrollView::create(kItemView, itemContainer_);
  itemScroll_->setDirection(engine::ScrollDirection::Horizontal);
  itemScroll_->setTouchPriority(kScrollTouchPriority);
  itemScroll_->setDelegate(this);
  itemScroll_->setPosition(kItemViewAt);
  // Both values describe the tile placed last. Without the reset, a new row would begin where the
  // previous one ended.
  lastX_ = 0;
  lastWidth_ = 0;
  for (const engine::Ref<KRMStoreProducts>& tile : tiles) {
    tile->setAnchorPoint({0, 0});
    // Each tile starts at the right edge of the one before: with tiles 100 wide the positions are
    // 0, 100 and 200.
    tile->setPosition({lastX_ + lastWidth_, 0});
    lastX_ += lastWidth_;
    lastWidth_ = tile->getContentSize().width;
    itemContainer_->addChild(tile);
  }
  // The margin gives room to scroll beyond the last tile. Three tiles 100 wide end with lastX_ 200
  // and lastWidth_ 100, so the content is 200 + 100 + 120 = 420 wide.
  itemScroll_->setContentSize({lastX_ + lastWidth_ + kItemMargin, kItemView.height});
  getContentLayer()->addChild(itemScroll_, 0, kItemScrollTag);
}

// The container owns the tiles, so the pointers should not be kept across a call to
// arrangeItemDetails, which drops the container.
std::vector<KRMStoreProducts*> KRMStoreView::getTiles() const {
  std::vector<KRMStoreProducts*> tiles;
  if (!itemContainer_) return tiles;
  for (const engine::Ref<engine::Node>& child : itemContainer_->getChildren())
    if (auto* tile = dynamic_cast<KRMStoreProducts*>(child.get())) tiles.push_back(tile);
  return tiles;
}

KRMStoreProducts* KRMStoreView::getTile(int productId) const {
  for (KRMStoreProducts* tile : getTiles())
    if (tile->getProductId() == productId) return tile;
  return nullptr;
}

/// A valid list replaces the category's, so that a reply that comes twice lists nothing twice; the
/// category is shown again only when it was waiting for the list.
void KRMStoreView::onLoadDataCallback(int kind, const engine::Dictionary& reply) {
  // Stays null for a kind that matches none of the four, and such a reply is then ignored.
  engine::Array* list = nullptr;
  if (kind == KRMStoreViewController::kSheeshas) list = sheeshaDetails_.get();
  if (kind == KRMStoreViewController::kGestures) list = gestureDetails_.get();
  if (kind == KRMStoreViewController::kOrvekLevels) list = orvekPrices_.get();
  engine::Ref<engine::Array> entries = reply.getArray("data");
  if (kind == KRMStoreViewController::kMyStuff) {
    list = myStuffDetails_.get();
    // The closet's "data" is a dictionary with the entries under "Items", while the other kinds
    // have the entries directly in "data".
    const engine::Ref<engine::Dictionary> closet = reply.getDictionary("data");
    entries = closet ? closet->getArray("Items") : nullptr;
    // Recorded before the redraw below, which relies on it to accept an empty closet instead of
    // asking again.
    myStuffEmpty_ = !entries || entries->size() == 0;
  }
  if (!list) return;
  list->clear();
  for (std::size_t index = 0; entries && index < entries->size(); ++index) list->add(entries->get(index));
  // A reply for a category the player has left is only stored, to be shown at the next press. One
  // that comes when nothing is awaited does not rebuild the row, which would lose its scroll
  // position.
  if (kindOf(category_) == kind && loading_->isVisible()) arrangeItemDetails();
}

void KRMStoreView::onLoadGaveUp(int kind) {
  // The label belongs to the category on screen, so a failure of another kind leaves it alone. The
  // list stays empty, and choosing the category again sends a new request.
  if (kindOf(category_) == kind) loading_->setVisible(false);
}

void KRMStoreView::updateMyStuff() {
  // Both steps are needed to make the list count as not fetched: if it were cleared with the flag
  // still set, arrangeItemDetails would show a blank row and not ask.
  myStuffDetails_->clear();
  myStuffEmpty_ = false;
  if (category_ == kMyStuff) arrangeItemDetails();
}

/// A level just bought shows as owned.
void KRMStoreView::updateCrystals() {
  const KRMUserModel* profile = member();
  if (!profile) return;
  grapeLeaves_->setString(profile->getGrapeLeaves());
  crystals_->setString(profile->getCrystals());
  score_->setString(profile->getScore());
  // The row is rebuilt because orvekTiles works out what is owned from the profile. The size test
  // keeps a profile change from sending a second request while the levels are still awaited.
  if (category_ == kOrvek && orvekPrices_->size() > 0) arrangeItemDetails();
}

void KRMStoreView::closeButtonCallback() { navigate(action::kBack); }

void KRMStoreView::deductSheeshaUsed(int id) {
  // The count is stored as text, and atoi reads text that does not begin with a number as 0.
  const int before = std::atoi(stored().getStringForKey(setting::ItemCount(id)).c_str());
  engine::log("you have {} in stock", before);
  // A stock of 3 becomes 2; a stock of 0, or a negative stored value, becomes 0.
  const int after = std::max(before - 1, 0);
  stored().setStringForKey(setting::ItemCount(id), std::to_string(after));
  stored().flush();
  engine::log("you have {} in stock", after);
  engine::log("Updated Sheesha ID {} Total {} Saved {}", id, before, after);
}

}  // namespace dovrin
