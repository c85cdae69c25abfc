// The turn timer and the fast-play mark of a name plate.

#include <algorithm>
#include <string_view>

#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/sprites/Animation.h"
#include "table/client/KRMGameEngine.h"
#include "table/seats/KRMPlayerOptions.h"

namespace dovrin {
namespace {

// The scheduler finds the callback by this key, so startTimer() and stopTimer() must use the same
// one.
constexpr const char* kBarKey = "updateAnim";
constexpr const char* kTimeOutKey = "onTimerEnd";
constexpr const char* kMarkKey = "startTimerForGlAnim";
/// A bar this much of its full width or less counts as empty, so that sums of steps end on their tick.
constexpr float kEmptyFraction = 1e-4f;
constexpr float kMarkGrowSeconds = 0.05f;
constexpr float kMarkScale = 1.2f;
constexpr int kStarFrames = 9;
constexpr float kStarSeconds = 1.2f;

/// At most `limit` bytes of the text, never ending inside a character.
std::string cutAtCharacter(const std::string& text, std::size_t limit) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back until it stands
  // before a first byte. For "aé", three bytes, and limit 2, the byte at 2 continues the é, the
  // cut moves to 1 and "a" is left.
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

void KRMPlayerOptions::startTimer(float seconds, KRMGameEngine* target) {
  // A negative time is ignored and leaves a running timer as it is.
  if (seconds < 0) return;
  timerTarget_ = target;
  currentBar_ = fullBar_;
  const float width = fullBar_.size.width;
  // The step is the width lost per tick: a bar 100 wide and a time of 50 ticks give 2. For zero
  // seconds the step is the full width, at least 1, so the first tick ends the timer.
  step_ = seconds > 0 ? width * kTimerTick / seconds : std::max(width, 1.0f);
  setBarWidth(width);
  // On a restart the new target, width and step are enough; the tick already scheduled goes on
  // with them.
  if (timerRunning_) return;
  timerRunning_ = true;
  engine::Director::getInstance().getScheduler().schedule(
      this, kBarKey, [this](float) { updateAnim(); }, kTimerTick);
}

void KRMPlayerOptions::updateAnim() {
  currentBar_.size.width -= step_;
  if (currentBar_.size.width > fullBar_.size.width * kEmptyFraction) {
    setBarWidth(currentBar_.size.width);
    return;
  }
  // timerEnd() has to come first, because stopTimer() clears the target it needs.
  timerEnd();
  stopTimer();
}

void KRMPlayerOptions::timerEnd() {
  engine::Ref<KRMGameEngine> target = timerTarget_.lock();
  timerTarget_ = nullptr;
  if (!target) return;
  // The engine is told through a scheduled one-time call and not from within updateAnim(), so a
  // timer it starts in onTimerEnd() is not stopped by the stopTimer() that follows here. The weak
  // reference lets the engine go in the meantime.
  engine::WeakRef<KRMGameEngine> once(target.get());
  engine::Director::getInstance().getScheduler().schedule(
      target.get(), kTimeOutKey,
      [once](float) {
        if (engine::Ref<KRMGameEngine> client = once.lock()) client->onTimerEnd();
      },
      0, 0, 0);
}

void KRMPlayerOptions::stopTimer() {
  currentBar_.size.width = 0;
  // Without a target, a timer stopped early does not report a time-out.
  timerTarget_ = nullptr;
  setBarWidth(0);
  engine::Director::getInstance().getScheduler().unschedule(this, kBarKey);
  timerRunning_ = false;
}

void KRMPlayerOptions::setBarWidth(float width) {
  timerBar_->setContentSize({std::max(width, 0.0f), currentBar_.size.height});
}

void KRMPlayerOptions::startGlAnim(const std::string& text, int kind) {
  const std::string shown = cutAtCharacter(text, kMaxMarkBytes);
  for (engine::Label* label : {markLabel_.get(), markShadow_.get()}) {
    label->setString(shown);
    label->setVisible(true);
    label->runAction(engine::ScaleTo::create(kMarkGrowSeconds, kMarkScale));
  }
  if (kind == kGrapeLeavesMark) {
    markLeaves_->setVisible(true);
    markLeaves_->runAction(engine::ScaleTo::create(kMarkGrowSeconds, kLeavesScale));
  }
  engine::Ref<engine::Animation> star = engine::Animation::create();
  for (int frame = 1; frame <= kStarFrames; ++frame)
    star->addSpriteFrameWithFileName("starAnim/" + std::to_string(frame) + ".png");
  // Nine frames over 1.2 seconds give about 0.13 seconds each.
  star->setDelayPerUnit(kStarSeconds / kStarFrames);
  markStar_->setScale(1);
  markStar_->setVisible(true);
  // Ends a star animation left from an earlier mark before a new one starts.
  markStar_->stopAllActions();
  if (!star->getFrames().empty()) markStar_->runAction(engine::Animate::create(star));
  scheduleOnce(
      kMarkKey, [this](float) { startTimerForGlAnim(); }, kGlAnimSeconds);
}

// Ends the mark that startGlAnim() showed. The scale goes back to its resting value, so that the
// next mark can grow again; the star needs no such step, as startGlAnim() sets its scale itself.
void KRMPlayerOptions::startTimerForGlAnim() {
  for (engine::Node* piece :
       std::initializer_list<engine::Node*>{markLeaves_.get(), markLabel_.get(), markShadow_.get()}) {
    piece->stopAllActions();
    piece->setScale(kMarkRestScale);
    piece->setVisible(false);
  }
  markStar_->setVisible(false);
}

}  // namespace dovrin
