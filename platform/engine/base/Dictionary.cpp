/*
 * Keeps the entries in a vector for their order and a hash index from key to position for lookup.
 * Each change must leave the two in step: every key in the index points at its own entry. The
 * typed getters read through `getAs` and fall back when it gives null.
 */
#include "platform/engine/base/Dictionary.h"

#include "platform/engine/base/Array.h"

namespace engine {

// A key given twice keeps its first place and takes the last text.
Ref<Dictionary> Dictionary::create(std::initializer_list<std::pair<std::string, std::string>> texts) {
  Ref<Dictionary> dictionary = create();
  for (const auto& [key, text] : texts) dictionary->set(key, text);
  return dictionary;
}

void Dictionary::set(std::string_view key, Ref<Object> value) {
  if (!value) return remove(key);
  const auto found = index_.find(std::string(key));
  if (found != index_.end()) {
    entries_[found->second].second = std::move(value);
    return;
  }
  // The size before the append is the position that the new entry will take, so this line has to
  // come first.
  index_.emplace(std::string(key), entries_.size());
  entries_.emplace_back(std::string(key), std::move(value));
}

void Dictionary::remove(std::string_view key) {
  const auto found = index_.find(std::string(key));
  if (found == index_.end()) return;
  const std::size_t position = found->second;
  index_.erase(found);
  // Keep the removed value alive until the entry list is consistent again: it may own this dictionary.
  Ref<Object> removed = std::move(entries_[position].second);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
  // Later entries moved down by one: after removing position 1 of 4, the entries at 2 and 3 are
  // now at 1 and 2. Removal therefore takes time in proportion to what follows.
  for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
}

// The values are released when `removed` goes out of scope, after both containers are empty, so a
// destructor that reaches back here finds a consistent, empty dictionary.
void Dictionary::clear() {
  std::vector<Entry> removed;
  removed.swap(entries_);
  index_.clear();
}

Ref<Object> Dictionary::get(std::string_view key) const {
  const auto found = index_.find(std::string(key));
  return found == index_.end() ? nullptr : entries_[found->second].second;
}

std::string Dictionary::getString(std::string_view key) const {
  const Ref<String> text = getAs<String>(key);
  return text ? text->value() : std::string();
}

// Numbers are stored as text, as `setInt` does, and parsed on each read.
int Dictionary::getInt(std::string_view key) const {
  const Ref<String> text = getAs<String>(key);
  return text ? text->intValue() : 0;
}

long long Dictionary::getLong(std::string_view key) const {
  const Ref<String> text = getAs<String>(key);
  return text ? text->longValue() : 0;
}

double Dictionary::getDouble(std::string_view key) const {
  const Ref<String> text = getAs<String>(key);
  return text ? text->doubleValue() : 0;
}

// A Boolean object answers first; otherwise a text is asked how it reads.
bool Dictionary::getBool(std::string_view key) const {
  if (const Ref<Boolean> flag = getAs<Boolean>(key)) return flag->value();
  const Ref<String> text = getAs<String>(key);
  return text && text->boolValue();
}

Ref<Array> Dictionary::getArray(std::string_view key) const { return getAs<Array>(key); }

// The keys are copied, so a caller can change the dictionary while walking them.
std::vector<std::string> Dictionary::keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

}  // namespace engine
