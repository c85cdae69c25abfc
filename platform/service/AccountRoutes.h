// The web service's account requests: signing in by e-mail or social-network identity, registering,
// guest accounts, the members' profiles, display names, social-network association and the game service's
// address.
// Input that is not what the app sends gets an HTTP error; a refusal that the app shows to the player
// is an ordinary reply that says why.
#pragma once

#include <httplib.h>

#include "platform/service/ClosetStore.h"
#include "platform/service/MemberStore.h"

namespace dovrin::service {

class AccountRoutes {
 public:
  AccountRoutes(MemberStore& members, ClosetStore& closets, int gamePort)
      : members_(members), closets_(closets), gamePort_(gamePort) {}

  /// Adds the routes to `server`; this object must outlive it.
  void install(httplib::Server& server);

 private:
  void authenticate(const httplib::Request& request, httplib::Response& response);
  void registerMember(const httplib::Request& request, httplib::Response& response);
  void registerGuest(const httplib::Request& request, httplib::Response& response);
  void profile(const httplib::Request& request, httplib::Response& response);
  void gameServiceAddress(const httplib::Request& request, httplib::Response& response);
  void displayNameExists(const httplib::Request& request, httplib::Response& response);
  void associateFacebook(const httplib::Request& request, httplib::Response& response);
  void lastActivity(const httplib::Request& request, httplib::Response& response);

  MemberStore& members_;
  ClosetStore& closets_;
  int gamePort_;
};

}  // namespace dovrin::service
