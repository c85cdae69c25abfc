/*
 * Index-checked editing and typed reading of the list. The typed getters go through `getAs`, so a
 * bad index and an item of another type both end as the same fallback value.
 */
#include "platform/engine/base/Array.h"

#include <algorithm>

#include "platform/engine/base/Dictionary.h"

namespace engine {

// An index past the end appends: 9 in a list of 3 inserts at 3.
void Array::insert(std::size_t index, Ref<Object> item) {
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())),
                std::move(item));
}

void Array::removeAt(std::size_t index) {
  if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Array::remove(const Object* item) {
  const int index = indexOf(item);
  if (index >= 0) removeAt(static_cast<std::size_t>(index));
}

// Compares addresses and not contents, so two separate texts with equal letters are different
// items.
int Array::indexOf(const Object* item) const {
  const auto found =
      std::find_if(items_.begin(), items_.end(), [item](const Ref<Object>& o) { return o.get() == item; });
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

std::string Array::getString(std::size_t index) const {
  const Ref<String> text = getAs<String>(index);
  return text ? text->value() : std::string();
}

// Numbers are read out of text items; an item of another type gives 0.
int Array::getInt(std::size_t index) const {
  const Ref<String> text = getAs<String>(index);
  return text ? text->intValue() : 0;
}

Ref<Dictionary> Array::getDictionary(std::size_t index) const { return getAs<Dictionary>(index); }

Ref<Array> Array::getArray(std::size_t index) const { return getAs<Array>(index); }

}  // namespace engine
