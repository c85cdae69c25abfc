// The end-of-game breakdown of an online table's winnings: grape leaves and experience points for the game
// itself and for the bonuses, and both totals, over a picture that names the rows. The social and fast
// bonuses keep their values but are not shown.
#pragma once

#include <string>

#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMWinningsTab : public engine::LayerColor {
 public:
  static engine::Ref<KRMWinningsTab> create(engine::Size size) {
    return engine::create<KRMWinningsTab>(size);
  }
  using engine::LayerColor::init;
  bool init(engine::Size size) { return initWithContentSize(size); }
  bool initWithContentSize(engine::Size size);
  /// Also centres the picture again.
  void setContentSize(engine::Size size) override;

  /// The first winnings message: with `a7` "0" the grape leaves stay 0 and the experience takes a1..a4 and
  /// the total a6; otherwise both columns take a1..a4 and both totals a6.
  void updateWinningsTab(const std::string& a1, const std::string& a2, const std::string& a3,
                         const std::string& a4, const std::string& a5, const std::string& a6,
                         const std::string& a7);
  /// The second winnings message: the game's points, the unlock bonus and both totals.
  void updateWinningsTab2(const std::string& a1, const std::string& a2, const std::string& a3,
                          const std::string& a4, const std::string& a5, const std::string& a6,
                          const std::string& a7);

  engine::Sprite* getContentsImage() const { return contents_.get(); }
  engine::Label* getGamePoints() const { return gamePoints_.get(); }
  void setGamePoints(engine::Label* label) { gamePoints_ = engine::Ref(label); }
  engine::Label* getSocialBonus() const { return socialBonus_.get(); }
  void setSocialBonus(engine::Label* label) { socialBonus_ = engine::Ref(label); }
  engine::Label* getUnlockBonus() const { return unlockBonus_.get(); }
  void setUnlockBonus(engine::Label* label) { unlockBonus_ = engine::Ref(label); }
  engine::Label* getFastBonus() const { return fastBonus_.get(); }
  void setFastBonus(engine::Label* label) { fastBonus_ = engine::Ref(label); }
  engine::Label* getTotalGL() const { return totalGL_.get(); }
  void setTotalGL(engine::Label* label) { totalGL_ = engine::Ref(label); }
  engine::Label* getTotalXP() const { return totalXP_.get(); }
  void setTotalXP(engine::Label* label) { totalXP_ = engine::Ref(label); }
  engine::Label* getGamePointsXP() const { return gamePointsXP_.get(); }
  void setGamePointsXP(engine::Label* label) { gamePointsXP_ = engine::Ref(label); }
  engine::Label* getSocialBonusXP() const { return socialBonusXP_.get(); }
  void setSocialBonusXP(engine::Label* label) { socialBonusXP_ = engine::Ref(label); }
  engine::Label* getUnlockBonusXP() const { return unlockBonusXP_.get(); }
  void setUnlockBonusXP(engine::Label* label) { unlockBonusXP_ = engine::Ref(label); }
  engine::Label* getFastBonusXP() const { return fastBonusXP_.get(); }
  void setFastBonusXP(engine::Label* label) { fastBonusXP_ = engine::Ref(label); }
  /// Never made: the grape-leaves total stands for it.
  engine::Label* getTotalGLXP() const { return totalGLXP_.get(); }
  void setTotalGLXP(engine::Label* label) { totalGLXP_ = engine::Ref(label); }

 private:
  /// A "0" label at a fraction of the tab's size.
  engine::Ref<engine::Label> addValue(float x, float y, bool shown);

  engine::Ref<engine::Sprite> contents_;
  engine::Ref<engine::Label> gamePoints_;
  engine::Ref<engine::Label> socialBonus_;
  engine::Ref<engine::Label> unlockBonus_;
  engine::Ref<engine::Label> fastBonus_;
  engine::Ref<engine::Label> totalGL_;
  engine::Ref<engine::Label> totalXP_;
  engine::Ref<engine::Label> gamePointsXP_;
  engine::Ref<engine::Label> socialBonusXP_;
  engine::Ref<engine::Label> unlockBonusXP_;
  engine::Ref<engine::Label> fastBonusXP_;
  engine::Ref<engine::Label> totalGLXP_;
};

}  // namespace dovrin
