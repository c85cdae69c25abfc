/*
 * Finds the item under a touch, carries it through selection and activation, and lays the items
 * out in rows or columns. The touch accepted in onTouchBegan() is kept in tracked_, and the later
 * handlers ignore other touches until release() clears it. selected_ holds the item under that
 * finger and is null while the finger is off the items. Lifting, cancelling and leaving the scene
 * all go through release().
 */
#include "platform/engine/widgets/Menu.h"

#include <algorithm>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Touch.h"
#include "platform/engine/widgets/ScrollView.h"

namespace engine {
namespace {

/// Whether a scroll view that holds the node moved its content under the finger of the current touch.
bool draggedByAncestor(const Node* node) {
  // Climbs all the way to the root, so with nested scroll views one moved view is enough, however
  // far up it sits.
  for (const Node* up = node->getParent(); up; up = up->getParent()) {
    if (const auto* view = dynamic_cast<const ScrollView*>(up); view && view->isTouchMoved()) return true;
  }
  return false;
}

}  // namespace

bool Menu::init(const std::vector<Ref<MenuItem>>& items) {
  if (!Layer::init()) return false;
  const Size window = Director::getInstance().getWinSize();
  setPosition({window.width / 2, window.height / 2});
  setTouchPriority(kDefaultTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  for (const Ref<MenuItem>& item : items) {
    if (item) addChild(item);
  }
  return true;
}

std::vector<MenuItem*> Menu::items() const {
  std::vector<MenuItem*> found;
  for (const Ref<Node>& child : getChildren()) {
    if (auto* item = dynamic_cast<MenuItem*>(child.get())) found.push_back(item);
  }
  return found;
}

MenuItem* Menu::itemAt(Vec2 world) const {
  // From the top of the drawing order down, so that an item drawn over another takes the touch.
  std::vector<MenuItem*> all = items();
  std::reverse(all.begin(), all.end());
  for (MenuItem* item : all) {
    if (!item->isVisible() || !item->isEnabled()) continue;
    if (item->hits(world) && !item->isClippedAt(world)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch& touch) {
  // A second finger is refused while one is tracked, so the menu never follows two items at once.
  if (tracked_ || !enabled_ || !isShownOnScreen()) return false;
  MenuItem* item = itemAt(touch.getLocation());
  if (!item) return false;
  tracked_ = &touch;
  selected_ = Ref<MenuItem>(item);
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch& touch) {
  if (&touch != tracked_) return;
  MenuItem* item = itemAt(touch.getLocation());
  // Staying on the same item must not call selected() again. When the finger slides off, the
  // reference becomes null, and sliding back selects the item anew.
  if (item == selected_.get()) return;
  if (selected_) selected_->unselected();
  selected_ = Ref<MenuItem>(item);
  if (selected_) selected_->selected();
}

void Menu::onTouchEnded(Touch& touch) {
  if (&touch != tracked_) return;
  // The item is copied out first because release() empties selected_. It is therefore already
  // unselected when its callback runs, and the menu is free to track a new touch.
  const Ref<MenuItem> item = selected_;
  const bool dragged = item && draggedByAncestor(item.get());
  release();
  if (item && !dragged) item->activate();
}

void Menu::onTouchCancelled(Touch& touch) {
  if (&touch == tracked_) release();
}

void Menu::onExit() {
  // Without this, a touch in progress would leave tracked_ set, and onTouchBegan() would refuse
  // later touches.
  release();
  Layer::onExit();
}

void Menu::release() {
  tracked_ = nullptr;
  if (Ref<MenuItem> item = std::move(selected_)) item->unselected();
}

void Menu::alignItemsHorizontally(float padding) {
  const std::vector<MenuItem*> all = items();
  // Starting at minus one padding cancels the surplus one added by the loop. Three items 40 wide
  // with padding 5 give 130, so x starts at -65 and the centres land at -45, 0 and 45.
  float width = -padding;
  for (const MenuItem* item : all) width += item->getContentSize().width * item->getScaleX() + padding;
  float x = -width / 2;
  for (MenuItem* item : all) {
    const float w = item->getContentSize().width * item->getScaleX();
    item->setPosition({x + w / 2, 0});
    x += w + padding;
  }
}

void Menu::alignItemsVertically(float padding) {
  const std::vector<MenuItem*> all = items();
  float height = -padding;
  for (const MenuItem* item : all) height += item->getContentSize().height * item->getScaleY() + padding;
  // Begins at the top edge and works down. Two items 20 high with padding 5 give a height of 45,
  // so y starts at 22.5 and the centres land at 12.5 and -12.5.
  float y = height / 2;
  for (MenuItem* item : all) {
    const float h = item->getContentSize().height * item->getScaleY();
    item->setPosition({0, y - h / 2});
    y -= h + padding;
  }
}

void Menu::setColor(Color3B color) {
  Layer::setColor(color);
  for (MenuItem* item : items()) item->setColor(color);
}

void Menu::setOpacity(uint8_t opacity) {
  Layer::setOpacity(opacity);
  for (MenuItem* item : items()) item->setOpacity(opacity);
}

}  // namespace engine
