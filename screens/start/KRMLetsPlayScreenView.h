// The welcome screen, shown when a remembered member cannot be signed in: two lines about the game under
// a shadow line, a divider between them, and one button that leads to the sign-up screen.
#pragma once

#include "foundation/kit/KRMBaseView.h"

namespace dovrin {

class KRMLetsPlayScreenView : public KRMBaseView {
 public:
  static constexpr const char* kShadowLine = "LetsPlayScreen/shadow_line.png";
  static constexpr const char* kDivider = "divider_linenew.png";
  static constexpr engine::Vec2 kDividerPosition{240, 201.6f};
  static constexpr engine::Vec2 kStartPosition{240, 38.4f};
  static constexpr engine::Size kStartFrame{276, 83};

  void buildView() override;
  void arrange() override;
  void registerEvents() override;

  KRMButton* getStartButton() const { return startButton_.get(); }

 private:
  engine::Ref<KRMButton> startButton_;
};

}  // namespace dovrin
