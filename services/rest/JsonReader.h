// Reads JSON text (REST replies, relay payloads, push messages, stored lists) into engine objects: objects
// become dictionaries, arrays arrays, strings texts, numbers the decimal text of their integer value, true
// and false booleans and null a null object. Whole numbers keep every digit, so 64-bit ids survive.
#pragma once

#include <string_view>

#include "platform/engine/base/Dictionary.h"

namespace dovrin {

/// The value that the whole text holds, or null when the text is not exactly one JSON value.
engine::Ref<engine::Object> readJson(std::string_view text);

/// The object that the whole text holds, or null when it holds anything else or does not parse.
engine::Ref<engine::Dictionary> readJsonObject(std::string_view text);

}  // namespace dovrin
