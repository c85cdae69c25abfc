/*
 * Makes labels and buttons, places them and adds them to a parent in one call. The overloads that
 * take an id look up the localized text or picture and pass it on to the plain forms or, for text
 * buttons, to appLabel; all buttons end in place. The look-up happens at the time of the call, so
 * a later change of language does not alter what is already on screen.
 */
#include "foundation/kit/Layout.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/KRMSprite.h"
#include "foundation/text/LocalizedText.h"

namespace dovrin {

bool isArabic() { return currentTextLanguage() == TextLanguage::Arabic; }

engine::Size pictureSize(std::string_view picture) {
  // A sprite is made just to be measured; going through createImageView means that names of sheet
  // frames work here as well as files.
  engine::Ref<engine::Sprite> sprite = KRMSprite::createImageView(picture);
  return sprite ? sprite->getContentSize() : engine::Size{};
}

engine::Size pictureSize(ImageId id) { return pictureSize(localizedImagePath(id)); }

engine::Ref<engine::Label> appLabel(std::string_view text, float size) {
  engine::Ref<engine::Label> label = engine::Label::create(text, kAppFont, size);
  label->setColor(kLabelColor);
  return label;
}

engine::Label* addLabel(engine::Node& parent, std::string_view text, engine::Vec2 position, float size) {
  engine::Ref<engine::Label> label = appLabel(text, size);
  label->setPosition(position);
  parent.addChild(label);
  // The parent holds the label from here on, and the plain pointer is for further changes while it
  // stays there.
  return label.get();
}

engine::Label* addLabel(engine::Node& parent, TextId id, engine::Vec2 position, float size) {
  return addLabel(parent, localizedText(id), position, size);
}

namespace {

/// Places the button so that its item stands centred on `position`, and adds it.
KRMButton* place(engine::Node& parent, const engine::Ref<KRMButton>& button, engine::Vec2 position,
                 int priority) {
  // A button that could not be made adds nothing to the parent, and the caller gets null, so the
  // result needs a check before use.
  if (!button) return nullptr;
  button->setPosition(position);
  button->setTouchPriority(priority);
  parent.addChild(button);
  return button.get();
}

}  // namespace

KRMButton* addButton(engine::Node& parent, std::string_view image, engine::Vec2 position,
                     KRMButton::Callback onTap, int priority) {
  // The same picture serves as normal and pressed, so the pressed state does not show by a change
  // of picture.
  return place(parent, KRMButton::buttonWithNormalImage(image, image, std::move(onTap)), position, priority);
}

KRMButton* addButton(engine::Node& parent, ImageId id, engine::Vec2 position, KRMButton::Callback onTap,
                     int priority) {
  return addButton(parent, localizedImagePath(id), position, std::move(onTap), priority);
}

KRMButton* addButton(engine::Node& parent, TextId id, engine::Vec2 position, float size,
                     KRMButton::Callback onTap, int priority) {
  // The label is the button's face, so its text and size decide how large the button looks.
  engine::Ref<KRMButton> button =
      KRMButton::buttonWithLabel(appLabel(localizedText(id), size), std::move(onTap));
  return place(parent, button, position, priority);
}

}  // namespace dovrin
