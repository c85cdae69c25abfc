// The pictures of members, drawn by the service: a figure on a disc of the member's own colour inside the
// game's gold ring, the same for the same member every time. Also where the app finds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/service/PngImage.h"

namespace dovrin::service {

/// The size the app asks pictures in.
inline constexpr int kPortraitSize = 200;

/// The member-image store's part of a picture's name; it would change if the picture did.
inline constexpr char kPhotoCode[] = "dv1";
inline constexpr char kPhotoExtension[] = "png";
/// Where the member-image store's pictures are served, and the social network's picture service.
inline constexpr char kMemberPicturesPath[] = "/pictures";
inline constexpr char kSocialPicturesPath[] = "/social";

/// The portrait of whoever `seed` names (a member id, a social-network id).
PngImage drawPortrait(std::string_view seed);

/// The address template of a member's picture as the friend list names it: "$0" stands for "profile".
std::string memberPictureTemplate(int localPort, std::int64_t memberId);

}  // namespace dovrin::service
