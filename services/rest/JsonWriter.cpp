/*
 * Builds a jansson tree from a dictionary by mutual recursion, prints it as one line and frees it.
 * `toJson` chooses by the value's runtime type and sends containers back to `objectOf` and
 * `arrayOf`. Each new value's reference passes to its parent, so releasing the root releases the
 * whole tree.
 */
#include "services/rest/JsonWriter.h"

#include <jansson.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/base/Array.h"

namespace dovrin {
namespace {

using JsonValue = std::unique_ptr<json_t, decltype(&json_decref)>;

json_t* toJson(const engine::Object* value);

json_t* objectOf(const engine::Dictionary& dictionary) {
  json_t* object = json_object();
  for (const auto& [key, value] : dictionary) {
    json_t* member = toJson(value.get());
    if (member) json_object_setn_new(object, key.data(), key.size(), member);
  }
  return object;
}

json_t* arrayOf(const engine::Array& list) {
  json_t* array = json_array();
  for (const engine::Ref<engine::Object>& item : list) {
    json_t* element = toJson(item.get());
    // A left-out element leaves no gap: a text, a null object and a text become an array of two,
    // so later elements move up.
    if (element) json_array_append_new(array, element);
  }
  return array;
}

/// Null for a value that has no place in a body, and for a text that is not UTF-8.
json_t* toJson(const engine::Object* value) {
  if (const auto* text = dynamic_cast<const engine::String*>(value)) {
    return json_stringn(text->value().data(), text->value().size());
  }
  if (const auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) return objectOf(*dictionary);
  if (const auto* list = dynamic_cast<const engine::Array*>(value)) return arrayOf(*list);
  return nullptr;
}

}  // namespace

std::string GetJsonFromObject(const engine::Dictionary& body) {
  const JsonValue root(objectOf(body), &json_decref);
  char* text = json_dumps(root.get(), JSON_COMPACT | JSON_ENSURE_ASCII);
  // A null result means that printing failed, and an empty object stands in for the body;
  // otherwise the buffer is the caller's to free.
  if (!text) return "{}";
  std::string result(text);
  std::free(text);
  return result;
}

}  // namespace dovrin
