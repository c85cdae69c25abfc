/*
 * Routes each finger's events to the nodes that claimed it. A begin offers the touch to the
 * handlers in priority order and records the finger's id in the `claims` of those that accept;
 * later events go only to handlers holding that id, and an end or cancel removes it. Each dispatch
 * walks a sorted copy that shares the handler objects, so a removal made by one handler is seen by
 * the rest of the walk through the `removed` flag.
 */
#include "platform/engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "platform/engine/scene/Node.h"

namespace engine {

void TouchDispatcher::addTargetedDelegate(Node* node, int priority, bool swallows) {
  for (auto& handler : handlers_) {
    // An entry whose node was destroyed does not count, as a new node may have the same address.
    if (handler->key == node && !handler->removed && handler->node) {
      handler->priority = priority;
      handler->swallows = swallows;
      return;
    }
  }
  auto handler = std::make_shared<Handler>();
  handler->node = WeakRef<Node>(node);
  handler->key = node;
  handler->priority = priority;
  handler->order = nextOrder_++;
  handler->swallows = swallows;
  handlers_.push_back(std::move(handler));
}

/// The handler goes at once, not at the next touch: tables come and go without one. A dispatch in progress
/// holds its own copy and sees the mark.
void TouchDispatcher::removeDelegate(const Node* node) {
  for (auto& handler : handlers_) {
    if (handler->key == node) handler->removed = true;
  }
  std::erase_if(handlers_, [node](const auto& handler) { return handler->key == node; });
}

// No cancel is sent to the nodes. With the touches gone, later events for their ids find nothing
// and are dropped, and a begin being dispatched stops at its next shown node.
void TouchDispatcher::removeAllDelegates() {
  for (auto& handler : handlers_) handler->removed = true;
  handlers_.clear();
  touches_.clear();
}

bool TouchDispatcher::isRegistered(const Node* node) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [node](const auto& h) { return h->key == node && !h->removed && h->node; });
}

// A dispatch in progress keeps the order it was sorted in; the new priority counts from the next
// event.
void TouchDispatcher::setPriority(const Node* node, int priority) {
  for (auto& handler : handlers_) {
    if (handler->key == node) handler->priority = priority;
  }
}

std::vector<std::shared_ptr<TouchDispatcher::Handler>> TouchDispatcher::snapshot() const {
  std::vector<std::shared_ptr<Handler>> ordered;
  for (const auto& handler : handlers_) {
    if (!handler->removed) ordered.push_back(handler);
  }
  // Lower priority first; among equals, the one registered last.
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    // Three handlers registered with priorities 0, -1 and 0 are served as second, third, first.
    // `order` differs for each handler, so no two tie and the unstable sort still gives a fixed
    // order.
    return a->priority != b->priority ? a->priority < b->priority : a->order > b->order;
  });
  return ordered;
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
  if (hasTouch(id)) touchCancelled(id, location);  // a begin without an end: the old touch is over
  const auto touch = std::make_shared<Touch>(id, location);
  // Listed before the handlers run, so one that calls `cancelAll` takes this touch out too, which
  // ends the loop below.
  touches_.push_back(touch);
  for (const auto& handler : snapshot()) {
    if (handler->removed) continue;
    Ref<Node> node = handler->node.lock();
    if (!node || !node->isShownOnScreen()) continue;
    if (!hasTouch(id)) break;  // a handler cancelled every touch
    if (!node->onTouchBegan(*touch)) continue;
    handler->claims.push_back(id);
    // A claim without swallowing lets the touch go on to the next handler, so several nodes may
    // hold one finger.
    if (handler->swallows) break;
  }
  prune();
}

void TouchDispatcher::touchMoved(int id, Vec2 location) { deliver(id, location, Phase::Moved); }

void TouchDispatcher::touchEnded(int id, Vec2 location) { deliver(id, location, Phase::Ended); }

void TouchDispatcher::touchCancelled(int id, Vec2 location) { deliver(id, location, Phase::Cancelled); }

void TouchDispatcher::deliver(int id, Vec2 location, Phase phase) {
  const std::shared_ptr<Touch> touch = findTouch(id);  // alive while the handlers run
  if (!touch) return;
  touch->moveTo(location);
  // Forgotten before the handlers run, so one that calls `cancelAll` while handling the end does
  // not get this touch a second time.
  if (phase != Phase::Moved) forgetTouch(id);
  for (const auto& handler : snapshot()) {
    auto claim = std::find(handler->claims.begin(), handler->claims.end(), id);
    if (claim == handler->claims.end()) continue;
    // Dropped ahead of the checks below, so a dead or removed node's handler does not keep the id
    // of a finished touch.
    if (phase != Phase::Moved) handler->claims.erase(claim);
    Ref<Node> node = handler->node.lock();
    if (!node || handler->removed) continue;
    // A node that left the screen while touched hears of a cancel instead of an end.
    const bool shown = node->isShownOnScreen();
    // Moves are withheld while the node is not shown, but its claim stays, so they resume if it is
    // shown again before the touch ends.
    if (phase == Phase::Moved && shown) node->onTouchMoved(*touch);
    if (phase == Phase::Ended && shown) node->onTouchEnded(*touch);
    if (phase == Phase::Cancelled || (phase == Phase::Ended && !shown)) node->onTouchCancelled(*touch);
    if (handler->swallows) break;
  }
  prune();
}

void TouchDispatcher::cancelAll() {
  // Copied because each cancel erases from `touches_`.
  const std::vector<std::shared_ptr<Touch>> touches = touches_;
  for (const auto& touch : touches) touchCancelled(touch->getId(), touch->getLocation());
}

bool TouchDispatcher::hasTouch(int id) const { return findTouch(id) != nullptr; }

std::shared_ptr<Touch> TouchDispatcher::findTouch(int id) const {
  const auto found =
      std::find_if(touches_.begin(), touches_.end(), [id](const auto& t) { return t->getId() == id; });
  return found == touches_.end() ? nullptr : *found;
}

void TouchDispatcher::forgetTouch(int id) {
  std::erase_if(touches_, [id](const auto& t) { return t->getId() == id; });
}

void TouchDispatcher::prune() {
  std::erase_if(handlers_, [](const auto& handler) { return handler->removed || !handler->node; });
}

}  // namespace engine
