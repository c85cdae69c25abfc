// A map from text keys to objects that keeps the order in which keys were first added, shared by
// reference. A missing key or a value of the wrong type reads as absent: null, "" or 0.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Value.h"

namespace engine {

class Array;

class Dictionary : public Object {
 public:
  using Entry = std::pair<std::string, Ref<Object>>;

  static Ref<Dictionary> create() { return engine::create<Dictionary>(); }
  /// A dictionary of texts, in the order given.
  static Ref<Dictionary> create(std::initializer_list<std::pair<std::string, std::string>> texts);
  bool init() { return true; }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool has(std::string_view key) const { return index_.contains(std::string(key)); }
  /// Sets or replaces the value; a replaced key keeps its place. A null value removes the key.
  void set(std::string_view key, Ref<Object> value);
  void set(std::string_view key, std::string text) { set(key, String::create(std::move(text))); }
  void set(std::string_view key, const char* text) { set(key, String::create(text ? text : "")); }
  void setBool(std::string_view key, bool value) { set(key, Boolean::create(value)); }
  void setInt(std::string_view key, long long value) { set(key, std::to_string(value)); }
  void remove(std::string_view key);
  void clear();

  Ref<Object> get(std::string_view key) const;
  template <class T>
  Ref<T> getAs(std::string_view key) const {
    return Ref<T>(dynamic_cast<T*>(get(key).get()));
  }
  /// The text under `key`, or "" when it is absent or not a text.
  std::string getString(std::string_view key) const;
  /// The number that the text under `key` holds, or 0.
  int getInt(std::string_view key) const;
  long long getLong(std::string_view key) const;
  double getDouble(std::string_view key) const;
  /// A boolean, or a text that reads as true; false otherwise.
  bool getBool(std::string_view key) const;
  Ref<Dictionary> getDictionary(std::string_view key) const { return getAs<Dictionary>(key); }
  Ref<Array> getArray(std::string_view key) const;

  /// Keys in insertion order.
  std::vector<std::string> keys() const;
  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace engine
