// Runs the actions of every node with the frame clock. A node is kept alive while its actions are stepped,
// actions of a destroyed node are dropped, and actions may be added or removed from inside a step.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  /// Starts `action` on `target`; a paused one waits until the target resumes.
  void addAction(const Ref<Action>& action, Node* target, bool paused);
  void removeAction(const Action* action);
  void removeAllActionsFromTarget(const Node* target);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  int numberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  /// Steps every running action by `dt`; finished actions stop and are removed.
  void update(float dt);

 private:
  struct Running {
    WeakRef<Node> target;
    const Node* key = nullptr;
    Ref<Action> action;
    bool paused = false;
    bool removed = false;
  };

  void prune();

  std::vector<std::shared_ptr<Running>> running_;
};

}  // namespace engine
