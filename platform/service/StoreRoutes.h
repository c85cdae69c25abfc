// The web service's store: the product lists, the computer player's levels, a member's closet, buying
// with crystals, and wearing, taking off and using what was bought. A purchase the member cannot make (too
// few crystals, an unknown item, a level out of order) gets an HTTP error, so the app never takes it for a
// success; the price is always the catalogue's, whatever the request names.
#pragma once

#include <httplib.h>

#include "platform/service/ClosetStore.h"
#include "platform/service/MemberStore.h"

namespace dovrin::service {

class StoreRoutes {
 public:
  StoreRoutes(MemberStore& members, ClosetStore& closets) : members_(members), closets_(closets) {}

  /// Adds the routes to `server`; this object must outlive it.
  void install(httplib::Server& server);

 private:
  void products(const httplib::Request& request, httplib::Response& response);
  void computerLevels(const httplib::Request& request, httplib::Response& response);
  void closet(const httplib::Request& request, httplib::Response& response);
  void buyItem(const httplib::Request& request, httplib::Response& response);
  void upgradeComputer(const httplib::Request& request, httplib::Response& response);
  void wear(const httplib::Request& request, httplib::Response& response);
  void takeOff(const httplib::Request& request, httplib::Response& response);
  void consume(const httplib::Request& request, httplib::Response& response);

  MemberStore& members_;
  ClosetStore& closets_;
};

}  // namespace dovrin::service
