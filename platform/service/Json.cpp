/*
 * Wraps jansson for the service: request text is parsed once into an owned object whose members
 * are read by key, while replies are built key by key and then dumped to compact text. Both sides
 * hold their root in a JsonPtr. Nesting one reply in another, or in a list, releases its root to
 * the new parent, so a JsonReply that has been moved in must not be used again.
 */
#include "platform/service/Json.h"

#include <cstdlib>
#include <new>

namespace dovrin::service {

std::optional<JsonBody> JsonBody::parse(std::string_view text) {
  json_error_t error;
  // A repeated key fails the whole parse, so {"a":"1","a":"2"} gives none instead of letting the
  // last value win.
  JsonPtr value(json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &error));
  if (!value || !json_is_object(value.get())) return std::nullopt;
  return JsonBody(std::move(value));
}

// A member whose value is JSON null counts as present here, though text and texts both give none
// for it.
bool JsonBody::has(const char* key) const { return json_object_get(object_.get(), key) != nullptr; }

std::optional<std::string> JsonBody::text(const char* key) const {
  const json_t* value = json_object_get(object_.get(), key);
  if (!json_is_string(value)) return std::nullopt;
  return std::string(json_string_value(value), json_string_length(value));
}

std::optional<std::vector<std::string>> JsonBody::texts(const char* key) const {
  const json_t* list = json_object_get(object_.get(), key);
  if (!json_is_array(list)) return std::nullopt;
  std::vector<std::string> found;
  // An empty array skips the loop and gives an empty list, which callers can tell from none.
  for (std::size_t at = 0; at < json_array_size(list); ++at) {
    const json_t* value = json_array_get(list, at);
    if (!json_is_string(value)) return std::nullopt;
    found.emplace_back(json_string_value(value), json_string_length(value));
  }
  return found;
}

JsonReply::JsonReply() : object_(json_object()) {
  if (!object_) throw std::bad_alloc();
}

JsonReply& JsonReply::set(const char* key, std::string_view text) {
  json_object_set_new(object_.get(), key, json_stringn(text.data(), text.size()));
  return *this;
}

// Numbers go out as texts: 12 is written as "12".
JsonReply& JsonReply::set(const char* key, long long number) { return set(key, std::to_string(number)); }

JsonReply& JsonReply::setNull(const char* key) {
  json_object_set_new(object_.get(), key, json_null());
  return *this;
}

JsonReply& JsonReply::setBool(const char* key, bool value) {
  json_object_set_new(object_.get(), key, json_boolean(value));
  return *this;
}

JsonReply& JsonReply::setList(const char* key, std::vector<JsonReply> items) {
  json_t* list = json_array();
  if (!list) throw std::bad_alloc();
  // The append takes over the reference, so the item must let go of it; otherwise it would be
  // dropped twice.
  for (JsonReply& item : items) json_array_append_new(list, item.object_.release());
  json_object_set_new(object_.get(), key, list);
  return *this;
}

JsonReply& JsonReply::setObject(const char* key, JsonReply value) {
  json_object_set_new(object_.get(), key, value.object_.release());
  return *this;
}

namespace {

std::string compactText(const json_t* value) {
  char* text = json_dumps(value, JSON_COMPACT);
  if (!text) throw std::bad_alloc();
  std::string result(text);
  std::free(text);
  return result;
}

}  // namespace

std::string JsonReply::dump() const { return compactText(object_.get()); }

std::string JsonReply::dumpList(std::vector<JsonReply> items) {
  const JsonPtr list(json_array());
  if (!list) throw std::bad_alloc();
  for (JsonReply& item : items) json_array_append_new(list.get(), item.object_.release());
  return compactText(list.get());
}

}  // namespace dovrin::service
