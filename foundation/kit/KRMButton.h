// The app's button: an engine menu that holds exactly one item, so that a button is placed, scaled and
// given its own touch priority like any node. An image button without a selected picture grows while
// pressed. The menu stands by its bottom-left corner, so its item shows centred on the button's position.
#pragma once

#include <string_view>

#include "platform/engine/widgets/Menu.h"
#include "platform/engine/widgets/MenuItemSprite.h"

namespace dovrin {

class KRMButton : public engine::Menu {
 public:
  /// The tag of the button's one item.
  static constexpr int kItemTag = 10;
  using Callback = engine::MenuItem::Callback;

  /// A button of a label item on `label`; it keeps no stored image item.
  static engine::Ref<KRMButton> buttonWithLabel(engine::Ref<engine::Node> label, Callback onTap);
  /// An image button; the selected picture is left out when it names the normal one, and an empty normal
  /// name makes an item with no picture, which takes no touch. Null when a picture cannot be loaded.
  static engine::Ref<KRMButton> buttonWithNormalImage(std::string_view normal, std::string_view selected,
                                                      Callback onTap);
  static engine::Ref<KRMButton> buttonWithNormalImage(std::string_view normal, std::string_view selected,
                                                      Callback onTap, int priority);
  static engine::Ref<KRMButton> buttonWithNormalImage(std::string_view normal, std::string_view selected,
                                                      std::string_view disabled, Callback onTap);

  void setMenuItem(engine::MenuItemSprite* item) { menuItem_ = item; }
  /// The image item, or null for a label button.
  engine::MenuItemSprite* getMenuItem() const { return menuItem_.get(); }
  /// How much the picture grows while pressed; nothing on a label button.
  void setSelectedImageScaleFactor(float factor);

 private:
  static engine::Ref<KRMButton> withItem(const engine::Ref<engine::MenuItem>& item);

  engine::WeakRef<engine::MenuItemSprite> menuItem_;
};

}  // namespace dovrin
