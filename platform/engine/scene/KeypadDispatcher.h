// Hands the back key and the menu key to the nodes that asked for them, in order of registration. Nodes
// are kept alive while called and may register or unregister during dispatch.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/base/Ref.h"

namespace engine {

class Node;

class KeypadDispatcher {
 public:
  void addDelegate(Node* node);
  void removeDelegate(const Node* node);
  void removeAllDelegates() { delegates_.clear(); }
  bool isRegistered(const Node* node) const;

  /// Returns whether any node was called.
  bool dispatchBack();
  bool dispatchMenu();

 private:
  struct Delegate {
    WeakRef<Node> node;
    const Node* key = nullptr;
    bool removed = false;
  };
  template <class Call>
  bool dispatch(Call call);

  std::vector<std::shared_ptr<Delegate>> delegates_;
};

}  // namespace engine
