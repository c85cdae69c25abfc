// A menu item shown by a text (any node, usually a `Label`): its area is the label's content box. While
// pressed the label zooms a little; a disabled item shows its label grey. Opacity and colour given to the
// item pass to the label.
#pragma once

#include <string_view>

#include "platform/engine/widgets/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
 public:
  static constexpr float kPressedZoom = 1.2f;
  static constexpr float kZoomSeconds = 0.1f;
  static constexpr Color3B kDisabledColor{126, 126, 126};

  static Ref<MenuItemLabel> create(Ref<Node> label, Callback callback = nullptr) {
    return engine::create<MenuItemLabel>(std::move(label), std::move(callback));
  }
  using MenuItem::init;
  virtual bool init(Ref<Node> label, Callback callback);

  void setLabel(Ref<Node> label);
  Node* getLabel() const { return label_.get(); }
  /// Sets the text when the label is a `Label`, and takes its new size.
  void setString(std::string_view text);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  void setColor(Color3B color) override;
  void setOpacity(uint8_t opacity) override;

 private:
  static constexpr int kZoomActionTag = 0x200a;

  void fitLabel();

  Ref<Node> label_;
  Color3B enabledColor_;
  float restScale_ = 1;
};

}  // namespace engine
