// The slide-out panel on the left edge of the table from which the player picks a gesture to send. It
// holds a scrolling column of the seven gesture tiles, each with the number the member owns; choosing an
// owned gesture posts "gestureSelection" and the table then asks for a target player, while choosing one
// the member has none of offers a buy button with its price in crystals. The counts and prices are the
// store's, as kept in the stored settings.
#pragma once

#include <string>

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "platform/engine/widgets/MenuItemToggle.h"
#include "platform/engine/widgets/ScrollView.h"

namespace dovrin {

class KRMGesturesView : public KRMBaseView, public engine::ScrollViewDelegate {
 public:
  // The children of a tile's background picture, by tag.
  static constexpr int kTileBackTag = 99;
  static constexpr int kDimPictureTag = 1;
  static constexpr int kBrightPictureTag = 2;
  static constexpr int kNameTag = 3;
  static constexpr int kCountBackTag = 4;
  static constexpr int kCountTag = 5;
  static constexpr int kIdTag = 6;
  static constexpr int kNoTile = -1;

  static constexpr float kClosedX = -110;
  static constexpr float kScrollY = 54.4f;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr int kToggleTouchPriority = -200;
  static constexpr int kScrollTouchPriority = -241;
  // The toggle's two faces.
  static constexpr unsigned kClosedIndex = 0;
  static constexpr unsigned kOpenIndex = 1;

  static engine::Ref<KRMGesturesView> create() { return engine::create<KRMGesturesView>(); }
  /// A panel of 480 x 320, white and fully transparent.
  bool init() override { return initWithColor(engine::Color4B(255, 255, 255, 0), kWidth, kHeight); }
  ~KRMGesturesView() override;

  void buildView() override;
  void arrange() override;
  void activate() override {}

  virtual engine::Array* getGestureButtons() const { return gestureButtons_.get(); }
  virtual void setGestureButtons(engine::Ref<engine::Array> buttons) { gestureButtons_ = std::move(buttons); }

  void scrollViewDidScroll(engine::ScrollView* view) override;
  void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}

  /// The open/close toggle's handler: opens the panel, or closes it and cancels a chosen gesture.
  void toggleHandler(engine::MenuItem* sender);
  /// A tile's handler: selects the gesture, then sends it when owned or offers to buy it.
  void gestureHandler(engine::MenuItem* sender);
  /// The buy button's handler: the purchase, or a message when the crystals do not suffice.
  void buyHandler(engine::MenuItem* sender);
  /// The store's counts changed.
  void updateAvailableLabels(engine::Object* info);
  /// A target was chosen: the panel closes.
  void gestureSelectedPlayer(engine::Object* info);

  // What the table and tests read.
  bool isOpen() const { return toggle_ && toggle_->getSelectedIndex() == kOpenIndex; }
  int getSelectedIndex() const { return selectedIndex_; }
  engine::MenuItemSprite* getTile(int tag) const;
  engine::MenuItemToggle* getToggle() const { return toggle_.get(); }
  engine::MenuItemSprite* getBuyButton() const { return buyButton_.get(); }
  engine::Label* getPriceLabel() const { return priceLabel_.get(); }
  engine::ScrollView* getScrollView() const { return scrollView_.get(); }
  engine::Sprite* getSideBar() const { return sideBar_.get(); }

 private:
  void buildSideBar();
  void buildToggle();
  void buildTiles();
  void buildBuyButton();
  engine::Ref<engine::MenuItemSprite> makeTile(int tag);
  static void dressTile(engine::Sprite& back, int id, const char* name);
  void hideBuyButton();
  /// Moves the side bar and the tile column to `x` in 0.25 s.
  void slideTo(float x);
  void offerToBuy(int tag);

  engine::Ref<engine::Array> gestureButtons_;
  int selectedIndex_ = kNoTile;
  engine::Ref<engine::Sprite> sideBar_;
  engine::Ref<engine::ScrollView> scrollView_;
  engine::Ref<engine::Layer> container_;
  engine::Ref<engine::MenuItemSprite> buyButton_;
  engine::Ref<engine::Label> priceLabel_;
  engine::Ref<engine::MenuItemToggle> toggle_;
  /// Posts "back" with the toggle's handler; the panel does not show it.
  engine::Ref<KRMButton> closeButton_;
};

}  // namespace dovrin
