/*
 * Keeps one shared entry for each action started on a node, in the order they were added, and
 * steps them from there. A removal marks the entry and stops its action at once, while `update`
 * walks a copy of the list and erases the marked entries at the end. Lookups and the count skip
 * marked entries, so a removed action is out of sight even before its entry is erased.
 */
#include "platform/engine/actions/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/actions/Action.h"
#include "platform/engine/scene/Node.h"

namespace engine {

void ActionManager::addAction(const Ref<Action>& action, Node* target, bool paused) {
  assert(action && target);
  // Running an action that runs already starts it afresh.
  removeAction(action.get());
  auto running = std::make_shared<Running>();
  running->target = WeakRef<Node>(target);
  // The raw address is only compared, never dereferenced, so entries can still be matched when the
  // weak reference no longer yields the node.
  running->key = target;
  running->paused = paused;
  running->action = action;
  running_.push_back(running);
  action->startWithTarget(target);
}

void ActionManager::removeAction(const Action* action) {
  for (auto& running : running_) {
    if (running->action.get() == action && !running->removed) {
      running->removed = true;
      running->action->stop();
    }
  }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  for (auto& running : running_) {
    if (running->key == target && !running->removed) {
      running->removed = true;
      running->action->stop();  // also when the target is being destroyed: the action forgets it
    }
  }
}

// Removes just the first match in the order of adding; further actions with the same tag go on
// running.
void ActionManager::removeActionByTag(int tag, const Node* target) {
  for (auto& running : running_) {
    if (running->key == target && !running->removed && running->action->getTag() == tag) {
      running->removed = true;
      running->action->stop();
      return;
    }
  }
}

void ActionManager::removeAllActions() {
  // An `update` in progress holds its own copy of the entries, so clearing the list alone would
  // not keep it from stepping them.
  for (auto& running : running_) running->removed = true;
  running_.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const auto& running : running_) {
    if (running->key == target && !running->removed && running->action->getTag() == tag) {
      return running->action.get();
    }
  }
  return nullptr;
}

int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  return static_cast<int>(std::count_if(running_.begin(), running_.end(), [target](const auto& running) {
    return running->key == target && !running->removed && running->target;
  }));
}

void ActionManager::pauseTarget(const Node* target) {
  for (auto& running : running_) {
    if (running->key == target) running->paused = true;
  }
}

void ActionManager::resumeTarget(const Node* target) {
  for (auto& running : running_) {
    if (running->key == target) running->paused = false;
  }
}

void ActionManager::update(float dt) {
  // The copy keeps the loop valid when a step adds or removes actions. An action added during the
  // loop gets its first step in the next `update`, and a removal is seen here because both lists
  // share the entries.
  const std::vector<std::shared_ptr<Running>> running = running_;
  for (const auto& entry : running) {
    if (entry->removed || entry->paused) continue;
    Ref<Node> target = entry->target.lock();  // alive while stepped
    if (!target) {
      entry->removed = true;
      continue;
    }
    Ref<Action> action = entry->action;
    action->step(dt);
    // A step that removed its own action has already had it stopped, so it must not be stopped
    // again.
    if (!entry->removed && action->isDone()) {
      entry->removed = true;
      action->stop();
    }
  }
  prune();
}

void ActionManager::prune() {
  std::erase_if(running_, [](const auto& running) { return running->removed; });
}

}  // namespace engine
