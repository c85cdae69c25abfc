// One tile of the store: the item's picture, its name and description, a count, and either a BUY button
// with its price in crystals, the word "OWNED" (an Orvek level the member has), or nothing (an item of My
// Stuff). BUY checks the stored crystal balance, and for an Orvek level the level owned before it, and asks
// the root object to buy.
#pragma once

#include <string>

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/widgets/MenuItemSprite.h"

namespace dovrin {

class KRMStoreProducts : public KRMBaseView {
 public:
  /// What a tile offers.
  enum Kind : int { kForSale = 0, kOwned = -90, kInMyStuff = -2 };
  // The labels on the buy button, by tag.
  static constexpr int kBuyWordTag = 1;
  static constexpr int kPriceTag = 2;
  /// What the player is told when the crystals are too few for the price, here or at the web service.
  static constexpr const char* kNotEnoughCrystals = "You don't have enough crystals to purchase this item";

  static engine::Ref<KRMStoreProducts> create(int productId, int kind, const std::string& description,
                                              int quantity, int price, const std::string& title);
  bool initWithDetails(int productId, int kind, const std::string& description, int quantity, int price,
                       const std::string& title);

  void buildView() override;
  void arrange() override;
  void activate() override {}

  /// BUY: the purchase, or a message that says why not.
  void buyButtonPressed();

  int getProductId() const { return productId_; }
  int getKind() const { return kind_; }
  int getQuantity() const { return quantity_; }
  int getPrice() const { return price_; }
  /// The BUY button's item, or null when the tile has none.
  engine::MenuItemSprite* getBuyItem() const { return buyItem_.get(); }
  engine::Label* getCountLabel() const { return count_.get(); }
  engine::Label* getOwnedLabel() const { return owned_.get(); }
  engine::Label* getTitleLabel() const { return title_.get(); }
  engine::Label* getDescriptionLabel() const { return description_.get(); }
  engine::Label* getPriceLabel() const { return priceLabel_.get(); }

  /// Whether the id is one of the computer player's levels.
  static bool isOrvek(int productId);
  /// The message that the Orvek level cannot yet be bought, or empty when the level owned allows it.
  static std::string missingLevelMessage(int productId, int ownedLevel);

 private:
  void buildCount();
  void buildBuyButton();
  void buyOrvek();

  int productId_ = 0;
  int kind_ = kForSale;
  std::string descriptionText_;
  std::string titleText_;
  int quantity_ = 0;
  int price_ = 0;
  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::Sprite> picture_;
  engine::Ref<engine::Label> description_;
  engine::Ref<engine::Label> title_;
  engine::Ref<engine::Label> count_;
  engine::Ref<engine::Label> owned_;
  engine::Ref<engine::Label> buyWord_;
  engine::Ref<engine::Label> priceLabel_;
  engine::Ref<engine::LayerColor> buttonLayer_;
  engine::Ref<engine::MenuItemSprite> buyItem_;
};

}  // namespace dovrin
