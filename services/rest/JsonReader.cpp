#include "services/rest/JsonReader.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/Array.h"

namespace dovrin {
namespace {

using engine::Object;
using engine::Ref;

using JsonTree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

/// The characters that the parser takes into a number.
bool isNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

/// The numbers of a valid document as written, in document order, which is the order of the parsed tree.
/// The parser keeps only a double, which cannot hold every 64-bit id.
std::vector<std::string_view> numberTexts(std::string_view text) {
  std::vector<std::string_view> numbers;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '"') {
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
      }
      ++at;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const std::size_t start = at;
      while (at < text.size() && isNumberChar(text[at])) ++at;
      numbers.push_back(text.substr(start, at - start));
    } else {
      ++at;
    }
  }
  return numbers;
}

/// A whole number as written: its digits without leading zeros, with its sign unless it is zero.
std::string wholeNumber(std::string_view written) {
  const bool negative = written.front() == '-';
  std::string_view digits = written.substr(negative ? 1 : 0);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits == "0") return "0";
  return (negative ? "-" : "") + std::string(digits);
}

/// Any other number: its integer part, held to the 64-bit range.
std::string integerPart(double value) {
  constexpr double kLimit = 9223372036854775807.0;
  if (std::isnan(value)) return "0";
  if (value >= kLimit) return std::to_string(std::numeric_limits<long long>::max());
  if (value <= -kLimit) return std::to_string(std::numeric_limits<long long>::min());
  return std::to_string(static_cast<long long>(std::trunc(value)));
}

std::string numberText(std::string_view written, double value) {
  const bool whole = written.find_first_of(".eE") == std::string_view::npos;
  return whole ? wholeNumber(written) : integerPart(value);
}

class Converter {
 public:
  explicit Converter(std::vector<std::string_view> numbers) : numbers_(std::move(numbers)) {}

  Ref<Object> convert(const cJSON& item) {
    if (cJSON_IsObject(&item)) return object(item);
    if (cJSON_IsArray(&item)) return array(item);
    if (cJSON_IsString(&item)) return engine::String::create(item.valuestring);
    if (cJSON_IsBool(&item)) return engine::Boolean::create(cJSON_IsTrue(&item));
    if (cJSON_IsNumber(&item)) return engine::String::create(nextNumber(item.valuedouble));
    return engine::Null::create();
  }

 private:
  Ref<Object> object(const cJSON& item) {
    auto dictionary = engine::Dictionary::create();
    for (const cJSON* child = item.child; child; child = child->next) {
      dictionary->set(child->string ? child->string : "", convert(*child));
    }
    return dictionary;
  }

  Ref<Object> array(const cJSON& item) {
    auto list = engine::Array::create();
    for (const cJSON* child = item.child; child; child = child->next) list->add(convert(*child));
    return list;
  }

  std::string nextNumber(double value) {
    if (next_ >= numbers_.size()) return integerPart(value);
    return numberText(numbers_[next_++], value);
  }

  std::vector<std::string_view> numbers_;
  std::size_t next_ = 0;
};

}  // namespace

Ref<Object> readJson(std::string_view text) {
  const std::string copy(text);  // the parser wants the terminating NUL inside the length it is given
  const char* end = nullptr;
  JsonTree tree(cJSON_ParseWithLengthOpts(copy.c_str(), copy.size() + 1, &end, /*require_null_terminated=*/1),
                &cJSON_Delete);
  if (!tree || end != copy.c_str() + copy.size()) return nullptr;
  return Converter(numberTexts(copy)).convert(*tree);
}

Ref<engine::Dictionary> readJsonObject(std::string_view text) {
  const Ref<Object> value = readJson(text);
  return Ref<engine::Dictionary>(dynamic_cast<engine::Dictionary*>(value.get()));
}

}  // namespace dovrin
