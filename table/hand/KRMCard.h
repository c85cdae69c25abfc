// One card of the player's hand: its code and suit, its picture from the card sheet, whether it may be
// played now (a legal card shows at full brightness, the others greyed) and whether it has left the hand.
// The card is centred on its position, so that it lifts and grows about its middle.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMSoundManager;

class KRMCard : public KRMAbstractView {
 public:
  static constexpr engine::Size kSize{60, 84};
  /// Suit numbers: 0 hearts, 1 diamonds, 2 spades, 3 clubs.
  static constexpr int kNoSuit = -1;
  static constexpr const char* kSelectSound = "Sounds/card_select.mp3";

  static engine::Ref<KRMCard> create() { return engine::create<KRMCard>(); }
  bool init() override;

  /// The suit of the first suit letter found in the code, looked for in the order H, D, C, S.
  static int suitOf(std::string_view code);

  void setCardType(const std::string& code);
  const std::string& getCardType() const { return stringType_; }
  int getCardIntType() const { return cardIntType_; }
  /// Shows that frame of the loaded card sheet.
  void setCardTextureGfx(const std::string& frameName);
  const std::string& getTexturePath() const { return texturePath_; }
  engine::Texture2D* getImage() const;
  engine::Sprite* getImageView() const { return image_.get(); }
  /// A card that may be played shows white; one that may not, grey.
  void setEnabled(bool enabled);
  bool getEnabled() const { return enabled_; }
  /// Shows or hides the "Drag to Play!" hint.
  void showInfo(bool shown);
  bool isInfoShown() const;
  /// The selection click, unless the effects are muted.
  void playSound();

  virtual engine::Vec2 getOriginPoint() const { return originPoint_; }
  virtual void setOriginPoint(engine::Vec2 point) { originPoint_ = point; }
  virtual std::string getStringType() const { return stringType_; }
  virtual void setStringType(const std::string& code) { stringType_ = code; }
  virtual bool getIsPlayed() const { return isPlayed_; }
  virtual void setIsPlayed(bool played) { isPlayed_ = played; }

 private:
  int cardIntType_ = kNoSuit;
  std::string stringType_;
  bool enabled_ = false;
  bool isPlayed_ = false;
  engine::Vec2 originPoint_;
  std::string texturePath_;
  engine::Ref<engine::Sprite> image_;
  engine::Ref<engine::LayerColor> overlay_;
  engine::Ref<engine::Label> hint_;
  KRMSoundManager* sound_ = nullptr;
};

}  // namespace dovrin
