// The "Help and info" popup that the settings menu opens: the six rules of the game in a column that the
// finger scrolls inside the panel. It keeps every touch from what lies below, and only its close button
// closes it: the popup then tells the root object that it is gone and leaves the root object's popup stack.
#pragma once

#include <vector>

#include "foundation/kit/KRMBasePopup.h"
#include "platform/engine/widgets/ScrollView.h"

namespace dovrin {

class KRMDovrinUILayer;

class KRMHelpPopup : public KRMBasePopup {
 public:
  /// Below the base popups and hints, so that a popup opened over this one is served first.
  static constexpr int kTouchPriority = -240;
  /// The close button and the scroll view are served before the popup swallows the touch.
  static constexpr int kInnerPriority = -249;
  static constexpr float kTitleSize = 23;
  static constexpr float kArabicTitleSize = 12;
  static constexpr float kRuleSize = 16;
  static constexpr float kArabicRuleSize = 8;

  /// A popup of the colour and size for the root object, which the popup tells when it closes; with no
  /// root object it only takes itself away.
  static engine::Ref<KRMHelpPopup> create(engine::Color4B color, float width, float height,
                                          KRMDovrinUILayer* delegate);

  bool initWithColor(engine::Color4B color, float width, float height, KRMDovrinUILayer* delegate);
  /// The close button.
  void buttonHandler() override;
  /// Claims every touch while shown, without closing.
  bool onTouchBegan(engine::Touch& touch) override;

  engine::ScrollView* getScrollView() const { return scroll_.get(); }
  engine::LayerColor* getContainer() const { return container_.get(); }
  /// The rules in reading order.
  const std::vector<engine::Label*>& getRules() const { return rules_; }

 private:
  void addScrollView(float width, float height);
  void addTitle();
  void addRules();

  engine::WeakRef<KRMDovrinUILayer> delegate_;
  engine::Ref<engine::ScrollView> scroll_;
  engine::Ref<engine::LayerColor> container_;
  std::vector<engine::Label*> rules_;
};

}  // namespace dovrin
