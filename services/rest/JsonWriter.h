// Writes the body of a REST request as JSON text: texts become strings, dictionaries objects and arrays
// arrays; any other value is left out. The text is compact, with every character beyond ASCII escaped.
#pragma once

#include <string>

#include "platform/engine/base/Dictionary.h"

namespace dovrin {

std::string GetJsonFromObject(const engine::Dictionary& body);

}  // namespace dovrin
