// The about panel of the home screen: a dimmed backdrop, a panel with the title "Info" and the about text.
// While it is shown it keeps every touch from the screen below, and a touch that ends hides it.
#pragma once

#include <cstdint>

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMInfoView : public KRMBaseView {
 public:
  /// Where the home screen puts the panel.
  static constexpr engine::Vec2 kPosition{100, 160};
  static constexpr int kTouchPriority = -200;
  static constexpr const char* kPanelPicture = "InfoBack.png";
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr std::uint8_t kBackdropOpacity = 127;
  static constexpr float kTextWidth = 257;

  static engine::Ref<KRMInfoView> create();

  void buildView() override;
  /// Hides the panel.
  void closeInfo();

  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& touch) override;

  engine::Label* getTitleLabel() const { return title_.get(); }
  engine::Label* getTextLabel() const { return text_.get(); }

 private:
  engine::Ref<engine::Label> title_;
  engine::Ref<engine::Label> text_;
};

}  // namespace dovrin
