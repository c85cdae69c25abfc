// The web service's push requests: a game invitation pushed to a friend, and the device a member's pushes
// go to. This machine has no push network, so an invitation to a friend who is away is kept as a missed
// invitation among the friend's notifications, and a device registration is only recorded.
#pragma once

#include <httplib.h>

#include "platform/service/MemberStore.h"
#include "platform/service/SocialStore.h"

namespace dovrin::service {

class PushRoutes {
 public:
  PushRoutes(MemberStore& members, SocialStore& social) : members_(members), social_(social) {}

  /// Adds the routes to `server`; this object must outlive it.
  void install(httplib::Server& server);

 private:
  void push(const httplib::Request& request, httplib::Response& response);
  void registerDevice(const httplib::Request& request, httplib::Response& response);

  MemberStore& members_;
  SocialStore& social_;
};

}  // namespace dovrin::service
