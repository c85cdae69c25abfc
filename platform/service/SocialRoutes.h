// The web service's requests between members: the friend list, friend requests sent by nickname and
// answered, removing a friend, friendships carried over from the social network, the notifications a member
// has not read, and the lobby's counts of players and games. Input that is not what the app sends gets an
// HTTP error.
#pragma once

#include <httplib.h>

#include <cstdint>
#include <functional>

#include "platform/service/MemberStore.h"
#include "platform/service/SocialStore.h"

namespace dovrin::service {

class SocialRoutes {
 public:
  /// `gameCount` tells how many tables the game service has open.
  SocialRoutes(MemberStore& members, SocialStore& social, std::function<std::int64_t()> gameCount)
      : members_(members), social_(social), gameCount_(std::move(gameCount)) {}

  /// Adds the routes to `server`; this object must outlive it.
  void install(httplib::Server& server);

 private:
  void lobbyStatistics(const httplib::Request& request, httplib::Response& response);
  void friendList(const httplib::Request& request, httplib::Response& response);
  void friendRequests(const httplib::Request& request, httplib::Response& response);
  void answerRequest(const httplib::Request& request, httplib::Response& response);
  void requestByName(const httplib::Request& request, httplib::Response& response);
  void removeFriend(const httplib::Request& request, httplib::Response& response);
  void socialNetworkFriends(const httplib::Request& request, httplib::Response& response);
  void notifications(const httplib::Request& request, httplib::Response& response);
  void markNotification(const httplib::Request& request, httplib::Response& response);

  MemberStore& members_;
  SocialStore& social_;
  std::function<std::int64_t()> gameCount_;
};

}  // namespace dovrin::service
