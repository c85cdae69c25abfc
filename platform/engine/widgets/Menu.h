// A layer of menu items that turns touches into item activations. It is placed by its bottom-left corner
// (a new menu stands at the centre of the window) and shows its items about that point. A menu claims a
// touch only when it begins on one of its visible, enabled items with an area, in a place that no clipping
// ancestor cuts away; it swallows the touches it claims. The item under the finger is selected while the
// finger stays on it and activated when the finger lifts there, unless the finger dragged a scroll view's
// content meanwhile. Opacity and colour given to the menu pass to its items.
#pragma once

#include <vector>

#include "platform/engine/scene/Layer.h"
#include "platform/engine/widgets/MenuItem.h"

namespace engine {

class Menu : public Layer {
 public:
  static constexpr int kDefaultTouchPriority = -128;
  static constexpr float kDefaultPadding = 5;

  static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {}) {
    return engine::create<Menu>(items);
  }
  bool init() override { return init({}); }
  virtual bool init(const std::vector<Ref<MenuItem>>& items);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  /// Lines the items up in a row centred on the menu's origin, `padding` points apart.
  void alignItemsHorizontally(float padding = kDefaultPadding);
  /// Stacks the items top to bottom, centred on the menu's origin.
  void alignItemsVertically(float padding = kDefaultPadding);

  void setColor(Color3B color) override;
  void setOpacity(uint8_t opacity) override;

  bool onTouchBegan(Touch& touch) override;
  void onTouchMoved(Touch& touch) override;
  void onTouchEnded(Touch& touch) override;
  void onTouchCancelled(Touch& touch) override;
  void onExit() override;

 private:
  /// The topmost item that takes a touch at the world point, or null.
  MenuItem* itemAt(Vec2 world) const;
  std::vector<MenuItem*> items() const;
  void release();

  bool enabled_ = true;
  const Touch* tracked_ = nullptr;
  Ref<MenuItem> selected_;
};

}  // namespace engine
