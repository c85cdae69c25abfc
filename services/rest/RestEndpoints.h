// Every address that the app asks the remote services for, made in one place. A path holds "%s" where a
// value goes in as text and "%d" where its integer value goes in; every value is percent-encoded, so a
// nickname with "/", "?", "&", blanks or Arabic letters reaches the service as that nickname.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/base/Dictionary.h"

namespace dovrin {

enum class RestMethod { Post, Put, Delete, Get };

/// Where a path is: the REST web service, or the second host that lists game types and locations.
enum class RestHost { Rest, Locations };

struct Endpoint {
  /// After the service's address and "/v0.1/".
  std::string_view path;
  RestMethod method;
  RestHost host = RestHost::Rest;
};

/// The body keys that make a loader's request a PUT or a DELETE.
namespace rest_marker {
inline constexpr std::string_view kPut = "putRequestType";
inline constexpr std::string_view kDelete = "deleteRequestType";
inline constexpr char kValue[] = "yes";
}  // namespace rest_marker

// The endpoints; those that have no name elsewhere are named here after what they do.
namespace endpoint {
using M = RestMethod;
inline constexpr Endpoint API_LOGIN_URL{"authentication/?IsEmailAuthentication=true&IsKeepLoggedInToken=true",
                                        M::Post};
inline constexpr Endpoint API_LOGINWITHPROFILE_URL{
    "members/%d?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Private", M::Post};
inline constexpr Endpoint API_IP_PORT_NUMBER_URL{"ip/ipaddress", M::Post};
inline constexpr Endpoint API_REGISTER_URL{"members/?Referred=false&IsAutoVerified=true", M::Post};
inline constexpr Endpoint API_FACEBOOK_MEMBER_ASSOCIATION_URL{
    "members/facebookassociate?facebookid=%s&memberid=%s", M::Put};
inline constexpr Endpoint kDisplayNameExists{"members/DisplayNameExists?DisplayName=%s", M::Post};
inline constexpr Endpoint API_LATEST_ACTIVITY{"members/%s/UpdateLastActivity?sourceAppId=7", M::Put};
inline constexpr Endpoint API_REGISTERGUEST_URL{"members/createnewguest", M::Post};
inline constexpr Endpoint API_PROFILE_URL{
    "members/%d?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Public", M::Post};
inline constexpr Endpoint API_LOBBYSTATS_URL{"scores/lobbystatsIphone", M::Post};
/// Through the friend-list loader.
inline constexpr Endpoint API_FRIENDS_INFO_URL{"members/%s/androidfriends", M::Post};
inline constexpr Endpoint API_PUSH_NOTIFICATION_URL{
    "pushnotifications/push?fromMemberId=%s&toMemberId=%s&gameId=%s&SourceAppId=7", M::Post};
inline constexpr Endpoint API_GAME_INVITE_PUSH{
    "pushnotifications/push?fromMemberId=%s&toMemberId=%s&gameId=%s&LocaleId=1&CustomText", M::Post};
inline constexpr Endpoint API_REGISTER_MEMBER_FOR_PUSH_NOTIF{
    "members/android/AssociateRegistrationDeviceId?memberId=%s&registrationDeviceId=%s", M::Post};
inline constexpr Endpoint API_GET_FREIND_LIST_URL{"members/%s/friendrequests", M::Post};
inline constexpr Endpoint kAcceptFriendRequest{"members/%s/friendrequests/%s?Accept=true", M::Put};
inline constexpr Endpoint kRefuseFriendRequest{"members/%s/friendrequests/%s?Accept=false", M::Put};
inline constexpr Endpoint kFriendRequestByName{"members/%s/friendrequests/displayname/%s?autoAccept=false",
                                               M::Post};
/// The service expects two slashes after "v0.1" here.
inline constexpr Endpoint kDeleteFriend{"/members/%s/friends/%s", M::Delete};
inline constexpr Endpoint API_MISSED_GAME_INVITE_NOTIF_LIST{
    "notifications/?MemberId=%s&RecordCount=10&TypeId=2&IsRead=false", M::Post};
inline constexpr Endpoint API_ACCEPTED_FRIEND_REQUEST_LIST{
    "notifications/?MemberId=%s&RecordCount=10&TypeId=9&IsRead=false", M::Post};
inline constexpr Endpoint API_NOTIFICATION_UPDATE{"notifications/%s", M::Put};
/// Takes a product category: `kGestureCategory` or `kSheeshaCategory`.
inline constexpr Endpoint API_PRODUCT_CATEGORIES{"products/?CategoryId=%d", M::Post};
inline constexpr std::string_view kGestureCategory = "17";
inline constexpr std::string_view kSheeshaCategory = "18";
inline constexpr Endpoint kCloset{"members/%s/closet", M::Post};
inline constexpr Endpoint kOrvekLevels{"members/orvekLevels", M::Post};
inline constexpr Endpoint kOrvekUpgrade{"members/%s/orvekUpgrade", M::Post};
inline constexpr Endpoint kBuyItem{"members/%s/cart/1/items?InstantBuy=true&withCrystals=true", M::Post};
/// Member id, closet item id.
inline constexpr Endpoint kWearItem{"members/%s/closet/%d/wearitem", M::Put};
inline constexpr Endpoint kWardrobe{"members/%s?IncludeWardrobe=true", M::Post};
inline constexpr Endpoint kTakeOffItem{"members/%s/closet/%d/takeoff", M::Put};
/// Member id, closet item id, count.
inline constexpr Endpoint kConsumeItem{"members/%s/closet/%d/%d/consumeItem", M::Put};

// Sent through the engine's HTTP client rather than a loader.
/// The social network's friend list, as {"FriendsList": [...]}.
inline constexpr Endpoint kFacebookFriends{"members/%s/friends/facebook", M::Post};
inline constexpr Endpoint kGameLocations{"gameTypes/getFfoIOS", M::Get, RestHost::Locations};
}  // namespace endpoint

/// What a loader sends: the address and the body, with the method's marker for a PUT or a DELETE.
struct RestRequest {
  std::string url;
  engine::Ref<engine::Dictionary> body;
};

/// The full address; `values` fill the path's "%s" and "%d" in order.
std::string endpointUrl(const Endpoint& endpoint, std::initializer_list<std::string_view> values = {});

/// The request for a loader; `fields` is the body (none: no body, or only the marker).
RestRequest restRequest(const Endpoint& endpoint, std::initializer_list<std::string_view> values = {},
                        engine::Ref<engine::Dictionary> fields = nullptr);

/// Every byte but letters, digits, "-", ".", "_" and "~" as "%XX".
std::string percentEncoded(std::string_view text);

/// A picture in the member-image store: "<id>_<code>_profile.<extension>".
std::string storePictureUrl(std::string_view photoId, std::string_view code, std::string_view extension);

/// The social network's picture service's answer about a member's picture, for its id there.
std::string socialPictureUrl(std::string_view socialId);

/// A friend's picture from the friend list's "MemberImage" template: "$0" and "$1" become "profile" and
/// "$2" goes.
std::string friendPictureUrl(std::string_view memberImage);

/// A social-network picture address from a reply, cut before its first "/picture" and asking for
/// 200 x 200 pixels; the scheme stays as it is.
std::string sizedSocialPictureUrl(std::string_view address);

}  // namespace dovrin
