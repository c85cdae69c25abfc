// Menu items shown by pictures. A sprite item has a normal image, and may have a selected and a disabled
// one; its area is its normal image's content box, so an item without a normal image has no area. While
// pressed it shows its selected image; without one, its normal image grows by the press enlargement (0.1
// when the enlargement is 0) and shrinks back on release. Opacity and colour given to the item pass to its
// images. An image item is a sprite item made from picture files.
#pragma once

#include <string_view>

#include "platform/engine/widgets/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
 public:
  /// The growth of the normal image while pressed when no enlargement is set.
  static constexpr float kDefaultPressEnlargement = 0.1f;

  static Ref<MenuItemSprite> create(Ref<Node> normal, Ref<Node> selected = nullptr,
                                    Ref<Node> disabled = nullptr, Callback callback = nullptr) {
    return engine::create<MenuItemSprite>(std::move(normal), std::move(selected), std::move(disabled),
                                          std::move(callback));
  }
  static Ref<MenuItemSprite> create(Ref<Node> normal, Ref<Node> selected, Callback callback) {
    return create(std::move(normal), std::move(selected), nullptr, std::move(callback));
  }
  using MenuItem::init;
  virtual bool init(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Callback callback);

  void setNormalImage(Ref<Node> image);
  void setSelectedImage(Ref<Node> image);
  void setDisabledImage(Ref<Node> image);
  Node* getNormalImage() const { return normal_.get(); }
  Node* getSelectedImage() const { return selectedImage_.get(); }
  Node* getDisabledImage() const { return disabled_.get(); }

  /// How much the normal image's scale grows while pressed, when there is no selected image.
  void setPressEnlargement(float enlargement) { enlargement_ = enlargement; }
  float getPressEnlargement() const { return enlargement_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  void setColor(Color3B color) override;
  void setOpacity(uint8_t opacity) override;

 private:
  void replaceImage(Ref<Node>& slot, Ref<Node> image);
  /// Puts an image's centre on the item's centre, so that it grows about its middle.
  void centre(Node* image) const;
  /// Shows the one image that fits the state.
  void updateImages();
  float enlargementStep() const { return enlargement_ != 0 ? enlargement_ : kDefaultPressEnlargement; }

  Ref<Node> normal_;
  Ref<Node> selectedImage_;
  Ref<Node> disabled_;
  float enlargement_ = 0;
  float grownBy_ = 0;
};

class MenuItemImage {
 public:
  /// Pictures by name; an empty name means no such image. Null when the normal picture cannot be loaded.
  static Ref<MenuItemSprite> create(std::string_view normal, std::string_view selected = {},
                                    std::string_view disabled = {}, MenuItem::Callback callback = nullptr);
  static Ref<MenuItemSprite> create(std::string_view normal, std::string_view selected,
                                    MenuItem::Callback callback) {
    return create(normal, selected, {}, std::move(callback));
  }
};

}  // namespace engine
