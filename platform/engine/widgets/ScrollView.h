// A window onto a larger container that the finger drags. The scroll view is placed by its bottom-left
// corner; its view size is the window, and its content size is the container's size. It claims touches
// that begin inside its view without swallowing them, so items inside still see them; it clips its
// container to the view by scissor, and what it clips away takes no tap. Past the ends the content
// follows the finger at half speed and springs back when let go, unless bouncing is off. The content
// offset is the container's position: (0, 0) shows the container's bottom-left corner at the view's.
#pragma once

#include "platform/engine/scene/Layer.h"
#include "platform/engine/widgets/WeakDelegate.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  /// The content offset changed: by the finger, by gliding after it, or from code.
  virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
  virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollView : public Layer {
 public:
  /// How far a finger moves before the touch counts as a drag rather than a tap.
  static constexpr float kDragThreshold = 5;
  static constexpr float kBounceSeconds = 0.15f;

  static Ref<ScrollView> create(Size viewSize, Ref<Node> container = nullptr) {
    return engine::create<ScrollView>(viewSize, std::move(container));
  }
  /// A window-sized view.
  bool init() override;
  virtual bool init(Size viewSize, Ref<Node> container);

  void setViewSize(Size size) { viewSize_ = size; }
  Size getViewSize() const { return viewSize_; }
  /// Replaces the container; it is placed by its bottom-left corner, which is also its pivot.
  void setContainer(Ref<Node> container);
  Node* getContainer() const { return container_.get(); }
  /// Sizes the container.
  void setContentSize(Size size) override;

  void setDirection(ScrollDirection direction) { direction_ = direction; }
  ScrollDirection getDirection() const { return direction_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isBounceable() const { return bounceable_; }
  void setClippingToBounds(bool clips) { setClipsChildren(clips); }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_.get(); }

  void setContentOffset(Vec2 offset, bool animated = false);
  Vec2 getContentOffset() const;
  /// The offsets between which the content rests: the container's far end at the view's far end, and
  /// (0, 0). Content smaller than the view rests against the view's top.
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const { return {}; }
  /// True from the moment the finger of the current touch dragged the content until the next touch.
  bool isTouchMoved() const { return touchMoved_; }
  bool isDragging() const { return tracked_ != nullptr && touchMoved_; }

  Rect getClipRect() const override { return Rect({0, 0}, viewSize_); }

  bool onTouchBegan(Touch& touch) override;
  void onTouchMoved(Touch& touch) override;
  void onTouchEnded(Touch& touch) override;
  void onTouchCancelled(Touch& touch) override;

 protected:
  /// Called whenever the content offset changes; tells the delegate.
  virtual void onScrolled();
  /// The rest offset nearest to `offset`.
  Vec2 clampedOffset(Vec2 offset) const;
  const Touch* trackedTouch() const { return tracked_; }

 private:
  void moveContent(Vec2 delta);
  void glide(float dt);
  /// Springs back inside the rest offsets.
  void relocate();
  void stopMotion();

  Size viewSize_;
  Ref<Node> container_;
  ScrollDirection direction_ = ScrollDirection::Both;
  bool bounceable_ = true;
  WeakDelegate<ScrollViewDelegate> delegate_;
  const Touch* tracked_ = nullptr;
  bool touchMoved_ = false;
  Vec2 velocity_;
};

}  // namespace engine
