// Fills a text's "%s" places with values, as plain text. The pattern is always the program's own: a string
// literal, checked when compiled, or a localized text by its id. Text from a player or a service can only
// be a value, so it is never read as a format and a "%" inside it stays as it is.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/text/TextId.h"

namespace dovrin {

class TextPattern {
 public:
  /// A pattern written in the program; a text read at run time does not compile here.
  template <std::size_t N>
  consteval TextPattern(const char (&literal)[N]) : text_(literal, N - 1) {
    // Reading a character here fails to compile for an array filled at run time.
    if (literal[N - 1] != '\0') throw "a pattern is a string literal";
  }

  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

/// The pattern with its n-th "%s" replaced by the n-th value. A "%s" without a value becomes empty, values
/// beyond the last "%s" are left out, and every other character, "%" included, is copied as it stands.
std::string formatText(TextPattern pattern, std::initializer_list<std::string_view> values);

/// The same with the localized text of the id as the pattern.
std::string formatText(TextId id, std::initializer_list<std::string_view> values);

}  // namespace dovrin
