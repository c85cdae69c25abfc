// Reads a REST reply written as XML into engine dictionaries. An element with child elements becomes a
// record, appended to the list under its name in the record that encloses it (the top level for the root);
// an element without child elements is a text under its name. A text that does not parse gives an empty
// dictionary.
#pragma once

#include <string_view>

#include "platform/engine/base/Dictionary.h"

namespace dovrin {

engine::Ref<engine::Dictionary> parseAllDictionary(std::string_view text);

}  // namespace dovrin
