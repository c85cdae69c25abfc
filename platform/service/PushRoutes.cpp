/*
 * Answers the two push requests by checking their parameters and members, then writing to the
 * social store. Both handlers go through the same steps: malformed input gets a bad request, an
 * unknown member a not-found, and only then is anything stored.
 */
#include "platform/service/PushRoutes.h"

#include "platform/service/HttpReplies.h"
#include "platform/service/Json.h"
#include "platform/service/RequestParts.h"

namespace dovrin::service {
namespace {

using httplib::Request;
using httplib::Response;

/// The invitation push to a friend who is online also names a locale; that friend gets the invitation at
/// once through the game service, so only the push to a friend who is away is kept.
constexpr char kLiveInvitationMarker[] = "LocaleId";
// Counted in bytes; an id of exactly 512 still passes.
constexpr std::size_t kLongestDeviceId = 512;

std::string message(std::string_view text) { return JsonReply().set("Message", text).dump(); }

}  // namespace

void PushRoutes::install(httplib::Server& server) {
  using Route = void (PushRoutes::*)(const Request&, Response&);
  // Wraps a member function as the plain callable the server stores. The wrapper keeps the `this`
  // pointer, not a copy of the object.
  auto bound = [this](Route route) {
    return [this, route](const Request& request, Response& response) { (this->*route)(request, response); };
  };
  server.Post("/v0.1/pushnotifications/push", bound(&PushRoutes::push));
  server.Post("/v0.1/members/android/AssociateRegistrationDeviceId", bound(&PushRoutes::registerDevice));
}

void PushRoutes::push(const Request& request, Response& response) {
  const auto from = positiveNumber(request.get_param_value("fromMemberId"));
  const auto to = positiveNumber(request.get_param_value("toMemberId"));
  const auto game = positiveNumber(request.get_param_value("gameId"));
  if (!from || !to || !game) return replyError(response, kBadRequest, "fromMemberId, toMemberId and gameId");
  // The sender's record is kept because the missed invitation shows the screen name, whereas the
  // recipient only has to exist.
  const auto sender = members_.findById(*from);
  if (!sender || !members_.findById(*to)) return replyError(response, kNotFound, "no such member");
  if (!request.has_param(kLiveInvitationMarker))
    social_.leaveMissedInvitation(*to, sender->screenName, *game);
  // The reply is the same whether the invitation was stored or skipped, so the caller cannot tell
  // the two apart.
  replyJson(response, message("Sent"));
}

void PushRoutes::registerDevice(const Request& request, Response& response) {
  const auto member = positiveNumber(request.get_param_value("memberId"));
  const std::string device = request.get_param_value("registrationDeviceId");
  if (!member || device.empty() || device.size() > kLongestDeviceId)
    return replyError(response, kBadRequest, "a memberId and a registrationDeviceId");
  if (!members_.findById(*member)) return replyError(response, kNotFound, "no such member");
  // A second registration replaces the member's earlier device, as the store holds one per member.
  social_.registerDevice(*member, device);
  replyJson(response, message("Registered"));
}

}  // namespace dovrin::service
