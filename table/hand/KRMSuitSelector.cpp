/*
 * Slides a panel of four suit buttons in and out and sends the letter of the tapped one to the
 * game engine. animateIn brings the panel up, a tap starts animateOut, and hide ends that slide by
 * putting the panel back at its shown place, invisible. The tag on the slide out is the only
 * record that a suit has been named, so it must stay on that action.
 */
#include "table/hand/KRMSuitSelector.h"

#include "foundation/text/LocalizedText.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"

namespace dovrin {
namespace {

constexpr engine::Vec2 kBackAt{0, 20};
/// The slide out: while it runs, the suit is named already.
constexpr int kSlideOutTag = 1;

}  // namespace

// From left to right, 43 apart, 10 below the middle of the back panel.
const std::array<KRMSuitSelector::Suit, 4> KRMSuitSelector::kSuits = {{
    {"D", "SuitDiamonPicker.png", {-64.5f, 10}},
    {"C", "SuitClubPicker.png", {-21.5f, 10}},
    {"H", "SuitHeartPicker.png", {21.5f, 10}},
    {"S", "SuitSpadePicker.png", {64.5f, 10}},
}};

engine::Ref<KRMSuitSelector> KRMSuitSelector::newInstance() {
  engine::Ref<KRMSuitSelector> selector = engine::create<KRMSuitSelector>();
  selector->build();
  return selector;
}

void KRMSuitSelector::build() {
  setContentSize({0, 0});
  setOpacity(0);
  sizer_ = engine::LayerColor::create(engine::Color4B{100, 100, 100, 0}, 0, 0);
  addChild(sizer_);
  content_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, 0, 0);
  addChild(content_);
  back_ = createImageView(localizedImagePath(ImageId::PickSuitBack));
  back_->setAnchorPoint({0.5f, 0.5f});
  back_->setPosition(kBackAt);
  content_->addChild(back_);
  for (std::size_t i = 0; i < kSuits.size(); ++i) {
    buttons_[i] = createButtonView(kSuits[i].picture,
                                   [this](engine::MenuItem* sender) { suitSelectionHandler(sender); });
    buttons_[i]->setPosition(kSuits[i].position);
    content_->addChild(buttons_[i]);
  }
  hide();
}

void KRMSuitSelector::show() { setVisible(true); }

// The position is restored here because show changes only the visibility; after a slide out the
// panel would otherwise reappear at kHiddenAt.
void KRMSuitSelector::hide() {
  stopAllActions();
  setPosition(kShownAt);
  setVisible(false);
}

void KRMSuitSelector::animateIn() {
  // This also removes a slide out still running, and with it the tag that blocks taps and the
  // callback that would hide the panel again.
  stopAllActions();
  setPosition(kHiddenAt);
  setVisible(true);
  runAction(engine::Sequence::create(
      {engine::MoveTo::create(kSlideSeconds, kShownAt), engine::CallFunc::create([this] { show(); })}));
}

void KRMSuitSelector::animateOut() {
  stopAllActions();
  engine::Action* out = runAction(engine::Sequence::create(
      {engine::MoveTo::create(kSlideSeconds, kHiddenAt), engine::CallFunc::create([this] { hide(); })}));
  out->setTag(kSlideOutTag);
}

bool KRMSuitSelector::isSettled() const {
  return isVisible() && getPosition() == kShownAt && getNumberOfRunningActions() == 0;
}

void KRMSuitSelector::suitSelectionHandler(engine::MenuItem* sender) {
  // One suit per turn: a second tap while the panel slides out sends nothing.
  if (!isVisible() || !sender || getActionByTag(kSlideOutTag)) return;
  for (std::size_t i = 0; i < kSuits.size(); ++i) {
    // The handler receives the menu item inside a button, not the button itself, so the match is
    // made on the tagged child.
    if (buttons_[i]->getChildByTag(KRMButton::kItemTag) != sender) continue;
    // The slide starts before the letter is sent, so the tag already blocks another tap by then.
    animateOut();
    if (getFacade() && getFacade()->getGameEngine())
      getFacade()->getGameEngine()->sendSuitType(kSuits[i].letter);
    return;
  }
}

KRMButton* KRMSuitSelector::getButton(const std::string& letter) const {
  for (std::size_t i = 0; i < kSuits.size(); ++i) {
    if (letter == kSuits[i].letter) return buttons_[i].get();
  }
  return nullptr;
}

}  // namespace dovrin
