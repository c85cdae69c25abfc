// A two-segment switch: two toggles side by side that always show the same selected index (index 0 shows
// the first segment selected and the second plain, index 1 the reverse), and a responder told after each
// change by touch.
#pragma once

#include "platform/engine/scene/Layer.h"
#include "platform/engine/widgets/Menu.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "platform/engine/widgets/MenuItemToggle.h"
#include "platform/engine/widgets/WeakDelegate.h"

namespace dovrin {

class KRMAdvancedSegmentedControlResponder {
 public:
  virtual ~KRMAdvancedSegmentedControlResponder() = default;
  virtual void onSegmentChange() = 0;
};

class KRMAdvancedSegmentedControl : public engine::Layer {
 public:
  static engine::Ref<KRMAdvancedSegmentedControl> create() {
    return engine::create<KRMAdvancedSegmentedControl>();
  }

  /// Adds a segment, the first call the first one; the second call lines both up side by side.
  void addSegmentedControl(engine::Ref<engine::Node> normal, engine::Ref<engine::Node> selected);
  /// Both toggles take the index; the responder is not told.
  void setSelectedIndex(unsigned index);
  unsigned getSelectedIndex() const;
  void setdelegate(KRMAdvancedSegmentedControlResponder* responder) { responder_ = responder; }
  void updatedSelected(engine::MenuItem* /*sender*/) {}

  engine::MenuItemToggle* getToggle1() const { return toggle1_.get(); }
  engine::MenuItemToggle* getToggle2() const { return toggle2_.get(); }

 private:
  void toggleIndex(engine::MenuItem* sender);
  engine::Ref<engine::MenuItemToggle> makeToggle(engine::Ref<engine::Node> first,
                                                 engine::Ref<engine::Node> second);

  engine::WeakRef<engine::Menu> menu_;
  engine::WeakRef<engine::MenuItemSprite> itemA_;
  engine::WeakRef<engine::MenuItemSprite> itemB_;
  engine::Ref<engine::MenuItemToggle> toggle1_;
  engine::Ref<engine::MenuItemToggle> toggle2_;
  engine::WeakDelegate<KRMAdvancedSegmentedControlResponder> responder_;
};

}  // namespace dovrin
