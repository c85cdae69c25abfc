/*
 * Keeps the sub-items in items_ but makes only the chosen one a child. setSelectedIndex() does the
 * swap and takes over the new item's size. The pressed state goes to the shown sub-item alone,
 * while enabling, colour and opacity go to them all.
 */
#include "platform/engine/widgets/MenuItemToggle.h"

namespace engine {

bool MenuItemToggle::init(Callback callback, std::vector<Ref<MenuItem>> items) {
  if (!MenuItem::init(std::move(callback))) return false;
  for (Ref<MenuItem>& item : items) {
    if (item) items_.push_back(std::move(item));
  }
  setSelectedIndex(0);
  return true;
}

void MenuItemToggle::addSubItem(Ref<MenuItem> item) {
  if (!item) return;
  items_.push_back(std::move(item));
  // Only the first sub-item is shown on arrival; later ones wait for their turn.
  if (items_.size() == 1) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
  return index_ < items_.size() ? items_[index_].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
  if (index >= items_.size()) return;
  // On the first call index_ is already 0, so the "old" item is one that was never added; the
  // parent check skips its removal.
  if (MenuItem* old = getSelectedItem(); old && old->getParent() == this) removeChild(old, false);
  index_ = index;
  MenuItem* shown = items_[index_].get();
  const Size size = shown->getContentSize();
  setContentSize(size);
  shown->setPosition({size.width / 2, size.height / 2});
  addChild(items_[index_]);
}

void MenuItemToggle::activate() {
  // Checked here as well as in the base, whose check would come after the index had moved.
  if (!isEnabled()) return;
  // With three sub-items, index 2 wraps to 0. The empty check avoids a remainder by zero, and the
  // callback still runs for a toggle without sub-items.
  if (!items_.empty()) setSelectedIndex((index_ + 1) % static_cast<unsigned>(items_.size()));
  MenuItem::activate();
}

void MenuItemToggle::selected() {
  MenuItem::selected();
  if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
  MenuItem::unselected();
  if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  for (const Ref<MenuItem>& item : items_) item->setEnabled(enabled);
}

void MenuItemToggle::setColor(Color3B color) {
  MenuItem::setColor(color);
  for (const Ref<MenuItem>& item : items_) item->setColor(color);
}

void MenuItemToggle::setOpacity(uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  for (const Ref<MenuItem>& item : items_) item->setOpacity(opacity);
}

}  // namespace engine
