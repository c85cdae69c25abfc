// The item store: a top bar with the member's grape leaves, crystals and score, a close button, a column of
// categories on the left (sheesha boosters, gestures, Orvek upgrades and the member's own items), a caption,
// and a row of item tiles that scrolls sideways. A category's list is asked for the first time it is shown
// and kept while the store is open. Items are bought with crystals from their tiles.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "platform/engine/widgets/ScrollView.h"

namespace dovrin {

class KRMStoreProducts;
class KRMUserModel;
class KRMStoreViewController;

class KRMStoreView : public KRMBaseView, public engine::ScrollViewDelegate {
 public:
  /// The categories, which are also their buttons' tags.
  enum Category : int { kSheeshas = 0, kGestures = 1, kOrvek = 3, kMyStuff = 4 };
  static constexpr Category kCategories[] = {kSheeshas, kGestures, kOrvek, kMyStuff};
  // The children of a category button's picture, by tag.
  static constexpr int kCategoryBackTag = 99;
  static constexpr int kNormalIconTag = 1;
  static constexpr int kSelectedIconTag = 2;
  static constexpr int kCategoryLabelTag = 3;
  static constexpr int kItemScrollTag = 1000;
  static constexpr int kScrollTouchPriority = -241;
  /// The Orvek levels as the store sells them, lowest first.
  static constexpr int kOrvekIds[] = {404, 505, 606, 707, 808};

  ~KRMStoreView() override;

  void buildView() override;
  void arrange() override;
  void activate() override {}

  /// A category button: it becomes the current category.
  void buttonClickCallBack(engine::MenuItem* item);
  /// Shows the current category's tiles, or asks for its list when it has none yet.
  void arrangeItemDetails();
  /// A reply that the controller read as the kind's (a product list, the closet or the Orvek levels).
  void onLoadDataCallback(int kind, const engine::Dictionary& reply);
  /// The controller gave up on the kind's list: the category stops waiting for it.
  void onLoadGaveUp(int kind);
  /// An item was bought: My Stuff is asked for again when it is next shown.
  void updateMyStuff();
  /// The member's profile changed: the top bar shows its values, and the Orvek levels what the member owns.
  void updateCrystals();
  void closeButtonCallback();
  /// One sheesha booster of the item was used at a table; the stock never goes below 0. Touches no view.
  static void deductSheeshaUsed(int id);

  void scrollViewDidScroll(engine::ScrollView* /*view*/) override {}
  void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}

  virtual engine::Array* getCategoryButtons() const { return categoryButtons_.get(); }
  virtual void setCategoryButtons(engine::Ref<engine::Array> list) { categoryButtons_ = std::move(list); }
  virtual engine::Array* getSheeshaDetails() const { return sheeshaDetails_.get(); }
  virtual void setSheeshaDetails(engine::Ref<engine::Array> list) { sheeshaDetails_ = std::move(list); }
  virtual engine::Array* getGestureDetails() const { return gestureDetails_.get(); }
  virtual void setGestureDetails(engine::Ref<engine::Array> list) { gestureDetails_ = std::move(list); }
  virtual engine::Array* getMyStuffDetails() const { return myStuffDetails_.get(); }
  virtual void setMyStuffDetails(engine::Ref<engine::Array> list) { myStuffDetails_ = std::move(list); }
  virtual engine::Array* getOrvekPrices() const { return orvekPrices_.get(); }
  virtual void setOrvekPrices(engine::Ref<engine::Array> list) { orvekPrices_ = std::move(list); }

  // What the tests and the journeys reach.
  int getCurrentCategory() const { return category_; }
  bool isMyStuffEmpty() const { return myStuffEmpty_; }
  /// The button of the category, or null.
  engine::MenuItemSprite* getCategoryButton(int category) const;
  /// The tiles shown now, left to right.
  std::vector<KRMStoreProducts*> getTiles() const;
  /// The tile of the product shown now, or null.
  KRMStoreProducts* getTile(int productId) const;
  KRMButton* getCloseButton() const { return closeButton_.get(); }
  engine::Label* getCaption() const { return caption_.get(); }
  engine::Label* getLoadingLabel() const { return loading_.get(); }
  engine::Label* getCrystalsLabel() const { return crystals_.get(); }
  engine::ScrollView* getItemScrollView() const { return itemScroll_.get(); }

 private:
  void buildTopBar();
  void buildCategories();
  engine::Ref<engine::MenuItemSprite> makeCategoryButton(Category category);
  void showSelected(int category);
  /// The list of the category, and the request that fills it.
  engine::Array* listOf(int category) const;
  static int kindOf(int category);
  void askFor(int category);
  /// The tiles of the category's list, left to right.
  std::vector<engine::Ref<KRMStoreProducts>> tilesOf(int category) const;
  std::vector<engine::Ref<KRMStoreProducts>> orvekTiles() const;
  std::vector<engine::Ref<KRMStoreProducts>> myStuffTiles() const;
  void showTiles(const std::vector<engine::Ref<KRMStoreProducts>>& tiles);
  KRMStoreViewController* storeController() const;
  /// The signed-in member's profile, or null.
  KRMUserModel* member() const;

  int category_ = kSheeshas;
  bool myStuffEmpty_ = false;
  engine::Ref<engine::Array> categoryButtons_;
  engine::Ref<engine::Array> sheeshaDetails_;
  engine::Ref<engine::Array> gestureDetails_;
  engine::Ref<engine::Array> myStuffDetails_;
  engine::Ref<engine::Array> orvekPrices_;
  engine::Ref<engine::Sprite> topBar_;
  engine::Ref<engine::Sprite> sideBar_;
  engine::Ref<engine::Label> grapeLeaves_;
  engine::Ref<engine::Label> crystals_;
  engine::Ref<engine::Label> score_;
  engine::Ref<KRMButton> closeButton_;
  engine::Ref<engine::Label> caption_;
  engine::Ref<engine::Label> loading_;
  engine::Ref<engine::ScrollView> categoryScroll_;
  engine::Ref<engine::Layer> categoryContainer_;
  engine::Ref<engine::ScrollView> itemScroll_;
  engine::Ref<engine::Layer> itemContainer_;
  float lastX_ = 0;
  float lastWidth_ = 0;
};

}  // namespace dovrin
