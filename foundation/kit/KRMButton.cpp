/*
 * Builds buttons by wrapping a menu item in a KRMButton node. The image overloads feed into one
 * another: names become sprites, sprites an item, and withItem makes the item the button's child.
 * A failure at any step comes back as null, so callers must check the result.
 */
#include "foundation/kit/KRMButton.h"

#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/MenuItemLabel.h"

namespace dovrin {
namespace {

/// The picture of that name as a sprite; null for an empty name or a picture that cannot be loaded.
engine::Ref<engine::Node> picture(std::string_view name) {
  if (name.empty()) return nullptr;
  return engine::Sprite::create(name);
}

/// An item of the pictures; null when a named picture cannot be loaded.
engine::Ref<engine::MenuItemSprite> imageItem(std::string_view normal, std::string_view selected,
                                              std::string_view disabled, KRMButton::Callback onTap) {
  engine::Ref<engine::Node> normalImage = picture(normal);
  // When both names match, as with the popup's close button, no second sprite is made and the item
  // gets no selected picture.
  engine::Ref<engine::Node> selectedImage = selected == normal ? nullptr : picture(selected);
  engine::Ref<engine::Node> disabledImage = picture(disabled);
  // An empty name is allowed and only a named picture that failed counts as an error. Three empty
  // names therefore still give an item, which is how the popup's backdrop is made.
  if ((!normal.empty() && !normalImage) || (selected != normal && !selected.empty() && !selectedImage) ||
      (!disabled.empty() && !disabledImage))
    return nullptr;
  return engine::MenuItemSprite::create(normalImage, selectedImage, disabledImage, std::move(onTap));
}

}  // namespace

engine::Ref<KRMButton> KRMButton::withItem(const engine::Ref<engine::MenuItem>& item) {
  // Passes on a failed item as a null button, so the factories need no check of their own before
  // calling.
  if (!item) return nullptr;
  engine::Ref<KRMButton> button = engine::create<KRMButton>();
  if (!button) return nullptr;
  // The item is a direct child of the button; KRMBaseView::buttonHandler relies on this when it
  // reads the tag from the sender's parent.
  button->addChild(item, 0, kItemTag);
  return button;
}

engine::Ref<KRMButton> KRMButton::buttonWithLabel(engine::Ref<engine::Node> label, Callback onTap) {
  // Unlike the image version this does not call setMenuItem, so setSelectedImageScaleFactor has no
  // item to act on.
  return withItem(engine::MenuItemLabel::create(std::move(label), std::move(onTap)));
}

engine::Ref<KRMButton> KRMButton::buttonWithNormalImage(std::string_view normal, std::string_view selected,
                                                        std::string_view disabled, Callback onTap) {
  // Kept in a local because the item is needed twice, as the button's child and for setMenuItem.
  engine::Ref<engine::MenuItemSprite> item = imageItem(normal, selected, disabled, std::move(onTap));
  engine::Ref<KRMButton> button = withItem(item);
  if (button) button->setMenuItem(item.get());
  return button;
}

engine::Ref<KRMButton> KRMButton::buttonWithNormalImage(std::string_view normal, std::string_view selected,
                                                        Callback onTap) {
  // The empty third name means no disabled picture, which imageItem does not treat as a failure.
  return buttonWithNormalImage(normal, selected, {}, std::move(onTap));
}

engine::Ref<KRMButton> KRMButton::buttonWithNormalImage(std::string_view normal, std::string_view selected,
                                                        Callback onTap, int priority) {
  engine::Ref<KRMButton> button = buttonWithNormalImage(normal, selected, std::move(onTap));
  // The priority belongs to the button, so it can be set only once the button exists.
  if (button) button->setTouchPriority(priority);
  return button;
}

void KRMButton::setSelectedImageScaleFactor(float factor) {
  // Does nothing while no image item is set.
  if (engine::MenuItemSprite* item = menuItem_.get()) item->setPressEnlargement(factor);
}

}  // namespace dovrin
