/*
 * Builds the shared button, lays a slightly transparent caption over its content node and returns
 * it hidden, with the tap callback already attached.
 */
#include "table/hand/ConfirmButton.h"

#include "foundation/kit/Layout.h"

namespace dovrin {
namespace {

constexpr const char* kBack = "ConfirmBack2.png";
constexpr const char* kPressedBack = "ConfirmBackTouched2.png";
constexpr engine::Size kSize{69, 67};
constexpr uint8_t kCaptionOpacity = 191;
/// The caption stands above whatever the widget puts on the button.
constexpr int kCaptionZ = 1;

}  // namespace

engine::Ref<KRMButton> createConfirmButton(const ConfirmCaption& caption, KRMSprite::Callback onTap) {
  engine::Ref<KRMButton> button =
      KRMSprite::createUIButtonView(kBack, kPressedBack, nullptr, "", kSize, std::move(onTap));
  engine::Node* content = button->getChildByTag(KRMButton::kItemTag);
  engine::Ref<engine::Label> text = appLabel(caption.text, caption.size);
  text->setOpacity(kCaptionOpacity);
  text->setPosition({content->getContentSize().width * 0.5f, caption.y});
  content->addChild(text, kCaptionZ);
  // Hidden means both tiny and invisible, so showing the button takes setVisible(true) as well as
  // scaling up, as KRMCardHolder::showHighlitedCard does.
  button->setScale(kConfirmHiddenScale);
  button->setVisible(false);
  return button;
}

}  // namespace dovrin
