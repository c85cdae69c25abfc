// The element of the scene tree. A node has a place (position, anchor, content size, scale, rotation), a
// colour and opacity of its own (not passed to children), children ordered by z then by order of adding,
// and the actions and scheduled callbacks that run on it while it is on the running scene. Nodes that take
// touches or the back key override the handlers below and register with the dispatchers.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class Touch;

class Node : public Object {
 public:
  static constexpr int kNoTag = -1;
  static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();
  using Callback = std::function<void(float dt)>;

  static Ref<Node> create() { return engine::create<Node>(); }
  virtual bool init() { return true; }
  ~Node() override;

  // Placement, in the parent's space: the anchor sits at the position, unless the anchor is ignored for
  // positioning, when the bottom-left corner does and the anchor is only the pivot.
  void setPosition(Vec2 position) { position_ = position; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
  Vec2 getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  virtual void setContentSize(Size size) { size_ = size; }
  const Size& getContentSize() const { return size_; }
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScale(float scaleX, float scaleY) { scaleX_ = scaleX, scaleY_ = scaleY; }
  void setScaleX(float scale) { scaleX_ = scale; }
  void setScaleY(float scale) { scaleY_ = scale; }
  /// The horizontal scale; callers that scale the axes apart read them one by one.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  /// Clockwise degrees.
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  int getZOrder() const { return z_; }
  /// Moves the node among its siblings; it goes behind the ones that already have this z.
  void setZOrder(int z);
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setUserObject(Ref<Object> object) { userObject_ = std::move(object); }
  Object* getUserObject() const { return userObject_.get(); }

  // The node's own colour and opacity.
  virtual void setColor(Color3B color) { color_ = color; }
  Color3B getColor() const { return color_; }
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t getOpacity() const { return opacity_; }

  // The tree. A child is owned by its parent's child list.
  /// Adds with the child's own z and tag.
  void addChild(Ref<Node> child);
  void addChild(Ref<Node> child, int z);
  virtual void addChild(Ref<Node> child, int z, int tag);
  Node* getParent() const { return parent_; }
  /// Children in drawing order: by z, ties in order of adding.
  const std::vector<Ref<Node>>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getChildByTag(int tag) const;
  /// Takes the node off its parent; with `cleanup`, its actions and callbacks stop for good.
  void removeFromParent(bool cleanup = true);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  void reorderChild(Node* child, int z);
  /// The scene at the root of this node's tree, or null.
  Scene* getScene() const;

  // Life on the stage: entering the running scene starts the node's actions and callbacks, leaving
  // pauses them.
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  /// Stops the node's actions and callbacks, and those of its children.
  virtual void cleanup();
  /// True when the node is on the running scene and neither it nor an ancestor is hidden.
  bool isShownOnScreen() const;

  // Actions.
  Action* runAction(const Ref<Action>& action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  int getNumberOfRunningActions() const;

  // Scheduled callbacks, one per key. `repeat` counts the calls after the first; the first comes after
  // `delay`, or after `interval` when there is no delay.
  void schedule(std::string key, Callback callback, float interval = 0, unsigned repeat = kRepeatForever,
                float delay = 0);
  void scheduleOnce(std::string key, Callback callback, float delay);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  /// Calls `update` once a frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  // Space.
  AffineTransform nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
  /// Relative to the anchor rather than the bottom-left corner.
  Vec2 convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
  Vec2 convertTouchToNodeSpace(const Touch& touch) const;
  /// The content box in the parent's space.
  Rect boundingBox() const { return nodeToParentTransform().apply(Rect({0, 0}, size_)); }

  // Clipping: a node that clips draws its descendants only inside its clip rectangle, and a touch
  // outside it does not reach them (see `isClippedAt`).
  void setClipsChildren(bool clips) { clips_ = clips; }
  bool getClipsChildren() const { return clips_; }
  /// The clip rectangle in the node's space; by default the content box.
  virtual Rect getClipRect() const { return Rect({0, 0}, size_); }
  /// True when an ancestor that clips hides the given world point.
  bool isClippedAt(Vec2 world) const;

  // Drawing: `visit` draws the children behind (negative z), the node, then the others.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
  virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

  // Touch handlers, called by the touch dispatcher once the node has registered with it. Returning true
  // from `onTouchBegan` claims the touch: the rest of its events come to this node.
  virtual bool onTouchBegan(Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(Touch& /*touch*/) {}
  virtual void onTouchEnded(Touch& /*touch*/) {}
  virtual void onTouchCancelled(Touch& /*touch*/) {}
  /// The back key, for nodes registered with the keypad dispatcher.
  virtual void onKeyBackClicked() {}
  virtual void onKeyMenuClicked() {}

 private:
  void insertChild(Ref<Node> child);
  void detachChild(std::size_t index, bool cleanup);
  void visitChildren(Renderer& renderer, const AffineTransform& world, bool behind);

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  bool running_ = false;
  bool clips_ = false;
  int z_ = 0;
  int tag_ = kNoTag;
  Color3B color_;
  uint8_t opacity_ = 255;
  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  Ref<Object> userObject_;
};

}  // namespace engine
