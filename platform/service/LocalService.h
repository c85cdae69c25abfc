// The web service on the loopback interface: the HTTP server, the members' stores behind it, and the
// rules every request meets (size limit, errors for what fails, one log line per request).
#pragma once

#include <httplib.h>

#include "platform/service/AccountRoutes.h"
#include "platform/service/ClosetStore.h"
#include "platform/service/MemberStore.h"
#include "platform/service/PictureRoutes.h"
#include "platform/service/PushRoutes.h"
#include "platform/service/ServiceOptions.h"
#include "platform/service/SocialRoutes.h"
#include "platform/service/SocialStore.h"
#include "platform/service/StoreRoutes.h"
#include "platform/service/game/GameService.h"

namespace dovrin::service {

class LocalService {
 public:
  /// Opens the store; throws `DatabaseError` when it cannot.
  explicit LocalService(const ServiceOptions& options);

  /// Binds 127.0.0.1 at the options' port; the port bound, or -1 when it is taken or not allowed.
  int bind();
  /// Serves until `stop`; call after a successful `bind`.
  void serve();
  /// Ends `serve` from another thread.
  void stop();
  /// The game service's port, bound when the service was made.
  int gamePort() const { return gamePort_; }

 private:
  void configure();
  /// Lets the listening socket queue a burst of connections rather than refuse some of them.
  int widenBacklog(int port);

  ServiceOptions options_;
  MemberStore members_;
  SocialStore social_;
  ClosetStore closets_;
  game::GameService game_;
  int gamePort_;
  AccountRoutes accounts_;
  SocialRoutes socialRoutes_;
  StoreRoutes storeRoutes_;
  PushRoutes pushRoutes_;
  PictureRoutes pictureRoutes_;
  httplib::Server server_;
  /// The socket that `bind` listens on, once made.
  int listener_ = -1;
};

}  // namespace dovrin::service
