/*
 * Carries the node tree: children sorted by z, the enter and exit walks, and transforms composed
 * along the parent links. A parent holds its children by strong references while `parent_` is a
 * plain pointer, so detaching and destruction have to clear it. Actions and callbacks are kept by
 * the director's parts under the node's address; they are added paused while the node is not
 * running, and `onEnter` and `onExit` resume and pause them.
 */
#include "platform/engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/actions/Action.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Touch.h"

namespace engine {
namespace {

// Shares the key space of `schedule`, so unscheduling "update" by name stops the per-frame update
// too.
constexpr const char* kUpdateKey = "update";

}  // namespace

// The director's parts were given this node's address, so its entries have to go before the memory
// does. A child that someone else still holds outlives this node and must not keep a pointer to
// it.
Node::~Node() {
  Director& director = Director::getInstance();
  director.getScheduler().unscheduleAll(this);
  director.getActionManager().removeAllActionsFromTarget(this);
  director.getTouchDispatcher().removeDelegate(this);
  director.getKeypadDispatcher().removeDelegate(this);
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::setZOrder(int z) {
  if (parent_) {
    // The parent's list is sorted by z, so the child has to be moved within it. Setting `z_` alone
    // would leave the list out of order and break the binary search in `insertChild`.
    parent_->reorderChild(this, z);
  } else {
    z_ = z;
  }
}

void Node::addChild(Ref<Node> child) {
  assert(child);
  const int z = child->z_;
  const int tag = child->tag_;
  addChild(std::move(child), z, tag);
}

void Node::addChild(Ref<Node> child, int z) {
  assert(child);
  const int tag = child->tag_;
  addChild(std::move(child), z, tag);
}

void Node::addChild(Ref<Node> child, int z, int tag) {
  assert(child && child.get() != this);
  assert(!child->parent_ && "a node has one parent");
  child->z_ = z;
  child->tag_ = tag;
  child->parent_ = this;
  // Taken before the move below leaves `child` empty.
  Node* added = child.get();
  insertChild(std::move(child));
  // Entering comes last, so `onEnter` finds the node linked to its parent and in the list. Under a
  // parent that is not running, the child waits for the parent's own `onEnter`.
  if (running_) added->onEnter();
}

void Node::insertChild(Ref<Node> child) {
  // After every sibling of the same z, so that ties draw in order of adding.
  const int z = child->z_;
  // upper_bound finds the first sibling with a greater z: among z values 0, 1, 1, 2 a new 1 goes
  // to index 3, just before the 2.
  const auto place = std::upper_bound(children_.begin(), children_.end(), z,
                                      [](int value, const Ref<Node>& node) { return value < node->z_; });
  children_.insert(place, std::move(child));
}

Node* Node::getChildByTag(int tag) const {
  for (const Ref<Node>& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [child](const Ref<Node>& c) { return c.get() == child; });
  if (found != children_.end()) detachChild(static_cast<std::size_t>(found - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Takes the last child each time and reads the list afresh, since a leaving child may change it.
void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
  Ref<Node> child = children_[index];  // alive until it has fully left
  // The child exits and cleans up while its parent link still stands, so its overrides can still
  // reach the parent and the scene; the link is cleared last.
  if (running_) child->onExit();
  if (cleanup) child->cleanup();
  // onExit may have changed the list: find the child again.
  const auto found = std::find(children_.begin(), children_.end(), child);
  if (found != children_.end()) children_.erase(found);
  child->parent_ = nullptr;
}

void Node::reorderChild(Node* child, int z) {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [child](const Ref<Node>& c) { return c.get() == child; });
  if (found == children_.end()) return;
  // Holds the reference while the slot is erased, so the child survives the move. It neither exits
  // nor enters, and it lands after the siblings of its new z, even when that z is the old one.
  Ref<Node> moved = std::move(*found);
  children_.erase(found);
  moved->z_ = z;
  insertChild(std::move(moved));
}

Scene* Node::getScene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  // Null when the topmost ancestor is not a scene, as in a tree that has not been added to one
  // yet.
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::onEnter() {
  // Set before the children enter, so a child added by one of them enters at once through
  // `addChild`.
  running_ = true;
  resumeSchedulerAndActions();
  // A copy: a child may add or remove siblings as it enters.
  const std::vector<Ref<Node>> children = children_;
  for (const Ref<Node>& child : children) {
    // Passes over a child that a sibling has just removed, and one that has already entered by
    // another way.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  pauseSchedulerAndActions();
  running_ = false;
  const std::vector<Ref<Node>> children = children_;
  for (const Ref<Node>& child : children) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

// Drops actions and callbacks for good throughout the subtree, where `onExit` only pauses them. A
// node that is to come back with them intact has to be removed with `cleanup` false.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  const std::vector<Ref<Node>> children = children_;
  for (const Ref<Node>& child : children) child->cleanup();
}

bool Node::isShownOnScreen() const {
  if (!running_) return false;
  const Node* node = this;
  // The loop stops with `node` at the root, whose own visibility is tested afterwards, together
  // with whether it is the running scene.
  for (; node->parent_; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return node->visible_ && node == Director::getInstance().getRunningScene();
}

Action* Node::runAction(const Ref<Action>& action) {
  assert(action);
  Action* started = action.get();
  Director::getInstance().getActionManager().addAction(action, this, !running_);
  return started;
}

void Node::stopAllActions() { Director::getInstance().getActionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance().getActionManager().removeAction(action); }

void Node::stopActionByTag(int tag) {
  Director::getInstance().getActionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::getInstance().getActionManager().getActionByTag(tag, this);
}

int Node::getNumberOfRunningActions() const {
  return Director::getInstance().getActionManager().numberOfRunningActionsInTarget(this);
}

void Node::schedule(std::string key, Callback callback, float interval, unsigned repeat, float delay) {
  Director::getInstance().getScheduler().schedule(this, std::move(key), std::move(callback), interval, repeat,
                                                  delay, !running_);
}

void Node::scheduleOnce(std::string key, Callback callback, float delay) {
  schedule(std::move(key), std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  Director::getInstance().getScheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() { Director::getInstance().getScheduler().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance().getScheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
  // The callback holds a bare `this`, which is why the destructor has to unschedule everything.
  schedule(kUpdateKey, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::pauseSchedulerAndActions() {
  Director& director = Director::getInstance();
  director.getScheduler().pauseTarget(this);
  director.getActionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  Director& director = Director::getInstance();
  director.getScheduler().resumeTarget(this);
  director.getActionManager().resumeTarget(this);
}

AffineTransform Node::nodeToParentTransform() const {
  const Vec2 pivot = getAnchorPointInPoints();
  // The product applies from right to left: the pivot moves to the origin, then come scaling,
  // rotation and placement. With `ignoreAnchor_`, pivot (240, 160) and position (10, 20) give
  // origin (250, 180), so without rotation or scaling the local point (0, 0) lands at (250 - 240,
  // 180 - 160) = (10, 20).
  const Vec2 origin = ignoreAnchor_ ? position_ + pivot : position_;
  AffineTransform transform = AffineTransform::translation(origin.x, origin.y);
  if (rotation_ != 0) transform = transform * AffineTransform::rotation(rotation_);
  if (scaleX_ != 1 || scaleY_ != 1) transform = transform * AffineTransform::scaling(scaleX_, scaleY_);
  return transform * AffineTransform::translation(-pivot.x, -pivot.y);
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform transform = nodeToParentTransform();
  // Each ancestor is multiplied on from the left, so it acts after the transforms of the nodes
  // below it.
  for (const Node* node = parent_; node; node = node->parent_)
    transform = node->nodeToParentTransform() * transform;
  return transform;
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
  return convertToNodeSpace(touch.getLocation());
}

bool Node::isClippedAt(Vec2 world) const {
  // Starts at the parent, so a node's own clipping does not count against itself. The point is
  // converted anew for each clipping ancestor, because a clip rectangle is compared in that
  // ancestor's own space.
  for (const Node* node = parent_; node; node = node->parent_) {
    if (node->clips_ && !node->getClipRect().contains(node->convertToNodeSpace(world))) return true;
  }
  return false;
}

}  // namespace engine
