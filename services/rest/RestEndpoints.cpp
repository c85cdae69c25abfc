/*
 * Builds the addresses and request bodies that the rest of the app sends to the services. An
 * address is the host's setting, the version segment and an endpoint's path with its placeholders
 * filled from the caller's values in order. A request for a loader also carries its method, as a
 * marker key in the body that the loader later takes out again. The picture helpers stand apart
 * from the endpoints and work on ids or on addresses taken from replies.
 */
#include "services/rest/RestEndpoints.h"

#include <cassert>
#include <utility>

#include "services/rest/ServiceAddress.h"

namespace dovrin {
namespace {

constexpr std::string_view kVersion = "/v0.1/";
constexpr std::string_view kPictureMark = "/picture";
constexpr std::string_view kPictureSize = "/picture?width=200&height=200";
constexpr std::string_view kPictureAnswer = "/picture?width=200&height=200&redirect=false";
constexpr std::string_view kStorePictureEnding = "_profile.";

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

/// The integer value of a text, as the engine reads numbers.
std::string integerText(std::string_view value) {
  // Only digits and perhaps a minus sign can come out of this, so the result goes into a path
  // without percent-encoding.
  return std::to_string(engine::String::create(std::string(value))->longValue());
}

std::string hostAddress(RestHost host) {
  return serviceAddress(host == RestHost::Rest ? Service::Rest : Service::Locations);
}

/// The path with its placeholders filled.
std::string filledPath(std::string_view path, std::initializer_list<std::string_view> values) {
  // For example, "members/%s/closet/%d/wearitem" with the values "a b" and "7" becomes
  // "members/a%20b/closet/7/wearitem". A "%" that is not followed by "s" or "d" is copied as it
  // stands.
  std::string filled;
  const std::string_view* value = values.begin();
  for (std::size_t at = 0; at < path.size(); ++at) {
    const bool placeholder =
        path[at] == '%' && at + 1 < path.size() && (path[at + 1] == 's' || path[at + 1] == 'd');
    if (!placeholder) {
      filled += path[at];
      continue;
    }
    assert(value != values.end() && "an endpoint got fewer values than its path takes");
    // Where asserts are compiled out, too few values give the path cut off just before the first
    // placeholder left unfilled.
    if (value == values.end()) return filled;
    // The increment steps onto the letter of the placeholder, and the loop's own increment then
    // passes it.
    filled += path[++at] == 'd' ? integerText(*value) : percentEncoded(*value);
    ++value;
  }
  assert(value == values.end() && "an endpoint got more values than its path takes");
  return filled;
}

/// The body key that asks a loader for the method; none for a POST.
std::string_view markerOf(RestMethod method) {
  if (method == RestMethod::Put) return rest_marker::kPut;
  if (method == RestMethod::Delete) return rest_marker::kDelete;
  return {};
}

}  // namespace

std::string percentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Without the cast, a byte above 0x7F could be negative where char is signed, and the shift
    // below would index outside the hex digits. With it, the bytes C3 A9 become "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    if (isUnreserved(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

std::string endpointUrl(const Endpoint& endpoint, std::initializer_list<std::string_view> values) {
  return hostAddress(endpoint.host) + std::string(kVersion) + filledPath(endpoint.path, values);
}

RestRequest restRequest(const Endpoint& endpoint, std::initializer_list<std::string_view> values,
                        engine::Ref<engine::Dictionary> fields) {
  // A GET has no marker, so a loader would send it as a POST.
  assert(endpoint.method != RestMethod::Get && "the loaders send no GET");
  RestRequest request{endpointUrl(endpoint, values), std::move(fields)};
  const std::string_view marker = markerOf(endpoint.method);
  if (marker.empty()) return request;
  // The marker needs a dictionary to travel in, even when the request has no fields. When the
  // caller gave one, the marker goes into that same object rather than a copy.
  if (!request.body) request.body = engine::Dictionary::create();
  request.body->set(marker, rest_marker::kValue);
  return request;
}

std::string storePictureUrl(std::string_view photoId, std::string_view code, std::string_view extension) {
  return serviceAddress(Service::MemberImages) + "/" + percentEncoded(photoId) + "_" + percentEncoded(code) +
         std::string(kStorePictureEnding) + percentEncoded(extension);
}

std::string socialPictureUrl(std::string_view socialId) {
  return serviceAddress(Service::SocialPictures) + "/" + percentEncoded(socialId) +
         std::string(kPictureAnswer);
}

std::string friendPictureUrl(std::string_view memberImage) {
  constexpr std::pair<std::string_view, std::string_view> kMarkers[] = {
      {"$0", "profile"}, {"$1", "profile"}, {"$2", ""}};
  std::string url(memberImage);
  for (const auto& [marker, value] : kMarkers) {
    // The search resumes behind the inserted text, so a replacement is never scanned again. A
    // template ending in "$0_$1$2.jpg" ends in "profile_profile.jpg".
    for (std::size_t at = url.find(marker); at != std::string::npos;
         at = url.find(marker, at + value.size())) {
      url.replace(at, marker.size(), value);
    }
  }
  return url;
}

std::string sizedSocialPictureUrl(std::string_view address) {
  // An address without the mark is kept whole, because find then gives npos and substr takes
  // everything. One ending in "/42/picture?type=large" ends in "/42/picture?width=200&height=200".
  return std::string(address.substr(0, address.find(kPictureMark))) + std::string(kPictureSize);
}

}  // namespace dovrin
