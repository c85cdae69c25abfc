/*
 * Turns the text of an XML property list into a tree of engine values by recursive descent. load
 * reads the file's text and hands it to parse, which checks for a plist root and passes its first
 * dict to readDictionary. From there readDictionary and readValue call each other for nested
 * containers. A null from readValue leaves that element out of its container, and the rest is
 * still read.
 */
#include "platform/engine/sprites/PropertyList.h"

#include <tinyxml2.h>

#include <cstring>

#include "platform/engine/base/Array.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Log.h"

namespace engine {
namespace {

Ref<Object> readValue(const tinyxml2::XMLElement& element);

Ref<Dictionary> readDictionary(const tinyxml2::XMLElement& element) {
  Ref<Dictionary> dictionary = Dictionary::create();
  // Walks from key to key and takes the element right after each as its value, so "key a, key b,
  // string 1" yields only b.
  for (const auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
    const auto* value = key->NextSiblingElement();
    if (!value || std::strcmp(value->Name(), "key") == 0) continue;  // a key without a value is dropped
    if (Ref<Object> read = readValue(*value)) dictionary->set(key->GetText() ? key->GetText() : "", read);
  }
  return dictionary;
}

Ref<Object> readValue(const tinyxml2::XMLElement& element) {
  const char* name = element.Name();
  if (std::strcmp(name, "dict") == 0) return readDictionary(element);
  if (std::strcmp(name, "array") == 0) {
    Ref<Array> array = Array::create();
    for (const auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
      // A dropped item leaves no gap, so the items after it move down one index.
      if (Ref<Object> read = readValue(*item)) array->add(read);
    }
    return array;
  }
  if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
    return Boolean::create(std::strcmp(name, "true") == 0);
  }
  // Numbers stay as text: an integer element holding 12 becomes the String "12".
  for (const char* text : {"string", "integer", "real", "date", "data"}) {
    if (std::strcmp(name, text) == 0) return String::create(element.GetText() ? element.GetText() : "");
  }
  return nullptr;  // an unknown element is dropped
}

}  // namespace

Ref<Dictionary> PropertyList::parse(std::string_view xml) {
  tinyxml2::XMLDocument document;
  // The length is passed along because a string_view need not end in a null character.
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return nullptr;
  const auto* root = document.RootElement();
  if (!root || std::strcmp(root->Name(), "plist") != 0) return nullptr;
  const auto* top = root->FirstChildElement("dict");
  return top ? readDictionary(*top) : nullptr;
}

Ref<Dictionary> PropertyList::load(std::string_view name) {
  const std::optional<std::string> text = FileUtils::getInstance().readFile(name);
  Ref<Dictionary> dictionary = text ? parse(*text) : nullptr;
  if (!dictionary) logMissingAsset("property list", name);
  return dictionary;
}

}  // namespace engine
