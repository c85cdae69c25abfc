// The object that a bridge calls back: an engine object seen through one of the listener interfaces.
// The bridge does not own it; once the object is destroyed the reference reads as empty, so a destroyed
// delegate is never called. While it is called it is kept alive, so it must be owned through `Ref`
// (made with `engine::create`), as every engine object is.
#pragma once

#include <cstddef>

#include "platform/engine/base/Ref.h"

namespace dovrin {

template <class Listener>
class DelegateRef {
 public:
  DelegateRef() = default;
  DelegateRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  /// `object` is an engine object that implements `Listener`.
  template <class T>
  DelegateRef(T* object) : owner_(object), listener_(object) {}  // NOLINT(google-explicit-constructor)

  /// The listener, or null when none was given or it is gone.
  Listener* get() const { return owner_.get() ? listener_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  /// Calls `call(listener)` while keeping the object alive; does nothing when it is gone.
  template <class Call>
  void notify(Call&& call) const {
    const engine::Ref<engine::Object> keep = owner_.lock();
    if (keep) call(*listener_);
  }

 private:
  engine::WeakRef<engine::Object> owner_;
  Listener* listener_ = nullptr;
};

}  // namespace dovrin
