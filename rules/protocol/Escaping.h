// Free text inside one field of a table or lobby message (chat, the JSON of gesture and invitation relays)
// must hold no separator. `encode` turns the separators, the JSON punctuation and blanks into fixed escape
// sequences; `decode` turns them back, and also accepts the forms that relays deliver.
#pragma once

#include <string>
#include <string_view>

namespace dovrin {

/// Every occurrence of `from` replaced by `to`, a new occurrence that a replacement forms with the text
/// before it included. Always ends: an empty `from` changes nothing.
std::string findAndReplace(std::string text, std::string_view from, std::string_view to);
std::string encode(std::string text);
std::string decode(std::string text);
/// A name or a short text as it goes into one field: "*" becomes "|", and "," and ";" a backquote, so that
/// it can neither end the message nor add a field to it.
std::string cleanField(std::string text);

}  // namespace dovrin
