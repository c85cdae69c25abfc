// A pointer to a delegate interface that does not own it. When the object behind the interface is an engine
// object, the pointer reads as null once that object is gone, so a widget never calls a destroyed delegate.
#pragma once

#include "platform/engine/base/Ref.h"

namespace engine {

template <class T>
class WeakDelegate {
 public:
  WeakDelegate() = default;
  WeakDelegate(T* delegate)  // NOLINT(google-explicit-constructor)
      : delegate_(delegate), object_(dynamic_cast<Object*>(delegate)), counted_(object_.get() != nullptr) {}

  /// The delegate, or null when there is none or it has been destroyed.
  T* get() const { return counted_ && !object_ ? nullptr : delegate_; }
  /// Keeps a counted delegate alive while it is called.
  Ref<Object> hold() const { return object_.lock(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* delegate_ = nullptr;
  WeakRef<Object> object_;
  bool counted_ = false;
};

}  // namespace engine
