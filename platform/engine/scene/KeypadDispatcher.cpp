/*
 * Keeps weak registrations and calls the live ones when a key is dispatched. Dispatch walks a copy
 * of the list whose entries are shared with the original, so a removal made by a called node
 * reaches the walk through the `removed` mark.
 */
#include "platform/engine/scene/KeypadDispatcher.h"

#include <algorithm>

#include "platform/engine/scene/Node.h"

namespace engine {

void KeypadDispatcher::addDelegate(Node* node) {
  if (isRegistered(node)) return;
  auto delegate = std::make_shared<Delegate>();
  delegate->node = WeakRef<Node>(node);
  // The raw pointer is only compared, never followed. It still identifies the entry when a node
  // unregisters from its destructor.
  delegate->key = node;
  delegates_.push_back(std::move(delegate));
}

/// As with touches: the delegate goes at once; a dispatch in progress holds its own copy and sees the mark.
void KeypadDispatcher::removeDelegate(const Node* node) {
  for (auto& delegate : delegates_) {
    if (delegate->key == node) delegate->removed = true;
  }
  std::erase_if(delegates_, [node](const auto& delegate) { return delegate->key == node; });
}

bool KeypadDispatcher::isRegistered(const Node* node) const {
  return std::any_of(delegates_.begin(), delegates_.end(),
                     [node](const auto& d) { return d->key == node && !d->removed && d->node; });
}

bool KeypadDispatcher::dispatchBack() {
  return dispatch([](Node& node) { node.onKeyBackClicked(); });
}

bool KeypadDispatcher::dispatchMenu() {
  return dispatch([](Node& node) { node.onKeyMenuClicked(); });
}

template <class Call>
bool KeypadDispatcher::dispatch(Call call) {
  // A node registered during the walk is not in this copy and gets its first call with the next
  // key.
  const std::vector<std::shared_ptr<Delegate>> delegates = delegates_;
  bool called = false;
  for (const auto& delegate : delegates) {
    if (delegate->removed) continue;
    Ref<Node> node = delegate->node.lock();
    if (!node) continue;
    call(*node);
    called = true;
  }
  std::erase_if(delegates_, [](const auto& d) { return d->removed || !d->node; });
  return called;
}

}  // namespace engine
