/*
 * Runs a screen view from set-up to button taps. Both init paths end in performInitialization,
 * which calls the hooks in order. Buttons registered while the view is built get a tag that
 * indexes actions_, and a tap looks the action up there and navigates to it. The activity
 * indicator sits beside the outer layer, so hiding that layer hides the content but not the
 * indicator.
 */
#include "foundation/kit/KRMBaseView.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/KRMBaseController.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"

namespace dovrin {

KRMBaseView::KRMBaseView() = default;

KRMBaseView::~KRMBaseView() { unregisterEvents(); }

bool KRMBaseView::initWithController(KRMBaseController* controller, engine::Color4B color, float /*width*/,
                                     float /*height*/) {
  // The size passed is zero because performInitialization sets the real one.
  if (!KRMSprite::init(color, 0, 0)) return false;
  indicator_.reset();
  // Set before the hooks run, so that they can use getController.
  setController(controller);
  performInitialization();
  return true;
}

bool KRMBaseView::initWithColor(engine::Color4B color, float width, float height) {
  if (!KRMSprite::init(color, width, height)) return false;
  performInitialization();
  showingActivity_ = false;
  return true;
}

void KRMBaseView::performInitialization() {
  setPosition({0, 0});
  setContentSize({kWidth, kHeight});
  // Tags count from zero for each build, so old names must go before buildView registers new
  // buttons.
  actions_.clear();
  buildView();
  arrange();
  initAfterBuildAndArrange();
  registerEvents();
}

void KRMBaseView::buildView() {
  // Both layers are fully transparent and of zero size; they serve only to group nodes.
  outer_ = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), 0, 0);
  addChild(outer_);
  content_ = engine::LayerColor::create(engine::Color4B(255, 255, 0, 0), 0, 0);
  outer_->addChild(content_);
}

void KRMBaseView::registerButtonEventNotifName(engine::Node& button, std::string_view action) {
  // The tag is taken before the name is added: the first button gets 0 and the third gets 2.
  // Changing a registered button's tag afterwards would send its taps to another action or to
  // none.
  button.setTag(static_cast<int>(actions_.size()));
  actions_.emplace_back(action);
}

void KRMBaseView::buttonHandler(engine::MenuItem* sender) {
  // The sender is the menu item inside a KRMButton, while the tag sits on the button, its parent.
  const engine::Node* button = sender ? sender->getParent() : nullptr;
  if (!button) return;
  const int tag = button->getTag();
  // With three actions only tags 0 to 2 pass; a button never registered may carry some other tag.
  if (tag < 0 || static_cast<std::size_t>(tag) >= actions_.size()) return;
  navigate(actions_[static_cast<std::size_t>(tag)]);
}

KRMButton::Callback KRMBaseView::actionHandler() {
  return [view = engine::WeakRef<KRMBaseView>(this)](engine::MenuItem* sender) {
    if (engine::Ref<KRMBaseView> alive = view.lock()) alive->buttonHandler(sender);
  };
}

KRMButton* KRMBaseView::addActionButton(engine::Node& parent, ImageId image, engine::Vec2 position,
                                        std::string_view action) {
  KRMButton* button = addButton(parent, image, position, actionHandler());
  // A button that could not be made takes no index.
  if (button) registerButtonEventNotifName(*button, action);
  return button;
}

engine::Ref<engine::Node> KRMBaseView::createTextField(float width, float height, std::string_view text,
                                                       bool isLabel) {
  const engine::Size box{width, height};
  if (isLabel) {
    engine::Ref<engine::Label> label =
        engine::Label::create(text, kAppFont, byLanguage(16.0f, 12.0f), box, engine::TextHAlignment::Center);
    label->setColor(kLabelColor);
    return label;
  }
  engine::Ref<engine::TextField> field =
      engine::TextField::create(text, box, engine::TextHAlignment::Center, kAppFont, kFieldSize);
  field->setVerticalAlignment(engine::TextVAlignment::Center);
  field->setColor(kLabelColor);
  // The view receives the field's events, which the static version in KRMAbstractView leaves
  // unconnected.
  field->setDelegate(this);
  field->setString(text);
  return field;
}

void KRMBaseView::showActivity(std::string_view message) {
  // The old indicator goes first, since removeActivity also clears the flag and shows the content
  // again; the next lines must undo both.
  if (indicator_) removeActivity();
  showingActivity_ = true;
  if (outer_) outer_->setVisible(false);
  indicator_ = KRMWorkingIndicator::createWithFrame({{0, 0}, kIndicatorSize});
  if (!indicator_) return;
  addChild(indicator_);
  indicator_->setInfoMessage(message);
  const engine::Size area = KRMWorkingIndicator::areaSize(message, kIndicatorSize);
  // An area of 300 by 100 is placed at ((480 - 300) / 2, (320 - 100) / 2) = (90, 110).
  indicator_->setPosition({(kWidth - area.width) / 2, (kHeight - area.height) / 2});
  indicator_->setContentSize(kIndicatorSize);
}

void KRMBaseView::removeActivity() {
  showingActivity_ = false;
  if (outer_) outer_->setVisible(true);
  // Calling this with no indicator up is fine: the flag and the content are reset all the same.
  if (!indicator_) return;
  indicator_->removeFromParent(true);
  indicator_.reset();
}

void KRMBaseView::setController(KRMBaseController* controller) {
  if (controller_.get() != controller) controller_ = engine::Ref<KRMBaseController>(controller);
}

}  // namespace dovrin
