/*
 * Turns a reply's text into one dictionary. In the plain style the first character after trimming
 * picks the reader: "[" for an array, "{" for an object, "<" for XML, and anything else is taken
 * as bare text. "RegisterStatusId" tells the last two apart, "1" for XML and "0" for bare text.
 */
#include "services/rest/ReplyParser.h"

#include <string>

#include "platform/engine/base/Array.h"
#include "services/rest/JsonReader.h"
#include "services/rest/XmlReply.h"

namespace dovrin {
namespace {

using engine::Dictionary;
using engine::Ref;

constexpr char kData[] = "data";
constexpr char kMemberId[] = "MemberId";
constexpr char kRegisterStatusId[] = "RegisterStatusId";
constexpr char kBlanks[] = " \t\r\n";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

Ref<Dictionary> inData(Ref<engine::Object> value) {
  auto reply = Dictionary::create();
  reply->set(kData, std::move(value));
  return reply;
}

/// The objects of an array that does not parse as a whole, one piece between "}" at a time; nested objects
/// and a "}" inside a text break their piece, which is then left out.
Ref<engine::Array> objectsOneByOne(std::string_view text) {
  auto objects = engine::Array::create();
  bool first = true;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t close = text.find('}', start);
    const std::size_t end = close == std::string_view::npos ? text.size() : close;
    std::string_view piece = text.substr(start, end - start);
    start = end + 1;
    const char lead = first ? '[' : ',';
    first = false;
    // The first piece must open with "[" and later ones with ","; the rest after the last "}" is
    // never an object. A reply cut off as [{"a":1},{"b": thus still yields {"a":1}.
    if (piece.empty() || piece.front() != lead || close == std::string_view::npos) continue;
    piece.remove_prefix(1);
    if (auto object = readJsonObject(std::string(piece) + "}")) objects->add(object);
  }
  return objects;
}

// A reply of 123 becomes "MemberId" "123" with "RegisterStatusId" "0".
Ref<Dictionary> bareText(std::string_view text) {
  auto reply = Dictionary::create();
  reply->set(kMemberId, std::string(text));
  reply->set(kRegisterStatusId, "0");
  return reply;
}

Ref<Dictionary> xmlReply(std::string_view text) {
  Ref<Dictionary> reply = parseAllDictionary(text);
  reply->set(kRegisterStatusId, "1");
  return reply;
}

}  // namespace

Ref<Dictionary> dictionaryFromJsonArray(std::string_view text) {
  text = trimmed(text);
  if (!text.starts_with('[')) return nullptr;
  if (auto whole = readJson(text); dynamic_cast<engine::Array*>(whole.get())) return inData(whole);
  // Reached only when the whole text did not parse, so this accepts an empty array with something
  // after it.
  if (text.starts_with("[]")) return inData(engine::Array::create());
  if (text.starts_with("[{")) return inData(objectsOneByOne(text));
  return nullptr;
}

Ref<Dictionary> parseReply(std::string_view text, ReplyStyle style) {
  text = trimmed(text);
  if (text.empty()) return nullptr;
  if (style == ReplyStyle::InData) {
    Ref<engine::Object> value = readJson(text);
    // Any JSON value is wrapped here, even a lone number, but text that is not JSON gives null
    // instead of falling back to bare text.
    return value ? inData(value) : nullptr;
  }
  if (text.front() == '[') return dictionaryFromJsonArray(text);
  // Unlike an array, a broken object is not salvaged: the result is null.
  if (text.front() == '{') return readJsonObject(text);
  if (text.front() == '<') return xmlReply(text);
  return bareText(text);
}

}  // namespace dovrin
