/*
 * Translates HTTP requests into calls on the member and social stores, and the results into JSON
 * replies. Handlers that take input first parse it into optionals and reply with an error as soon
 * as a part is missing, before the store is changed. What the store then reports, such as no such
 * request or already friends, is mapped to a not-found or conflict reply. Being online is judged
 * from a member's last activity, which the friend-requests handler renews.
 */
#include "platform/service/SocialRoutes.h"

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/service/HttpReplies.h"
#include "platform/service/Json.h"
#include "platform/service/MemberPortrait.h"
#include "platform/service/RequestParts.h"

namespace dovrin::service {
namespace {

using httplib::Request;
using httplib::Response;

/// A member seen this recently counts as online.
constexpr std::int64_t kOnlineWindowSeconds = 5 * 60;
/// The most notifications one reply lists, whatever count is asked for.
constexpr std::int64_t kMostNotifications = 50;
constexpr char kOnline[] = "1";
constexpr char kOffline[] = "0";
constexpr char kNoGame[] = "0";

// The earliest last activity that still counts as online. At time 1000000 it gives 999700, and a
// friend last seen exactly then is still shown as online.
std::int64_t onlineSince() { return static_cast<std::int64_t>(std::time(nullptr)) - kOnlineWindowSeconds; }

// Takes the two exact lower-case words only. "True", "1" and empty text give none, which callers
// must keep apart from a parsed false.
std::optional<bool> trueOrFalse(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::string message(std::string_view text) { return JsonReply().set("Message", text).dump(); }

/// One entry of the friend list: the friend's record, nickname, score, country, picture and social-network
/// id; never at a table, since this service knows of none. The picture is named on the port the request came
/// in on.
JsonReply friendEntry(const Member& member, int localPort) {
  // The inner record must be complete before it is moved into the entry below.
  JsonReply record;
  record.set("Id", member.id).set("ScreenName", member.screenName).set("Level", member.level);
  record.set("OnlineStatus", member.lastActivity >= onlineSince() ? kOnline : kOffline);
  record.set("GamesWon", member.gamesWon).set("GamesLost", member.gamesLost);
  JsonReply entry;
  entry.setObject("Member", std::move(record)).setBool("InGame", false).set("GameId", kNoGame);
  entry.set("ScreenName", member.screenName).set("MemberImage", memberPictureTemplate(localPort, member.id));
  entry.set("Score", member.score).set("Country", member.location);
  // Left out altogether, rather than sent empty, for a member without a social-network id.
  if (!member.facebookId.empty()) entry.set("FbId", member.facebookId);
  return entry;
}

JsonReply notificationEntry(const Notification& notification) {
  JsonReply entry;
  entry.set("Id", notification.id).set("TypeId", notification.type).set("Content", notification.content);
  // Sent as the words that `trueOrFalse` reads back, not as a JSON boolean.
  entry.set("IsRead", notification.isRead ? "true" : "false").set("CreatedAt", notification.createdAt);
  return entry;
}

/// The notifications request's query, or none when a part is missing or malformed.
std::optional<NotificationQuery> notificationQueryOf(const Request& request) {
  const auto member = positiveNumber(request.get_param_value("MemberId"));
  const auto count = positiveNumber(request.get_param_value("RecordCount"));
  const auto type = positiveNumber(request.get_param_value("TypeId"));
  const auto isRead = trueOrFalse(request.get_param_value("IsRead"));
  // `!isRead` asks whether the value is missing, so a request for unread notifications, with
  // `IsRead` false, passes.
  if (!member || !count || !type || !isRead) return std::nullopt;
  // Asking for 200 gives a limit of 50; asking for 20 keeps 20. The fields are filled by position,
  // so their order must follow the struct's.
  return NotificationQuery{*member, *type, *isRead, std::min(*count, kMostNotifications)};
}

}  // namespace

// The position of each captured group in a pattern is the index its handler passes to `pathNumber`
// or `matches`, so adding a group in front means changing the handler too. A pattern has to match
// the whole path, which keeps the plain friend-requests route from taking the longer ones.
void SocialRoutes::install(httplib::Server& server) {
  using Route = void (SocialRoutes::*)(const Request&, Response&);
  auto bound = [this](Route route) {
    return [this, route](const Request& request, Response& response) { (this->*route)(request, response); };
  };
  server.Post("/v0.1/scores/lobbystatsIphone", bound(&SocialRoutes::lobbyStatistics));
  server.Post(R"(/v0.1/members/(\d+)/androidfriends)", bound(&SocialRoutes::friendList));
  server.Post(R"(/v0.1/members/(\d+)/friendrequests)", bound(&SocialRoutes::friendRequests));
  server.Put(R"(/v0.1/members/(\d+)/friendrequests/(\d+))", bound(&SocialRoutes::answerRequest));
  server.Post(R"(/v0.1/members/(\d+)/friendrequests/displayname/([^/]+))",
              bound(&SocialRoutes::requestByName));
  // The app sends this one with a doubled slash before "members".
  server.Delete(R"(/v0.1//?members/(\d+)/friends/(\d+))", bound(&SocialRoutes::removeFriend));
  server.Post(R"(/v0.1/members/(\d+)/friends/facebook)", bound(&SocialRoutes::socialNetworkFriends));
  server.Post("/v0.1/notifications/", bound(&SocialRoutes::notifications));
  server.Put(R"(/v0.1/notifications/(\d+))", bound(&SocialRoutes::markNotification));
}

void SocialRoutes::lobbyStatistics(const Request&, Response& response) {
  // Uses the same time window as the friend list, so the lobby's count and the friends' online
  // marks follow one rule.
  const std::int64_t players = members_.countActiveSince(onlineSince());
  replyJson(response, JsonReply().set("PlayerCount", players).set("GameCount", gameCount_()).dump());
}

void SocialRoutes::friendList(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  if (!id || !members_.findById(*id)) return replyError(response, kNotFound, "no such member");
  std::vector<JsonReply> items;
  for (const std::int64_t friendId : social_.friendIds(*id)) {
    // An id whose member record is not found is passed over, so the total counts the entries
    // listed and not the ids stored.
    if (const auto member = members_.findById(friendId))
      items.push_back(friendEntry(*member, request.local_port));
  }
  // Read before the list is moved into the reply, as its size cannot be relied on afterwards.
  const auto total = static_cast<long long>(items.size());
  replyJson(response, JsonReply().set("Total", total).setList("Items", std::move(items)).dump());
}

/// The requests to and from the member; asking counts as being active, as the app asks every few seconds.
void SocialRoutes::friendRequests(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  // One call both renews the member's last activity and tells whether the member exists, so no
  // separate lookup is needed.
  if (!id || !members_.recordActivity(*id)) return replyError(response, kNotFound, "no such member");
  std::vector<JsonReply> data;
  for (const FriendRequest& each : social_.requests(*id)) {
    JsonReply entry;
    entry.set("MemberId", each.memberId).set("ScreenName", each.screenName);
    entry.setBool("IsIncomming", each.incoming);
    data.push_back(std::move(entry));
  }
  replyJson(response, JsonReply().setList("data", std::move(data)).dump());
}

// The first id in the path is the member who answers, the second the one who asked: a PUT to
// members/7/friendrequests/3 with `Accept` true makes member 7 accept the request from member 3.
void SocialRoutes::answerRequest(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  const auto requester = pathNumber(request, 2);
  const auto accept = trueOrFalse(request.get_param_value("Accept"));
  // `accept` is tested for being present here; its value, which may well be false, is used further
  // down.
  if (!id || !requester || !accept) return replyError(response, kBadRequest, "two member ids and Accept");
  // The whole record is fetched because the store puts the answering member's name into the
  // notification for the requester.
  const auto member = members_.findById(*id);
  if (!member) return replyError(response, kNotFound, "no such member");
  if (!social_.answerRequest(*id, *requester, *accept, member->screenName))
    return replyError(response, kNotFound, "no such friend request");
  replyJson(response, message(*accept ? "Friend request accepted" : "Friend request rejected"));
}

// The target is found by nickname, the path's second group, and taken as text. The sender's id is
// not looked up here: `sendRequest` does that and reports `NoSuchMember`. An unknown nickname is
// therefore reported before an unknown sender.
void SocialRoutes::requestByName(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  if (!id) return replyError(response, kBadRequest, "no member id");
  const auto target = members_.findByScreenName(request.matches[2].str());
  if (!target) return replyError(response, kNotFound, "no member has this nickname");
  // Every outcome returns its own reply; a new enumerator needs a case here, or the request would
  // end without one.
  switch (social_.sendRequest(*id, target->id)) {
    case RequestOutcome::Sent:
      return replyJson(response, message("Friend request sent"));
    case RequestOutcome::NoSuchMember:
      return replyError(response, kNotFound, "no such member");
    case RequestOutcome::ToSelf:
      return replyError(response, kConflict, "a member cannot befriend themselves");
    case RequestOutcome::AlreadyFriends:
      return replyError(response, kConflict, "already friends");
    case RequestOutcome::AlreadyAsked:
      return replyError(response, kConflict, "a friend request is already waiting");
  }
}

void SocialRoutes::removeFriend(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  const auto friendId = pathNumber(request, 2);
  if (!id || !friendId) return replyError(response, kBadRequest, "two member ids");
  // Nothing is looked up beforehand, so an unknown member id also ends as "not friends".
  if (!social_.removeFriend(*id, *friendId)) return replyError(response, kNotFound, "not friends");
  replyJson(response, message("Friend removed"));
}

/// {"FriendsList": the social-network ids of the member's friends there}; those who are members become
/// friends here. "Total" is the number of new friends.
void SocialRoutes::socialNetworkFriends(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  const auto body = JsonBody::parse(request.body);
  // A body that does not parse and a list that cannot be read both become none, and so share one
  // error reply.
  const auto socialIds = body ? body->texts("FriendsList") : std::nullopt;
  if (!id || !socialIds) return replyError(response, kBadRequest, "a member id and a FriendsList of texts");
  if (!members_.findById(*id)) return replyError(response, kNotFound, "no such member");
  // Can be smaller than the list sent, since ids that match no other member and people who are
  // friends already are not counted.
  const long long added = social_.befriendBySocialIds(*id, *socialIds);
  replyJson(response, JsonReply().set("Message", "Friends added").set("Total", added).dump());
}

/// "Total" is the number of entries listed.
void SocialRoutes::notifications(const Request& request, Response& response) {
  const auto query = notificationQueryOf(request);
  if (!query) return replyError(response, kBadRequest, "MemberId, RecordCount, TypeId and IsRead");
  // Without this check an unknown member would get an empty list instead of an error.
  if (!members_.findById(query->memberId)) return replyError(response, kNotFound, "no such member");
  std::vector<JsonReply> items;
  for (const Notification& each : social_.notifications(*query)) items.push_back(notificationEntry(each));
  const auto total = static_cast<long long>(items.size());
  replyJson(response, JsonReply().set("Total", total).setList("Items", std::move(items)).dump());
}

void SocialRoutes::markNotification(const Request& request, Response& response) {
  const auto id = pathNumber(request, 1);
  const auto body = JsonBody::parse(request.body);
  // A missing `IsRead` becomes empty text, which `trueOrFalse` turns into none, so it gets a bad
  // request and is not taken as false.
  const auto isRead = body ? trueOrFalse(body->text("IsRead").value_or("")) : std::nullopt;
  if (!id || !isRead) return replyError(response, kBadRequest, "a notification id and IsRead");
  if (!social_.markRead(*id, *isRead)) return replyError(response, kNotFound, "no such notification");
  replyJson(response, message("Updated"));
}

}  // namespace dovrin::service
