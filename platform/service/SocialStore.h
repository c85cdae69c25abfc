// The members' ties to one another, kept in the service's SQLite file: friend requests, friendships
// (held both ways), the notifications a member has yet to read and the devices that push notices go to.
// Every value reaches SQL as a bound parameter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/service/Database.h"

namespace dovrin::service {

/// Notification kinds, as the app asks for them.
enum NotificationType : std::int64_t { kMissedGameInvitation = 2, kFriendRequestAccepted = 9 };

struct FriendRequest {
  std::int64_t memberId = 0;
  std::string screenName;
  /// True when the other member asked; false when this member did and waits.
  bool incoming = false;
};

struct Notification {
  std::int64_t id = 0;
  std::int64_t type = 0;
  /// A JSON object as text, as the app reads it.
  std::string content;
  bool isRead = false;
  std::int64_t createdAt = 0;
};

struct NotificationQuery {
  std::int64_t memberId = 0;
  std::int64_t type = 0;
  bool isRead = false;
  std::int64_t limit = 0;
};

enum class RequestOutcome { Sent, NoSuchMember, ToSelf, AlreadyFriends, AlreadyAsked };

class SocialStore {
 public:
  /// Adds its tables to `db` when they are missing.
  explicit SocialStore(Database& db);

  /// A request from `from` to the member `toId`, who must exist.
  RequestOutcome sendRequest(std::int64_t from, std::int64_t toId);
  /// Answers the request `requester` sent to `member`; false when there is none. Accepting makes them
  /// friends and tells the requester, naming `memberName`.
  bool answerRequest(std::int64_t member, std::int64_t requester, bool accept, const std::string& memberName);
  /// Both members' lists lose the other; false when they were not friends.
  bool removeFriend(std::int64_t member, std::int64_t friendId);
  /// Befriends the member with every member of these social-network ids that is not a friend yet, as the
  /// social network's friendships carry over; the number of new friends.
  int befriendBySocialIds(std::int64_t member, const std::vector<std::string>& socialIds);
  /// Tells `member` of a game invitation they were not there to take.
  void leaveMissedInvitation(std::int64_t member, const std::string& fromName, std::int64_t gameId);
  /// The device that the member's push notices go to; a later one replaces it.
  void registerDevice(std::int64_t member, const std::string& deviceId);
  /// The requests to and from `member`, oldest first.
  std::vector<FriendRequest> requests(std::int64_t member);
  std::vector<std::int64_t> friendIds(std::int64_t member);
  /// The newest notifications that match, newest first.
  std::vector<Notification> notifications(const NotificationQuery& query);
  /// False when there is no such notification.
  bool markRead(std::int64_t notificationId, bool isRead);

 private:
  bool areFriends(std::int64_t member, std::int64_t other);
  bool hasRequest(std::int64_t from, std::int64_t to);
  void befriend(std::int64_t member, std::int64_t other);
  void notify(std::int64_t member, std::int64_t type, const std::string& content);

  Database& db_;
};

}  // namespace dovrin::service
