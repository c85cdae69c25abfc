// Reference counting for every engine object. `Object` carries the count; `Ref<T>` owns a share of it and
// `WeakRef<T>` watches an object without keeping it alive. Nobody calls retain or release by hand:
// `Object::create<T>(...)` hands out the first `Ref`.
#pragma once

#include <atomic>
#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    if (alive_) *alive_ = false;
    liveObjects_.fetch_sub(1, std::memory_order_relaxed);
  }

  int referenceCount() const { return references_; }

  /// How many engine objects exist right now, so that tests can see that what came and went left nothing.
  static long liveObjects() { return liveObjects_.load(std::memory_order_relaxed); }

 protected:
  Object() { liveObjects_.fetch_add(1, std::memory_order_relaxed); }

 private:
  template <class T>
  friend class Ref;
  template <class T>
  friend class WeakRef;

  void retain() { ++references_; }
  void release() {
    assert(references_ > 0);
    if (--references_ > 0) return;
    // Weak references read as null from here on, so that nothing reaches the object while it is torn down.
    if (alive_) *alive_ = false;
    delete this;
  }
  const std::shared_ptr<bool>& aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
  }

  int references_ = 0;
  std::shared_ptr<bool> alive_;
  static inline std::atomic<long> liveObjects_{0};
};

/// A counted reference: copies share the object, the last one to go deletes it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  explicit Ref(T* object) : object_(object) { acquire(); }
  Ref(const Ref& other) : object_(other.object_) { acquire(); }
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& other) : object_(other.get()) {  // NOLINT(google-explicit-constructor)
    acquire();
  }
  ~Ref() { drop(); }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const {
    assert(object_);
    return object_;
  }
  T& operator*() const {
    assert(object_);
    return *object_;
  }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { Ref().swap(*this); }
  void swap(Ref& other) noexcept { std::swap(object_, other.object_); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }
  friend bool operator==(const Ref& a, const T* b) { return a.object_ == b; }

 private:
  void acquire() {
    if (object_) static_cast<Object*>(object_)->retain();
  }
  void drop() {
    if (object_) static_cast<Object*>(std::exchange(object_, nullptr))->release();
  }

  T* object_ = nullptr;
};

/// A reference that does not own: it reads as null once the object is gone.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object) {  // NOLINT(google-explicit-constructor)
    if (object) {
      object_ = object;
      alive_ = static_cast<Object*>(object)->aliveFlag();
    }
  }
  WeakRef(const Ref<T>& object) : WeakRef(object.get()) {}  // NOLINT(google-explicit-constructor)

  /// The object, or null when it has been destroyed.
  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  Ref<T> lock() const { return Ref<T>(get()); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    assert(get());
    return object_;
  }
  void reset() { *this = WeakRef(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};

/// Two-phase construction: allocates, runs `init` with the arguments and hands out the first reference,
/// or null when `init` refuses.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
  Ref<T> object(new T());
  if (!object->init(std::forward<Args>(args)...)) return nullptr;
  return object;
}

}  // namespace engine
