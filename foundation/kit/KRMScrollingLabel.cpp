/*
 * Measures each new text at its natural size, places it and, if scrolling is on, queues a wait, a
 * leftward move and a callback. That callback, scrollingFinished, puts the label back and queues
 * the next round, so the loop lives in this chain and not in a repeating action. Each of the three
 * public calls stops the label's actions before it moves the label, so two chains never pull at it
 * together.
 */
#include "foundation/kit/KRMScrollingLabel.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"

namespace dovrin {
namespace {

constexpr int kLabelZ = 3;

}  // namespace

bool KRMScrollingLabel::init() {
  if (!KRMSprite::init()) return false;
  label_ = engine::Label::create("", kAppFont, byLanguage(15.0f, 8.0f));
  label_->setColor(kLabelColor);
  addChild(label_, kLabelZ);
  setClipsChildren(true);
  return true;
}

void KRMScrollingLabel::setLabelText(std::string_view text) {
  if (text == label_->getString()) return;
  label_->stopAllActions();
  // The size set for the last text would be measured in place of the new one, so it is cleared
  // first.
  label_->setDimensions({0, 0});
  label_->setString(text);
  const engine::Size textSize = label_->getContentSize();
  const engine::Size box = getContentSize();
  float x = textSize.width / 2;
  if (textSize.width < box.width) {
    // A short text also drops the flag, so a wide text set later stands still until
    // setAnimEnabled(true).
    scrolling_ = false;
    x = box.width / 2;
  }
  label_->setPosition({x, box.height * byLanguage(0.53f, 0.5f)});
  label_->setDimensions(textSize);
  label_->setHorizontalAlignment(engine::TextHAlignment::Center);
  if (scrolling_) run(kFirstDelay, kFirstRunSeconds);
}

void KRMScrollingLabel::setAnimEnabled(bool on) {
  if (on == scrolling_ || label_->getContentSize().width < getContentSize().width) return;
  scrolling_ = on;
  label_->stopAllActions();
  placeAtStart();
  if (on) run(kRestartDelay, kRestartRunSeconds);
}

void KRMScrollingLabel::scrollingFinished() {
  label_->stopAllActions();
  placeAtStart();
  run(kLoopDelay, kLoopRunSeconds);
}

void KRMScrollingLabel::placeAtStart() {
  label_->setPosition({label_->getContentSize().width / 2, getContentSize().height / 2});
}

void KRMScrollingLabel::run(float delay, float seconds) {
  const float width = label_->getContentSize().width;
  // The move covers one text width: a text 160 wide goes from centre 80 to centre -80, where its
  // right edge meets the box's left edge.
  label_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::MoveBy::create(seconds, {-width, 0}),
       engine::CallFunc::create([label = engine::WeakRef<KRMScrollingLabel>(this)] {
         if (engine::Ref<KRMScrollingLabel> alive = label.lock()) alive->scrollingFinished();
       })}));
}

}  // namespace dovrin
