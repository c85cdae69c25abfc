// A member as the app reads one: the member object with its profile keys and what the member wears, every
// value a text.
#pragma once

#include <string>
#include <vector>

#include "platform/service/ClosetStore.h"
#include "platform/service/MemberStore.h"

namespace dovrin::service {

/// Private adds what only the member sees: e-mail, crystals and the computer player's level.
enum class Visibility { Public, Private };

/// `worn` becomes the wardrobe's items.
std::string memberReply(const Member& member, Visibility visibility, const std::vector<ClosetItem>& worn);

}  // namespace dovrin::service
