// Hands touches to registered nodes. A finger is one `Touch` object from its begin to its end, so a
// handler may tell touches apart by address. Lower priority is served first; among equals, the node
// registered last. A node that claims a touch in `onTouchBegan` gets the rest of it; a swallowing one keeps
// it from the nodes after it. A node that is not shown on the running scene (hidden, under a hidden ancestor,
// or off the stage) takes no new touch. Nodes are kept alive while called and may register or unregister
// during dispatch.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Touch.h"

namespace engine {

class Node;

class TouchDispatcher {
 public:
  /// Registers `node` (or changes its priority and swallowing when it is registered already, keeping its
  /// place among equals).
  void addTargetedDelegate(Node* node, int priority, bool swallows);
  void removeDelegate(const Node* node);
  void removeAllDelegates();
  bool isRegistered(const Node* node) const;
  void setPriority(const Node* node, int priority);

  /// Touch events, in design points.
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id, Vec2 location);
  /// Ends every touch in progress with a cancel.
  void cancelAll();
  bool hasTouch(int id) const;

 private:
  enum class Phase { Moved, Ended, Cancelled };
  struct Handler {
    WeakRef<Node> node;
    const Node* key = nullptr;
    int priority = 0;
    long order = 0;
    bool swallows = false;
    bool removed = false;
    std::vector<int> claims;
  };

  std::vector<std::shared_ptr<Handler>> snapshot() const;
  void deliver(int id, Vec2 location, Phase phase);
  std::shared_ptr<Touch> findTouch(int id) const;
  void forgetTouch(int id);
  void prune();

  std::vector<std::shared_ptr<Handler>> handlers_;
  std::vector<std::shared_ptr<Touch>> touches_;
  long nextOrder_ = 0;
};

}  // namespace engine
