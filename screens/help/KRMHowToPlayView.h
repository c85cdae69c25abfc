// The "How to play" screen: its title, the six rules of the game in one column that the finger scrolls up
// and down, and a back button that posts "back". The screen is its scroll view's delegate and ignores what
// it hears.
#pragma once

#include <vector>

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/widgets/ScrollView.h"

namespace dovrin {

class KRMHowToPlayView : public KRMBaseView, public engine::ScrollViewDelegate {
 public:
  static constexpr float kTitleSize = 22;
  /// The narrow Latin face draws the long rules too small to read at the title's size less six.
  static constexpr float kRuleSize = 20;
  static constexpr float kArabicRuleSize = 12;
  static constexpr float kBackCaptionSize = 14;
  /// The title and the back button's caption are this much smaller in Arabic; eight smaller, the Arabic
  /// face would be too small to read.
  static constexpr float kArabicShrink = 4;
  static constexpr engine::Size kViewSize{480, 260};
  static constexpr engine::Vec2 kViewPosition{0, 15};

  void buildView() override;
  void registerEvents() override;

  void scrollViewDidScroll(engine::ScrollView* /*view*/) override {}
  void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}

  KRMButton* getBackButton() const { return back_.get(); }
  engine::ScrollView* getScrollView() const { return scroll_.get(); }
  /// The rules in reading order.
  const std::vector<engine::Label*>& getRules() const { return rules_; }

 private:
  void addTitle();
  engine::Ref<engine::LayerColor> makeRules();
  void addScrollView(const engine::Ref<engine::LayerColor>& container);
  void addBackButton();

  engine::Ref<KRMButton> back_;
  engine::Ref<engine::ScrollView> scroll_;
  std::vector<engine::Label*> rules_;
};

}  // namespace dovrin
