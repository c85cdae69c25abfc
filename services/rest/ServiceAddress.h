// The addresses of the remote services, which the host hands to the Java side as settings. They are read
// when used, so a host or a test may change them while the game runs.
#pragma once

#include <string>

namespace dovrin {

enum class Service {
  /// The REST web service.
  Rest,
  /// The second REST host, which lists the game types and locations.
  Locations,
  /// The member-image store.
  MemberImages,
  /// The social network's picture service.
  SocialPictures,
};

/// The address without a trailing "/"; empty when the host gave none.
std::string serviceAddress(Service service);

}  // namespace dovrin
