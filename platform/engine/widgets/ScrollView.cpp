/*
 * Moves a container under a clipped view by dragging, gliding and springing. A touch first stops
 * any motion; its moves go through moveContent, which also records the speed, and its release
 * schedules glide. When the glide has slowed enough it hands over to relocate, which springs the
 * content back if it lies past an end. Drag, glide and spring all report through onScrolled, and
 * stopMotion ends whatever runs on its own, so that two motions never compete for the container's
 * position.
 */
#include "platform/engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/Ease.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Touch.h"

namespace engine {
namespace {

constexpr const char* kGlideKey = "scroll.glide";
constexpr const char* kFollowKey = "scroll.follow";
constexpr int kSpringActionTag = 0x5c01;
/// Share of the speed kept per sixtieth of a second while gliding; faster loss past the ends.
constexpr float kGlideKeep = 0.95f;
constexpr float kGlideKeepOutside = 0.6f;
// In points per sixtieth of a second, the unit glide uses for velocity_.
constexpr float kStopSpeed = 0.5f;
constexpr float kFramesPerSecond = 60;
constexpr float kOutsideResistance = 0.5f;

}  // namespace

bool ScrollView::init() { return init(Director::getInstance().getWinSize(), nullptr); }

bool ScrollView::init(Size viewSize, Ref<Node> container) {
  if (!Layer::init()) return false;
  viewSize_ = viewSize;
  setPosition({0, 0});
  setClipsChildren(true);
  setContainer(container ? std::move(container) : Ref<Node>(Layer::create()));
  if (!container_) return false;
  // A container without a size takes the view's. The base setter is then enough for the scroll
  // view itself, as the container already has its size.
  if (container_->getContentSize() == Size{}) container_->setContentSize(viewSize);
  Node::setContentSize(container_->getContentSize());
  setTouchEnabled(true);
  return true;
}

void ScrollView::setContainer(Ref<Node> container) {
  if (!container) return;
  if (container_) removeChild(container_.get());
  container_ = std::move(container);
  // With placement and pivot both at the bottom-left corner, the container's position is the
  // content offset, and the scaled size in minContainerOffset is measured from that same corner.
  container_->setIgnoreAnchorPointForPosition(true);
  container_->setAnchorPoint({0, 0});
  container_->setPosition({0, 0});
  addChild(container_);
}

void ScrollView::setContentSize(Size size) {
  Node::setContentSize(size);
  if (container_) container_->setContentSize(size);
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2{}; }

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  // A glide or spring still running would overwrite the new offset. The offset itself is used as
  // given, without clamping.
  stopMotion();
  if (!animated) {
    container_->setPosition(offset);
    onScrolled();
    return;
  }
  // The delegate hears of every step of the move.
  schedule(kFollowKey, [this](float) { onScrolled(); });
  // The closing call ends the per-frame reports and sends one more for the final position. It
  // holds the view weakly, so a pending spring does not keep the view alive.
  Ref<Action> spring = Sequence::create({EaseOut::create(MoveTo::create(kBounceSeconds, offset), 2),
                                         CallFunc::create([self = WeakRef<ScrollView>(this)] {
                                           if (!self) return;
                                           self->unschedule(kFollowKey);
                                           self->onScrolled();
                                         })});
  // The tag lets stopMotion end the spring without stopping other actions on the container.
  spring->setTag(kSpringActionTag);
  container_->runAction(spring);
}

Vec2 ScrollView::minContainerOffset() const {
  const Size size = container_->getContentSize();
  // A view 100 wide over content 300 wide gives -200, or -500 when the container is scaled by 2.
  return {viewSize_.width - size.width * container_->getScaleX(),
          viewSize_.height - size.height * container_->getScaleY()};
}

Vec2 ScrollView::clampedOffset(Vec2 offset) const {
  const Vec2 low = minContainerOffset();
  const Vec2 high = maxContainerOffset();
  // The lower bound is applied last and so wins when the bounds cross. Content 60 high in a view
  // of 100 has low 40 and high 0, and rests at 40, against the top.
  return {std::max(std::min(offset.x, high.x), low.x), std::max(std::min(offset.y, high.y), low.y)};
}

void ScrollView::onScrolled() {
  if (ScrollViewDelegate* delegate = delegate_.get()) {
    const Ref<Object> keep = delegate_.hold();
    delegate->scrollViewDidScroll(this);
  }
}

