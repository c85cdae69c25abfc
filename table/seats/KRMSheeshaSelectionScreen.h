// The booster picker of the create-game and instant-play screens: the player pages through no sheesha
// and the five kinds, each with its game-score multiplier, sees how many he owns, can jump to the store,
// and confirms the choice, which asks the app to wear the item or take it off.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/KRMAbstractView.h"
#include "table/seats/KRMSheeshaObject.h"

namespace dovrin {

class KRMSheeshaSelectionScreen : public KRMAbstractView {
 public:
  static constexpr int kItems = 6;
  static constexpr float kTextSize = 25;
  /// The Arabic face is drawn larger for its size than the narrow Latin one.
  static constexpr float kArabicTextSize = 14;
  static constexpr engine::Color3B kCaptionColor{209, 202, 193};

  static engine::Ref<KRMSheeshaSelectionScreen> create(engine::Color4B color, float width, float height) {
    return engine::create<KRMSheeshaSelectionScreen>(color, width, height);
  }
  using KRMAbstractView::init;
  /// Builds the picker on the first booster.
  bool init(engine::Color4B color, float width, float height) override;

  void setMessage(const std::string& caption);
  void moveNext();
  void movePrevious();
  void updateSheesha();
  void gotoStore();
  /// Confirms the item on show.
  void itemSelected();

  int getCurrentIndex() const { return index_; }
  /// The item id on show, 0 for none.
  int getCurrentItem() const;
  virtual const std::vector<std::string>& getSheeshaID() const { return ids_; }
  virtual void setSheeshaID(std::vector<std::string> ids) { ids_ = std::move(ids); }
  virtual const std::vector<std::string>& getSheeshaXP() const { return scores_; }
  virtual void setSheeshaXP(std::vector<std::string> scores) { scores_ = std::move(scores); }

  engine::Label* getCaption() const { return caption_.get(); }
  engine::Label* getNotOwnedLabel() const { return notOwned_.get(); }
  engine::Label* getScoreLabel() const { return score_.get(); }
  engine::Label* getStockLabel() const { return stock_.get(); }
  KRMButton* getGetButton() const { return get_.get(); }
  KRMSheeshaObject* getSheesha() const { return sheesha_.get(); }

 private:
  void buildFigure();
  void buildButtons();
  void buildLabels();
  /// How many of the item the player owns.
  static int stockOf(int itemId);

  engine::Ref<engine::Label> caption_;
  int index_ = 1;
  engine::Ref<engine::Label> notOwned_;
  engine::Ref<KRMButton> get_;
  engine::Ref<KRMSheeshaObject> sheesha_;
  engine::Ref<engine::Label> score_;
  engine::Ref<engine::Label> stock_;
  std::vector<std::string> ids_;
  std::vector<std::string> scores_;
};

}  // namespace dovrin
