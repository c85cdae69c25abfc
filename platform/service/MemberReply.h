// A member as the app reads one: the member object with its profile keys, every value a text.
#pragma once

#include <string>

#include "platform/service/MemberStore.h"

namespace dovrin::service {

/// Private adds what only the member sees: e-mail, crystals and the computer player's level.
enum class Visibility { Public, Private };

std::string memberReply(const Member& member, Visibility visibility);

}  // namespace dovrin::service
