// The activity indicator: a spinning wheel, with a message below it when it stands over a whole screen.
// Over a screen it swallows every touch at its priority while it is visible.
#pragma once

#include <string_view>

#include "platform/engine/actions/Action.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMWorkingIndicator : public engine::LayerColor {
 public:
  static constexpr int kSpinnerFrames = 8;
  static constexpr float kSecondsPerFrame = 0.05f;
  static constexpr float kMessageSize = 34;
  static constexpr float kMessageWidth = 300;

  /// Spinner and message, swallowing touches.
  static engine::Ref<KRMWorkingIndicator> createWithFrame(engine::Rect frame);
  /// The spinner alone, which takes no touch.
  static engine::Ref<KRMWorkingIndicator> createAsActivityIndicator(engine::Rect frame);

  using engine::LayerColor::init;
  bool initWithFrame(engine::Rect frame);
  bool initAsActivityIndicator(engine::Rect frame);

  /// Turns the spinner through its frames for ever.
  void startAnimating();
  void setInfoMessage(std::string_view text);
  /// The room the indicator keeps for a message: none, whatever the message.
  static engine::Size areaSize(std::string_view /*text*/, engine::Size /*size*/) { return {0, 0}; }

  bool onTouchBegan(engine::Touch& touch) override;

 private:
  bool initSpinner(engine::Rect frame);

  engine::Ref<engine::Label> message_;
  engine::Ref<engine::Sprite> spinner_;
  engine::Ref<engine::Action> spinning_;
};

}  // namespace dovrin
