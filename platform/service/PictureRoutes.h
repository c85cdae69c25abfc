// Pictures served over the web: the members' pictures as the member-image store serves them, the social
// network's picture service (its answer naming where a picture is, and the picture), and the list of game
// locations that the app fetches from the locations' host. All are drawn or written by the service itself.
#pragma once

#include <httplib.h>

#include "platform/service/MemberStore.h"

namespace dovrin::service {

class PictureRoutes {
 public:
  explicit PictureRoutes(MemberStore& members) : members_(members) {}

  /// Adds the routes to `server`; this object must outlive it.
  void install(httplib::Server& server);

 private:
  void memberPicture(const httplib::Request& request, httplib::Response& response);
  void socialPicture(const httplib::Request& request, httplib::Response& response);
  void gameLocations(const httplib::Request& request, httplib::Response& response);

  MemberStore& members_;
};

}  // namespace dovrin::service
