/*
 * Builds a wheel from numbered pictures and, in the full form, adds a message and takes touches.
 * Both creators go through initSpinner, which also starts the animation, so an indicator is
 * already turning when it is returned. The small form never makes a message label, and the methods
 * that use the label have to allow for that.
 */
#include "foundation/kit/KRMWorkingIndicator.h"

#include <string>
#include <vector>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/kit/TouchPriority.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/sprites/Animation.h"

namespace dovrin {
namespace {

// This size holds only until the first setInfoMessage, which sets its own.
constexpr float kNewMessageSize = 18;
/// The message hangs from this far below the spinner's centre, so that a long one grows downwards.
constexpr float kMessageDrop = 24;
/// Arabic letters are drawn larger for the same size.
constexpr float kArabicMessageSize = 22;

/// "Timer/image_1.png" to "Timer/image_8.png".
std::string spinnerFrame(int number) { return "Timer/image_" + std::to_string(number) + ".png"; }

}  // namespace

engine::Ref<KRMWorkingIndicator> KRMWorkingIndicator::createWithFrame(engine::Rect frame) {
  engine::Ref<KRMWorkingIndicator> indicator(new KRMWorkingIndicator());
  return indicator->initWithFrame(frame) ? indicator : nullptr;
}

engine::Ref<KRMWorkingIndicator> KRMWorkingIndicator::createAsActivityIndicator(engine::Rect frame) {
  engine::Ref<KRMWorkingIndicator> indicator(new KRMWorkingIndicator());
  return indicator->initAsActivityIndicator(frame) ? indicator : nullptr;
}

bool KRMWorkingIndicator::initSpinner(engine::Rect frame) {
  // Only the size of the frame is used; its origin is not applied, so the caller places the
  // indicator.
  if (!engine::LayerColor::init(engine::Color4B(255, 255, 255, 0), frame.size.width, frame.size.height))
    return false;
  spinner_ = engine::Sprite::create(spinnerFrame(1));
  if (!spinner_) return false;
  addChild(spinner_);
  startAnimating();
  return true;
}

bool KRMWorkingIndicator::initWithFrame(engine::Rect frame) {
  if (!initSpinner(frame)) return false;
  message_ = engine::Label::create("", kAppFont, kNewMessageSize);
  message_->setColor(kLabelColor);
  // The anchor at the top edge keeps the first line in place while further lines are added below.
  message_->setAnchorPoint({0.5f, 1});
  message_->setPosition({0, -kMessageDrop});
  addChild(message_);
  setTouchPriority(TouchPriority::ActivityIndicator);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

bool KRMWorkingIndicator::initAsActivityIndicator(engine::Rect frame) { return initSpinner(frame); }

void KRMWorkingIndicator::startAnimating() {
  std::vector<engine::Ref<engine::SpriteFrame>> frames;
  for (int number = 1; number <= kSpinnerFrames; ++number) {
    // A picture that fails to load is left out and the wheel turns with the rest; all eight give a
    // round of 8 x 0.05 = 0.4 seconds.
    if (engine::Ref<engine::Sprite> picture = engine::Sprite::create(spinnerFrame(number)))
      frames.push_back(picture->displayFrame());
  }
  // A repeated call replaces the running loop, as two loops would fight over the sprite's frame.
  if (spinning_) spinner_->stopAction(spinning_.get());
  spinning_ = engine::Ref<engine::Action>(spinner_->runAction(engine::RepeatForever::create(
      engine::Animate::create(engine::Animation::create(std::move(frames), kSecondsPerFrame)))));
}

void KRMWorkingIndicator::setInfoMessage(std::string_view text) {
  // The spinner-only form has no label, so a message for it is dropped.
  if (!message_) return;
  message_->setString(text);
  message_->setFontSize(byLanguage(kMessageSize, kArabicMessageSize));
  // Lines wrap at the fixed width, and height 0 leaves their number open.
  message_->setDimensions({kMessageWidth, 0});
}

// Claiming the touch is what lets it be swallowed; a hidden indicator declines, and the touch goes
// on to what lies below.
bool KRMWorkingIndicator::onTouchBegan(engine::Touch& /*touch*/) { return isVisible(); }

}  // namespace dovrin