bool ScrollView::onTouchBegan(Touch& touch) {
  // Only one finger is followed at a time; further touches are refused until it ends or is
  // cancelled.
  if (tracked_ || !container_) return false;
  const Vec2 world = touch.getLocation();
  if (!getClipRect().contains(convertToNodeSpace(world)) || isClippedAt(world)) return false;
  stopMotion();
  tracked_ = &touch;
  touchMoved_ = false;
  velocity_ = {};
  return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
  if (&touch != tracked_) return;
  const Vec2 here = convertToNodeSpace(touch.getLocation());
  if (!touchMoved_) {
    // Travel counts from the start of the touch and only along the permitted axis. In a vertical
    // view a slip of (8, 3) has length 3, below the threshold of 5, and stays a tap.
    Vec2 travel = here - convertToNodeSpace(touch.getStartLocation());
    if (direction_ == ScrollDirection::Horizontal) travel.y = 0;
    if (direction_ == ScrollDirection::Vertical) travel.x = 0;
    if (travel.length() < kDragThreshold) return;
    // From here on the content keeps under the finger, the way it has come included.
    touchMoved_ = true;
    moveContent(travel);
    return;
  }
  moveContent(here - convertToNodeSpace(touch.getPreviousLocation()));
}

void ScrollView::moveContent(Vec2 delta) {
  if (direction_ == ScrollDirection::Horizontal) delta.y = 0;
  if (direction_ == ScrollDirection::Vertical) delta.x = 0;
  const Vec2 now = container_->getPosition();
  Vec2 next = now + delta;
  // Each axis is judged by where the full step would end. At the end x 0, a pull of 10 outwards
  // moves the content by 5, while y may still follow in full.
  const Vec2 rest = clampedOffset(next);
  if (!bounceable_) {
    next = rest;
  } else {
    // Past an end, the content lags behind the finger.
    if (next.x != rest.x) next.x = now.x + delta.x * kOutsideResistance;
    if (next.y != rest.y) next.y = now.y + delta.y * kOutsideResistance;
  }
  // Records the distance really moved, so content held at an end without bouncing has no speed
  // left for the glide.
  velocity_ = next - now;
  if (next == now) return;
  container_->setPosition(next);
  onScrolled();
}

void ScrollView::onTouchEnded(Touch& touch) {
  if (&touch != tracked_) return;
  tracked_ = nullptr;
  if (!touchMoved_) return;
  // Scheduled even when the speed is zero, because the glide's last step is also what springs the
  // content back.
  schedule(kGlideKey, [this](float dt) { glide(dt); });
}

void ScrollView::onTouchCancelled(Touch& touch) {
  if (&touch != tracked_) return;
  tracked_ = nullptr;
  relocate();
}

void ScrollView::glide(float dt) {
  const float frames = dt * kFramesPerSecond;
  const Vec2 now = container_->getPosition();
  const bool outside = clampedOffset(now) != now;
  if (frames <= 0) return;
  // The power makes the loss independent of the frame rate: a step of 1/30 second counts as two
  // frames and keeps 0.95 squared, about 0.90, of the speed.
  velocity_ = velocity_ * std::pow(outside ? kGlideKeepOutside : kGlideKeep, frames);
  if (velocity_.length() < kStopSpeed) {
    // Needed even though a spring would stop the glide too: relocate does nothing when the content
    // is already at rest.
    unschedule(kGlideKey);
    relocate();
    return;
  }
  Vec2 next = now + velocity_ * frames;
  if (!bounceable_) next = clampedOffset(next);
  // Content stopped at an end loses its speed, so the next step ends the glide.
  if (next == now) velocity_ = {};
  container_->setPosition(next);
  onScrolled();
}

void ScrollView::relocate() {
  const Vec2 now = container_->getPosition();
  const Vec2 rest = clampedOffset(now);
  if (rest != now) setContentOffset(rest, /*animated=*/true);
}

void ScrollView::stopMotion() {
  unschedule(kGlideKey);
  // A stopped spring never reaches its closing call, so the per-frame reports have to be ended
  // here.
  unschedule(kFollowKey);
  if (container_) container_->stopActionByTag(kSpringActionTag);
}

}  // namespace engine
