#include "screens/setup/SetupLayout.h"

#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/Layout.h"

namespace dovrin::setup {
namespace {

/// The buttons stand three quarters of the caption picture's width in from either edge.
constexpr float kButtonInset = 0.75f;
constexpr float kBackRaise = 5;

/// The picture that the buttons are placed by.
engine::Size captionSize() { return pictureSize(ImageId::CreateGameText); }

}  // namespace

engine::Ref<engine::Label> buttonLabel(float size) {
  engine::Ref<engine::Label> label = appLabel("", size);
  label->setVerticalAlignment(engine::TextVAlignment::Center);
  return label;
}

float bottomPanelHeight() { return pictureSize(kBottomPanel).height; }

engine::Vec2 forwardButtonAt() {
  const engine::Size caption = captionSize();
  return {KRMBaseView::kWidth - kButtonInset * caption.width, caption.height / 2};
}

engine::Vec2 backButtonAt() {
  const engine::Size caption = captionSize();
  return {kButtonInset * caption.width, caption.height / 2 + kBackRaise};
}

}  // namespace dovrin::setup
