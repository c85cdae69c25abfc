// The JSON that the service reads from request bodies and writes in replies: objects of texts, with the few
// booleans, lists and nested objects that the app reads.
#pragma once

#include <jansson.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovrin::service {

struct JsonDeleter {
  void operator()(json_t* value) const { json_decref(value); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

/// A request body that is a JSON object.
class JsonBody {
 public:
  /// Null unless the text is one JSON object.
  static std::optional<JsonBody> parse(std::string_view text);

  bool has(const char* key) const;
  /// The member's text; none when it is absent or not a text.
  std::optional<std::string> text(const char* key) const;
  /// The member's list of texts; none when it is absent, not a list, or holds anything but texts.
  std::optional<std::vector<std::string>> texts(const char* key) const;

 private:
  explicit JsonBody(JsonPtr object) : object_(std::move(object)) {}
  JsonPtr object_;
};

/// A reply object, written compact; values are texts unless a caller reads a boolean or a list.
class JsonReply {
 public:
  JsonReply();
  JsonReply& set(const char* key, std::string_view text);
  JsonReply& set(const char* key, long long number);
  JsonReply& setNull(const char* key);
  JsonReply& setBool(const char* key, bool value);
  /// Moves `items` in as the list `key`.
  JsonReply& setList(const char* key, std::vector<JsonReply> items);
  /// Moves `value` in as the member `key`.
  JsonReply& setObject(const char* key, JsonReply value);
  std::string dump() const;
  /// `items` as one JSON list, written compact.
  static std::string dumpList(std::vector<JsonReply> items);

 private:
  JsonPtr object_;
};

}  // namespace dovrin::service
