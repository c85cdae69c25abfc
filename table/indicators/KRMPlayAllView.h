// The claim button: the player's remaining cards fanned out above a button that plays them all at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/kit/KRMAbstractView.h"

namespace dovrin {

class KRMPlayAllView : public KRMAbstractView {
 public:
  static constexpr int kCards = 13;

  static engine::Ref<KRMPlayAllView> create() { return engine::create<KRMPlayAllView>(); }
  using KRMAbstractView::init;
  bool init() override;

  /// Shows the hand's card pictures (sheet frame names) in a fan sized by how many there are.
  void drawCardsFromSpriteSheet(const std::vector<std::string>& paths);
  /// The button's tap: the table plays the rest of the hand.
  void buttonBackHandler();

  KRMButton* getButton() const { return button_.get(); }
  engine::Label* getLabel() const { return label_.get(); }
  engine::LayerColor* getContainer() const { return container_.get(); }
  engine::Sprite* getCard(int index) const;

 private:
  /// "Play all!" across the lower part of the button.
  void addLabel();
  engine::Vec2 buttonPosition() const;

  std::array<engine::Ref<engine::Sprite>, kCards> cards_;
  engine::Ref<engine::LayerColor> container_;
  engine::Ref<KRMButton> button_;
  engine::Ref<engine::Label> label_;
};

}  // namespace dovrin
