// An ordered list of objects, shared by reference. Reads outside the list or of the wrong type give
// null, an empty text or 0 rather than failing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Value.h"

namespace engine {

class Dictionary;

class Array : public Object {
 public:
  static Ref<Array> create() { return engine::create<Array>(); }
  bool init() { return true; }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void add(Ref<Object> item) { items_.push_back(std::move(item)); }
  void add(std::string text) { add(String::create(std::move(text))); }
  void insert(std::size_t index, Ref<Object> item);
  /// Removes the item at `index`; does nothing outside the list.
  void removeAt(std::size_t index);
  /// Removes the first occurrence of `item`.
  void remove(const Object* item);
  void clear() { items_.clear(); }
  /// Index of the first occurrence, or -1.
  int indexOf(const Object* item) const;
  bool contains(const Object* item) const { return indexOf(item) >= 0; }

  Ref<Object> get(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  template <class T>
  Ref<T> getAs(std::size_t index) const {
    return Ref<T>(dynamic_cast<T*>(get(index).get()));
  }
  /// The text at `index`, or "" when it is absent or not a text.
  std::string getString(std::size_t index) const;
  int getInt(std::size_t index) const;
  Ref<Dictionary> getDictionary(std::size_t index) const;
  Ref<Array> getArray(std::size_t index) const;
  Ref<Object> last() const { return items_.empty() ? nullptr : items_.back(); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Ref<Object>> items_;
};

}  // namespace engine
