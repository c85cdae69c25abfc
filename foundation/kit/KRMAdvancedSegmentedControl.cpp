/*
 * Keeps two toggles in step as one switch. Each segment becomes a toggle of two pictures; a tap on
 * either runs toggleIndex, which copies the tapped toggle's index to the other and then tells the
 * responder. Setting the index from code changes both without that call.
 */
#include "foundation/kit/KRMAdvancedSegmentedControl.h"

namespace dovrin {

engine::Ref<engine::MenuItemToggle> KRMAdvancedSegmentedControl::makeToggle(
    engine::Ref<engine::Node> first, engine::Ref<engine::Node> second) {
  engine::Ref<engine::MenuItemSprite> a = engine::MenuItemSprite::create(std::move(first));
  engine::Ref<engine::MenuItemSprite> b = engine::MenuItemSprite::create(std::move(second));
  itemA_ = a;
  itemB_ = b;
  // The control owns the toggles and they own this callback, so a strong reference here would keep
  // all three alive for good.
  return engine::MenuItemToggle::create(
      [control = engine::WeakRef<KRMAdvancedSegmentedControl>(this)](engine::MenuItem* sender) {
        if (engine::Ref<KRMAdvancedSegmentedControl> alive = control.lock()) alive->toggleIndex(sender);
      },
      {a, b});
}

void KRMAdvancedSegmentedControl::addSegmentedControl(engine::Ref<engine::Node> normal,
                                                      engine::Ref<engine::Node> selected) {
  if (!toggle1_) {
    engine::Ref<engine::Menu> menu = engine::Menu::create();
    menu->setPosition({0, 0});
    addChild(menu, 1);
    menu_ = menu;
    // The pictures are swapped for the first segment, so at index 0 it shows its selected picture
    // while the second shows its normal one.
    toggle1_ = makeToggle(std::move(selected), std::move(normal));
    menu->addChild(toggle1_);
    return;
  }
  toggle2_ = makeToggle(std::move(normal), std::move(selected));
  if (engine::Menu* menu = menu_.get()) {
    menu->addChild(toggle2_);
    menu->alignItemsHorizontally(0);
  }
}

void KRMAdvancedSegmentedControl::toggleIndex(engine::MenuItem* sender) {
  // With a single segment there is nothing to keep in step, and the responder is not told.
  if (!toggle1_ || !toggle2_) return;
  if (sender == toggle1_.get()) {
    toggle2_->setSelectedIndex(toggle1_->getSelectedIndex());
  } else {
    toggle1_->setSelectedIndex(toggle2_->getSelectedIndex());
  }
  // Holds the responder through the call, in case its handler drops the last other reference to
  // it.
  const engine::Ref<engine::Object> keep = responder_.hold();
  if (KRMAdvancedSegmentedControlResponder* responder = responder_.get()) responder->onSegmentChange();
}

void KRMAdvancedSegmentedControl::setSelectedIndex(unsigned index) {
  for (engine::MenuItemToggle* toggle : {toggle1_.get(), toggle2_.get()}) {
    if (toggle) toggle->setSelectedIndex(index);
  }
}

unsigned KRMAdvancedSegmentedControl::getSelectedIndex() const {
  return toggle1_ ? toggle1_->getSelectedIndex() : 0;
}

}  // namespace dovrin
