// The popup in which the owner of a table picks the level of the computer player (Orvek) to seat at an
// empty seat: five cards, Basic Orvek and Genius 1 to 4, of which those above the member's level are locked.
// Choosing a card posts "orvekSelected" with its level; the table seats that player, and the popup closes
// on the same notification, telling the root object that it is gone.
#pragma once

#include <array>
#include <string>

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/MenuItemSprite.h"

namespace dovrin {

class KRMButton;
class KRMDovrinUILayer;
class KRMGeniusOrvekDetail;

class KRMInAppPurchasePopup : public engine::LayerColor {
 public:
  static constexpr int kLevels = 5;
  static constexpr int kTouchPriority = -248;
  static constexpr int kButtonPriority = -299;

  /// The chooser for a member of `level` (1 to 5), telling `delegate` when it closes.
  static engine::Ref<KRMInAppPurchasePopup> create(int level, KRMDovrinUILayer* delegate);
  ~KRMInAppPurchasePopup() override;
  /// Builds the popup; the dictionary is not used.
  bool init(engine::Dictionary* dictionary, int level);
  using engine::LayerColor::init;

  /// The close button, and "orvekSelected": tells the delegate and leaves.
  void closeButtonCallback();

  /// Every touch is the popup's.
  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchMoved(engine::Touch& /*touch*/) override {}

  /// The card of the level (1 to 5), or null.
  KRMGeniusOrvekDetail* getCard(int level) const;
  KRMButton* getCloseButton() const { return close_.get(); }
  engine::Label* getTitle() const { return title_.get(); }

 private:
  void buildCards(int level);

  engine::WeakRef<KRMDovrinUILayer> delegate_;
  std::array<engine::Ref<KRMGeniusOrvekDetail>, kLevels> cards_;
  engine::Ref<KRMButton> close_;
  engine::Ref<engine::Label> title_;
};

/// One level's card in the chooser: the computer player's figure (in black while locked), its name, its
/// description and, while unlocked, the button that chooses it. The card itself takes no touch.
class KRMGeniusOrvekDetail : public engine::LayerColor {
 public:
  /// The card drawn around (x, y) of its parent; `price` is not shown.
  static engine::Ref<KRMGeniusOrvekDetail> create(int level, bool locked, const std::string& name,
                                                  const std::string& description, const std::string& price,
                                                  const std::string& picture, engine::Vec2 at);
  bool init(int level, bool locked, const std::string& name, const std::string& description,
            const std::string& price, const std::string& picture, engine::Vec2 at);
  using engine::LayerColor::init;

  int getLevel() const { return level_; }
  bool isLocked() const { return locked_; }

  /// The choosing button, or null on a locked card.
  virtual KRMButton* getActionButton() const { return actionButton_.get(); }
  virtual void setActionButton(engine::Ref<KRMButton> button) { actionButton_ = std::move(button); }
  virtual engine::Sprite* getOrvekImage() const { return orvekImage_.get(); }
  virtual void setOrvekImage(engine::Ref<engine::Sprite> image) { orvekImage_ = std::move(image); }
  virtual engine::Label* getOrvekName() const { return orvekName_.get(); }
  virtual void setOrvekName(engine::Ref<engine::Label> label) { orvekName_ = std::move(label); }
  virtual const std::string& getPriceString() const { return price_; }
  virtual void setPriceString(std::string price) { price_ = std::move(price); }
  virtual engine::Label* getDescription() const { return description_.get(); }
  virtual void setDescription(engine::Ref<engine::Label> label) { description_ = std::move(label); }
  virtual bool getIsDummy() const { return dummy_; }
  virtual void setIsDummy(bool dummy) { dummy_ = dummy; }

 private:
  void choose();

  int level_ = -1;
  bool locked_ = false;
  bool dummy_ = false;
  std::string price_;
  engine::Ref<KRMButton> actionButton_;
  engine::Ref<engine::Sprite> orvekImage_;
  engine::Ref<engine::Label> orvekName_;
  engine::Ref<engine::Label> description_;
};

}  // namespace dovrin
