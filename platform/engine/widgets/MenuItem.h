// The things a menu holds: an item has an area (its content box), an enabled flag, a selected state while a
// finger rests on it, and a function that runs when it is activated. Items are placed by their anchor, the
// centre by default.
#pragma once

#include <functional>

#include "platform/engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem* sender)>;

  static Ref<MenuItem> create(Callback callback = nullptr) {
    return engine::create<MenuItem>(std::move(callback));
  }
  bool init() override { return init(nullptr); }
  virtual bool init(Callback callback);

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  /// Runs the callback, when the item is enabled; the item stays alive while it runs.
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  /// Whether the world point falls on the item: on its content box, which must not be empty.
  bool hits(Vec2 world) const;

 private:
  Callback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

}  // namespace engine
