#include "platform/service/PictureRoutes.h"

#include <fmt/format.h>

#include "platform/service/GameLocations.h"
#include "platform/service/HttpReplies.h"
#include "platform/service/Json.h"
#include "platform/service/MemberPortrait.h"
#include "platform/service/RequestParts.h"

namespace dovrin::service {
namespace {

using httplib::Request;
using httplib::Response;

constexpr char kPngType[] = "image/png";
/// The social network's picture service answers where the picture is, rather than the picture, when asked so.
constexpr char kRedirect[] = "redirect";
constexpr char kNoRedirect[] = "false";

void replyPicture(Response& response, std::string_view seed) {
  response.set_content(drawPortrait(seed).encode(), kPngType);
}

}  // namespace

void PictureRoutes::install(httplib::Server& server) {
  using Route = void (PictureRoutes::*)(const Request&, Response&);
  auto bound = [this](Route route) {
    return [this, route](const Request& request, Response& response) { (this->*route)(request, response); };
  };
  server.Get(fmt::format(R"({}/(\d+)_([A-Za-z0-9]+)_profile\.{})", kMemberPicturesPath, kPhotoExtension),
             bound(&PictureRoutes::memberPicture));
  server.Get(fmt::format(R"({}/([A-Za-z0-9_.-]{{1,64}})/picture)", kSocialPicturesPath),
             bound(&PictureRoutes::socialPicture));
  server.Get("/v0.1/gameTypes/getFfoIOS", bound(&PictureRoutes::gameLocations));
}

/// Only the address a member object names: the member's id with the current picture code.
void PictureRoutes::memberPicture(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  if (!id || request.matches[2].str() != kPhotoCode || !members_.findById(*id))
    return replyError(response, kNotFound, "no such picture");
  replyPicture(response, std::to_string(*id));
}

/// Everyone on the social network has a picture; it is drawn from their id there.
void PictureRoutes::socialPicture(const Request& request, Response& response) {
  const std::string socialId = request.matches[1].str();
  if (request.get_param_value(kRedirect) != kNoRedirect) return replyPicture(response, "social:" + socialId);
  JsonReply where;
  where.set("url", fmt::format("http://127.0.0.1:{}{}/{}/picture", request.local_port, kSocialPicturesPath,
                               socialId));
  where.setBool("is_silhouette", false);
  replyJson(response, JsonReply().setObject("data", std::move(where)).dump());
}

void PictureRoutes::gameLocations(const Request&, Response& response) {
  replyJson(response, gameLocationsJson());
}

}  // namespace dovrin::service
