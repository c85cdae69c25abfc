/*
 * Parses numbers from the start of the text and ignores what follows, so "12px" reads as 12.
 */
#include "platform/engine/base/Value.h"

#include <strings.h>

#include <climits>
#include <cstdlib>

namespace engine {

long long String::longValue() const {
  return std::strtoll(text_.c_str(), nullptr, 10);  // saturates on overflow, 0 without digits
}

int String::intValue() const {
  const long long value = longValue();
  // Clamps before narrowing: "3000000000" gives INT_MAX instead of a wrapped negative number.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double String::doubleValue() const { return std::strtod(text_.c_str(), nullptr); }

bool String::boolValue() const {
  if (strcasecmp(text_.c_str(), "true") == 0 || strcasecmp(text_.c_str(), "yes") == 0) return true;
  // Texts such as "no" or "false" hold no number, parse as 0 and so read as false.
  return doubleValue() != 0;
}

}  // namespace engine
