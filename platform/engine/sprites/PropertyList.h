// Reads XML property lists into engine values: dict to Dictionary, array to Array, string, integer,
// real and date to String, true and false to Boolean.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/Dictionary.h"

namespace engine {

class PropertyList {
 public:
  /// The top-level dictionary of the XML text, or null when it is not a property list holding one.
  static Ref<Dictionary> parse(std::string_view xml);
  /// The same for a file found through the search paths; null, with a log line naming it, when it is
  /// missing or damaged.
  static Ref<Dictionary> load(std::string_view name);
};

}  // namespace engine
