// A member's picture: where it is fetched from and the file in the writable path that keeps it. File names
// come from reply values, so a name may hold only letters, digits, ".", "_" and "-"; any other name gives
// no picture, and no file outside the writable path is ever written.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/base/Dictionary.h"

namespace dovrin {

struct MemberPicture {
  std::string url;
  /// The file; empty when the member has no picture.
  std::string path;
};

/// The file `name` in the writable path, or the empty text when the name is not a safe file name.
std::string pictureFile(std::string_view name);

/// The member's id in a social-network picture address: its third "/"-separated piece, not counting empty
/// pieces, so "https://host/77/picture" gives "77".
std::string socialPictureId(std::string_view address);

/// The picture of a member object: the social network's when "FBImageURL" holds an address (the file named
/// by the member's id there and ".jpg"), else the member-image store's when "PhotoId" is above 0 (the file
/// named by the id and `storeEnding`), else none.
MemberPicture memberPicture(const engine::Dictionary& member, std::string_view storeEnding);

enum class PictureFetch {
  /// The file already holds a picture; nothing is fetched.
  Present,
  /// A download went out; `done` hears how it ended.
  Requested,
  /// No picture to fetch: no file, or no address.
  None,
};

/// Downloads the picture into its file, as an opaque JPEG, unless the file already holds one. `done` is
/// called in the frame loop with whether the file was written; it may keep its owner alive until then.
PictureFetch fetchMemberPicture(const MemberPicture& picture, std::function<void(bool saved)> done = {});

/// The same for a member of the social network: its picture service is asked where the picture is (its
/// answer's "data" "url"), and that address is downloaded as it stands. Animated (".gif") pictures are not.
PictureFetch fetchSocialPicture(std::string_view socialId, const std::string& path,
                                std::function<void(bool saved)> done = {});

}  // namespace dovrin
