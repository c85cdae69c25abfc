// Turns the text of a REST reply into the dictionary that a loader's delegate receives: a JSON object as it
// stands, a JSON array under "data", XML by its elements, and a bare text (the service answers some
// requests with a member id alone) under "MemberId".
#pragma once

#include <string_view>

#include "platform/engine/base/Dictionary.h"

namespace dovrin {

enum class ReplyStyle {
  Plain,
  /// The store's replies: whatever JSON value the text holds, under "data".
  InData,
};

/// The reply, or null when the text holds none: empty, or JSON that does not parse.
engine::Ref<engine::Dictionary> parseReply(std::string_view text, ReplyStyle style = ReplyStyle::Plain);

/// {"data": the array} for a text that begins as a JSON array, or null. A valid array is read whole; text
/// that does not parse is read object by object, split on "}", and keeps the objects that parse.
engine::Ref<engine::Dictionary> dictionaryFromJsonArray(std::string_view text);

}  // namespace dovrin
