// Posting a navigation request: the root object switches screens and popups on it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/navigation/Actions.h"

namespace dovrin {

/// Posts "navigation" with a dictionary of the action and its keys, all texts:
/// `navigate(action::kShowHint, {{"message", "8"}, {"width", "0"}, {"height", "0"}})`.
void navigate(std::string_view action, std::initializer_list<std::pair<std::string, std::string>> keys = {});

}  // namespace dovrin
