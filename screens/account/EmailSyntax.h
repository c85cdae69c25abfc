// The rule by which the e-mail sign-up accepts an address before it asks the service: a local part of
// plain characters and quoted strings, an at sign, and a domain of plain characters holding a dot.
#pragma once

#include <string_view>

namespace dovrin {

/// Whether the text is an e-mail address by that rule; it is read byte by byte.
bool IsValidEmail(std::string_view text);

}  // namespace dovrin
