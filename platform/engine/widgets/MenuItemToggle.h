// A menu item that steps through sub-items: it shows the selected one, and each activation selects the next
// (after the last, the first) before its callback runs. Setting the index from code calls nothing. Its area
// is that of the sub-item it shows.
#pragma once

#include <vector>

#include "platform/engine/widgets/MenuItem.h"

namespace engine {

class MenuItemToggle : public MenuItem {
 public:
  static Ref<MenuItemToggle> create(Callback callback, std::vector<Ref<MenuItem>> items) {
    return engine::create<MenuItemToggle>(std::move(callback), std::move(items));
  }
  using MenuItem::init;
  virtual bool init(Callback callback, std::vector<Ref<MenuItem>> items);

  void addSubItem(Ref<MenuItem> item);
  const std::vector<Ref<MenuItem>>& getSubItems() const { return items_; }
  /// Shows the sub-item at `index`; an index out of range is dropped.
  void setSelectedIndex(unsigned index);
  unsigned getSelectedIndex() const { return index_; }
  /// The sub-item shown, or null when there is none.
  MenuItem* getSelectedItem() const;

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  void setColor(Color3B color) override;
  void setOpacity(uint8_t opacity) override;

 private:
  std::vector<Ref<MenuItem>> items_;
  unsigned index_ = 0;
};

}  // namespace engine
