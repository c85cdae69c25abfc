/*
 * Keeps up to three images as children and shows one of them through visibility. The setters and
 * the state changes end in updateImages(), which chooses afresh from the enabled and selected
 * flags. The normal image gives the content size in which the images are centred. grownBy_ is the
 * press growth now on the normal image's scale, 0 when there is none.
 */
#include "platform/engine/widgets/MenuItemSprite.h"

#include "platform/engine/sprites/Sprite.h"

namespace engine {

bool MenuItemSprite::init(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Callback callback) {
  if (!MenuItem::init(std::move(callback))) return false;
  // The normal image goes first because it sets the content size that the other two are centred
  // in.
  setNormalImage(std::move(normal));
  setSelectedImage(std::move(selected));
  setDisabledImage(std::move(disabled));
  return true;
}

void MenuItemSprite::setNormalImage(Ref<Node> image) {
  // Takes the press growth off the outgoing image before letting it go. Clearing grownBy_ then
  // keeps unselected() from shrinking the new image, which never grew.
  if (grownBy_ != 0 && normal_)
    normal_->setScale(normal_->getScaleX() - grownBy_, normal_->getScaleY() - grownBy_);
  grownBy_ = 0;
  replaceImage(normal_, std::move(image));
  setContentSize(normal_ ? normal_->getContentSize() : Size{});
  for (Node* other : {normal_.get(), selectedImage_.get(), disabled_.get()}) centre(other);
  updateImages();
}

void MenuItemSprite::setSelectedImage(Ref<Node> image) {
  replaceImage(selectedImage_, std::move(image));
  centre(selectedImage_.get());
  updateImages();
}

void MenuItemSprite::setDisabledImage(Ref<Node> image) {
  replaceImage(disabled_, std::move(image));
  centre(disabled_.get());
  updateImages();
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Ref<Node> image) {
  if (slot == image) return;
  if (slot) removeChild(slot.get());
  slot = std::move(image);
  if (slot) addChild(slot);
}

void MenuItemSprite::centre(Node* image) const {
  if (!image) return;
  const Size own = image->getContentSize();
  const Size size = getContentSize();
  image->setAnchorPoint({0.5f, 0.5f});
  // A node that ignores its anchor is placed by its bottom-left corner. In an item 100 wide, an
  // image 60 wide then goes to x 20, while one placed by its centre goes to 50.
  if (image->isIgnoreAnchorPointForPosition()) {
    image->setPosition({(size.width - own.width) / 2, (size.height - own.height) / 2});
  } else {
    image->setPosition({size.width / 2, size.height / 2});
  }
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  // The check for 0 keeps a repeated selected() from growing the image twice. The step is added,
  // not multiplied: with the default 0.1, a scale of 2 becomes 2.1.
  if (!selectedImage_ && normal_ && grownBy_ == 0) {
    grownBy_ = enlargementStep();
    normal_->setScale(normal_->getScaleX() + grownBy_, normal_->getScaleY() + grownBy_);
  }
  updateImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  // Subtracts the recorded step, since the enlargement setting may have changed during the press.
  if (normal_ && grownBy_ != 0) {
    normal_->setScale(normal_->getScaleX() - grownBy_, normal_->getScaleY() - grownBy_);
    grownBy_ = 0;
  }
  updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImages();
}

void MenuItemSprite::updateImages() {
  Node* shown = normal_.get();
  // Disabled wins over selected, as the next test also asks for an enabled item. When the image
  // for a state is missing, the normal one stays the choice.
  if (!isEnabled() && disabled_) shown = disabled_.get();
  if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_.get();
  for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
    if (image) image->setVisible(image == shown);
  }
}

void MenuItemSprite::setColor(Color3B color) {
  MenuItem::setColor(color);
  for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
    if (image) image->setColor(color);
  }
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
    if (image) image->setOpacity(opacity);
  }
}

Ref<MenuItemSprite> MenuItemImage::create(std::string_view normal, std::string_view selected,
                                          std::string_view disabled, MenuItem::Callback callback) {
  const auto load = [](std::string_view name) -> Ref<Node> {
    if (name.empty()) return nullptr;
    return Sprite::create(name);
  };
  Ref<Node> normalImage = load(normal);
  if (!normalImage) return nullptr;
  // The selected and disabled images may be null here; updateImages() then falls back to the
  // normal one.
  return MenuItemSprite::create(std::move(normalImage), load(selected), load(disabled), std::move(callback));
}

}  // namespace engine
