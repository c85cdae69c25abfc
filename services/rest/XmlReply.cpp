/*
 * Parses the text with tinyxml2 and walks the tree from the root. Two functions call each other:
 * one files an element in its enclosing record, the other builds the record of an element that has
 * children.
 */
#include "services/rest/XmlReply.h"

#include <tinyxml2.h>

#include "platform/engine/base/Array.h"

namespace dovrin {
namespace {

using engine::Ref;
using tinyxml2::XMLElement;

void addElement(const XMLElement& element, engine::Dictionary& enclosing);

/// The element's record: its leaf children as texts, the others as records of their own.
Ref<engine::Dictionary> recordOf(const XMLElement& element) {
  auto record = engine::Dictionary::create();
  for (const XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
    addElement(*child, *record);
  }
  return record;
}

void addElement(const XMLElement& element, engine::Dictionary& enclosing) {
  const char* name = element.Name();
  if (!element.FirstChildElement()) {
    const char* text = element.GetText();
    // GetText gives null for an element with no text, which is stored as an empty text.
    enclosing.set(name, std::string(text ? text : ""));
    return;
  }
  // Siblings of one name share a list, so two "Item" records give one list of two. A single record
  // still sits in a list of one, so readers always index into it.
  Ref<engine::Array> records = enclosing.getArray(name);
  if (!records) {
    records = engine::Array::create();
    enclosing.set(name, records);
  }
  records->add(recordOf(element));
}

}  // namespace

Ref<engine::Dictionary> parseAllDictionary(std::string_view text) {
  auto result = engine::Dictionary::create();
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return result;
  if (const XMLElement* root = document.RootElement()) addElement(*root, *result);
  return result;
}

}  // namespace dovrin
