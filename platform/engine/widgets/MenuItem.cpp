/*
 * Runs an item's callback and tests points against its content box in the item's own coordinates.
 */
#include "platform/engine/widgets/MenuItem.h"

namespace engine {

bool MenuItem::init(Callback callback) {
  setAnchorPoint({0.5f, 0.5f});
  callback_ = std::move(callback);
  return Node::init();
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // Keeps the item alive if the callback drops the last other reference to it.
  const Ref<MenuItem> self(this);
  // A copy: the callback may replace itself.
  const Callback callback = callback_;
  callback(this);
}

bool MenuItem::hits(Vec2 world) const {
  const Rect area({0, 0}, getContentSize());
  return !area.isEmpty() && area.contains(convertToNodeSpace(world));
}

}  // namespace engine
