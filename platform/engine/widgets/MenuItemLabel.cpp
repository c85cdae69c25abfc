/*
 * Wraps a label node as the item's single child and copies its size. setLabel() records the
 * label's colour and scale at rest; the press zoom and the disabled grey are laid over these and
 * undone from the records.
 */
#include "platform/engine/widgets/MenuItemLabel.h"

#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/widgets/Label.h"

namespace engine {

bool MenuItemLabel::init(Ref<Node> label, Callback callback) {
  if (!MenuItem::init(std::move(callback))) return false;
  setLabel(std::move(label));
  return true;
}

void MenuItemLabel::setLabel(Ref<Node> label) {
  if (label_) removeChild(label_.get());
  label_ = std::move(label);
  if (!label_) {
    setContentSize({});
    return;
  }
  addChild(label_);
  enabledColor_ = label_->getColor();
  restScale_ = label_->getScale();
  fitLabel();
}

void MenuItemLabel::setString(std::string_view text) {
  if (auto* label = dynamic_cast<Label*>(label_.get())) label->setString(text);
  fitLabel();
}

void MenuItemLabel::fitLabel() {
  if (!label_) return;
  const Size size = label_->getContentSize();
  setContentSize(size);
  // With the anchor in the middle and honoured for positioning, the press zoom grows evenly about
  // the item's centre.
  label_->setAnchorPoint({0.5f, 0.5f});
  label_->setIgnoreAnchorPointForPosition(false);
  label_->setPosition({size.width / 2, size.height / 2});
}

void MenuItemLabel::selected() {
  if (!isEnabled()) return;
  MenuItem::selected();
  if (!label_) return;
  // A zoom still running is stopped first, so two never compete for the scale. The target comes
  // from the resting scale, not the current one, so quick presses don't add up: a label at 0.5
  // goes to 0.6 each time.
  label_->stopActionByTag(kZoomActionTag);
  Ref<Action> zoom = ScaleTo::create(kZoomSeconds, restScale_ * kPressedZoom);
  zoom->setTag(kZoomActionTag);
  label_->runAction(zoom);
}

void MenuItemLabel::unselected() {
  MenuItem::unselected();
  if (!label_) return;
  label_->stopActionByTag(kZoomActionTag);
  label_->setScale(restScale_);
}

void MenuItemLabel::setEnabled(bool enabled) {
  if (enabled == isEnabled()) return;
  MenuItem::setEnabled(enabled);
  if (label_) label_->setColor(enabled ? enabledColor_ : kDisabledColor);
}

void MenuItemLabel::setColor(Color3B color) {
  MenuItem::setColor(color);
  // Remembered even while the item is disabled; the label stays grey and takes this colour when
  // the item is enabled again.
  enabledColor_ = color;
  if (label_ && isEnabled()) label_->setColor(color);
}

void MenuItemLabel::setOpacity(uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  if (label_) label_->setOpacity(opacity);
}

}  // namespace engine
