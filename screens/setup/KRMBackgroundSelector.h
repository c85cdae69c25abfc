// The location picker's strip: a row of location cards that follows the finger and, once the finger
// lifts, eases the card nearest the gold mark under it and comes to rest there. A tap picks the card it
// hits; a locked card asks for the level it needs instead. It reports choices to the picker view that
// holds it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Touch.h"
#include "platform/engine/sprites/Sprite.h"
#include "screens/setup/KRMBackgroundSelectorElement.h"

namespace dovrin {

class KRMBackgroundSelector : public engine::LayerColor {
 public:
  /// Each frame the speed closes this share of the gap to the distance left.
  static constexpr double kEasing = 0.2;
  /// Nearer its place than this, and as slow, the selected card snaps onto it and the strip rests.
  static constexpr double kSnapDistance = 0.5;
  /// An end whose square of this side meets the start's square is a tap.
  static constexpr float kTapSquare = 10;
  static constexpr int kNoTouch = -1;

  static engine::Ref<KRMBackgroundSelector> create() { return engine::create<KRMBackgroundSelector>(); }
  using engine::LayerColor::init;
  bool init() override;

  /// One card per thumb, with its name, the first selected; `records` as for a card.
  void setData(const std::vector<std::string>& thumbs, const std::vector<std::string>& names,
               const engine::Dictionary* records);
  /// Locks the cards above index k and puts card 0 under the mark.
  void setUnlockedIndex(int k);

  /// The card nearest the mark's resting place (the later one on a tie); null with no cards.
  KRMBackgroundSelectorElement* getCenteredItem() const;
  KRMBackgroundSelectorElement* getSelectedItem() const { return selected_; }
  int getSelectedIndex() const { return selectedIndex_; }
  const std::vector<engine::Ref<KRMBackgroundSelectorElement>>& getItems() const { return items_; }
  engine::LayerColor* getStrip() const { return strip_.get(); }
  engine::Sprite* getMark() const { return mark_.get(); }
  float getReferenceX() const { return referenceX_; }
  /// Whether the strip is still moving towards rest.
  bool isMoving() const { return running_; }

  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchMoved(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& touch) override;
  void onTouchCancelled(engine::Touch& touch) override;
  /// Taken off for good: the frame updates have stopped, and a later touch starts them again.
  void cleanup() override;

 private:
  void startUpdates();
  void stopUpdates();
  void ease();
  void keepMarkOnSelected();
  void release(bool wasTap, engine::Vec2 end);
  void tapAt(engine::Vec2 end);
  void choose(KRMBackgroundSelectorElement& card);
  void report(KRMBackgroundSelectorElement& card);
  bool ignoresTouches() const;
  bool isTracked(const engine::Touch& touch) const { return trackedTouch_ == touch.getId(); }

  engine::Ref<engine::LayerColor> strip_;
  engine::Ref<engine::Sprite> mark_;
  std::vector<engine::Ref<KRMBackgroundSelectorElement>> items_;
  int unlockedLimit_ = 0;
  float referenceX_ = 0;
  KRMBackgroundSelectorElement* selected_ = nullptr;
  int selectedIndex_ = 0;
  int trackedTouch_ = kNoTouch;
  engine::Vec2 start_;
  float lastX_ = 0;
  double remaining_ = 0;
  double velocity_ = 0;
  bool settling_ = false;
  bool running_ = false;
};

}  // namespace dovrin
