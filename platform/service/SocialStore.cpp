/*
 * Keeps friendships, friend requests, notifications and push devices in SQL tables beside the
 * members' table, which the statements here read but do not create. A friendship is two mirrored
 * rows, one from each side, and a waiting request is a single row from requester to recipient.
 * Methods that are called from the routes take the database mutex for their whole run. The small
 * helpers `areFriends`, `hasRequest`, `befriend` and `notify` do not, so their caller must already
 * hold it.
 */
#include "platform/service/SocialStore.h"

#include <ctime>
#include <mutex>

#include "platform/service/Json.h"

namespace dovrin::service {
namespace {

// Run at each start: `IF NOT EXISTS` leaves existing tables and their rows alone, which also means
// that a column edited here does not reach a database that already has the table. The primary keys
// allow one request per direction and one device per member.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS friend_requests (
  requester INTEGER NOT NULL REFERENCES members(id),
  recipient INTEGER NOT NULL REFERENCES members(id),
  created_at INTEGER NOT NULL,
  PRIMARY KEY (requester, recipient)
);
CREATE TABLE IF NOT EXISTS friends (
  member INTEGER NOT NULL REFERENCES members(id),
  friend INTEGER NOT NULL REFERENCES members(id),
  since INTEGER NOT NULL,
  PRIMARY KEY (member, friend)
);
CREATE TABLE IF NOT EXISTS notifications (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  member INTEGER NOT NULL REFERENCES members(id),
  type INTEGER NOT NULL,
  content TEXT NOT NULL,
  is_read INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS notifications_of_member ON notifications (member, type, is_read);
CREATE TABLE IF NOT EXISTS push_devices (
  member INTEGER PRIMARY KEY REFERENCES members(id),
  device_id TEXT NOT NULL,
  registered_at INTEGER NOT NULL
);
)sql";

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

SocialStore::SocialStore(Database& db) : db_(db) {
  std::lock_guard lock(db_.mutex());
  db_.execute(kSchema);
}

// Looks from one side only, which is enough as long as both mirrored rows are written and deleted
// together.
bool SocialStore::areFriends(std::int64_t member, std::int64_t other) {
  Statement query(db_.handle(), "SELECT 1 FROM friends WHERE member = ?1 AND friend = ?2");
  return query.bind(1, member).bind(2, other).step();
}

bool SocialStore::hasRequest(std::int64_t from, std::int64_t to) {
  Statement query(db_.handle(), "SELECT 1 FROM friend_requests WHERE requester = ?1 AND recipient = ?2");
  return query.bind(1, from).bind(2, to).step();
}

// Checks the sender but not the recipient, whose id should come from a member already found. The
// lock spans the checks and the insert, so no other holder of the mutex can add the same request
// in between.
RequestOutcome SocialStore::sendRequest(std::int64_t from, std::int64_t toId) {
  if (from == toId) return RequestOutcome::ToSelf;
  std::lock_guard lock(db_.mutex());
  Statement sender(db_.handle(), "SELECT 1 FROM members WHERE id = ?1");
  if (!sender.bind(1, from).step()) return RequestOutcome::NoSuchMember;
  if (areFriends(from, toId)) return RequestOutcome::AlreadyFriends;
  // Both directions count: when member 7 has asked member 3, a request from 3 to 7 gets
  // `AlreadyAsked` rather than a second row.
  if (hasRequest(from, toId) || hasRequest(toId, from)) return RequestOutcome::AlreadyAsked;
  Statement insert(db_.handle(),
                   "INSERT INTO friend_requests (requester, recipient, created_at) VALUES (?1, ?2, ?3)");
  insert.bind(1, from).bind(2, toId).bind(3, now()).run();
  return RequestOutcome::Sent;
}

// Writes one side of a friendship, so callers use it twice with the ids swapped. If the row exists
// it is ignored, and the older `since` stays.
void SocialStore::befriend(std::int64_t member, std::int64_t other) {
  Statement insert(db_.handle(), "INSERT OR IGNORE INTO friends (member, friend, since) VALUES (?1, ?2, ?3)");
  insert.bind(1, member).bind(2, other).bind(3, now()).run();
}

// `is_read` is left to its default of 0, so a new notification starts unread.
void SocialStore::notify(std::int64_t member, std::int64_t type, const std::string& content) {
  Statement insert(db_.handle(),
                   "INSERT INTO notifications (member, type, content, created_at) VALUES (?1, ?2, ?3, ?4)");
  insert.bind(1, member).bind(2, type).bind(3, content).bind(4, now()).run();
}

bool SocialStore::answerRequest(std::int64_t member, std::int64_t requester, bool accept,
                                const std::string& memberName) {
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  Statement remove(db_.handle(), "DELETE FROM friend_requests WHERE requester = ?1 AND recipient = ?2");
  remove.bind(1, requester).bind(2, member).run();
  // The delete doubles as the check that the request existed. The count must be read before
  // another statement changes it, and returning here leaves the transaction uncommitted. Only a
  // request sent to `member` matches, so nobody can accept one they sent themselves.
  if (db_.changes() == 0) return false;
  if (accept) {
    befriend(member, requester);
    befriend(requester, member);
    // Only the requester is told, and only of an acceptance; a refusal just removes the request.
    notify(requester, kFriendRequestAccepted, JsonReply().set("acceptorName", memberName).dump());
  }
  transaction.commit();
  return true;
}

int SocialStore::befriendBySocialIds(std::int64_t member, const std::vector<std::string>& socialIds) {
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  int added = 0;
  for (const std::string& socialId : socialIds) {
    Statement other(db_.handle(), "SELECT id FROM members WHERE facebook_id = ?1 AND id <> ?2");
    // Skips ids with no member, the member's own id and existing friends. An id listed twice is
    // skipped the second time, because the rows from the first are already visible: for a, a, x,
    // where a is a new friend and x is unknown, the result is 1.
    if (!other.bind(1, socialId).bind(2, member).step() || areFriends(member, other.integer(0))) continue;
    const std::int64_t friendId = other.integer(0);
    befriend(member, friendId);
    befriend(friendId, member);
    // The new friendship settles a request waiting in either direction; left in place, it would
    // still be listed by `requests`.
    Statement asked(db_.handle(),
                    "DELETE FROM friend_requests WHERE (requester = ?1 AND recipient = ?2) OR "
                    "(requester = ?2 AND recipient = ?1)");
    asked.bind(1, member).bind(2, friendId).run();
    ++added;
  }
  transaction.commit();
  return added;
}

void SocialStore::leaveMissedInvitation(std::int64_t member, const std::string& fromName,
                                        std::int64_t gameId) {
  std::lock_guard lock(db_.mutex());
  notify(member, kMissedGameInvitation, JsonReply().set("friendName", fromName).set("gameId", gameId).dump());
}

void SocialStore::registerDevice(std::int64_t member, const std::string& deviceId) {
  std::lock_guard lock(db_.mutex());
  // The member is the key, so registering again overwrites the device and its time instead of
  // failing.
  Statement upsert(db_.handle(),
                   "INSERT INTO push_devices (member, device_id, registered_at) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (member) DO UPDATE SET device_id = excluded.device_id, "
                   "registered_at = excluded.registered_at");
  upsert.bind(1, member).bind(2, deviceId).bind(3, now()).run();
}

bool SocialStore::removeFriend(std::int64_t member, std::int64_t friendId) {
  std::lock_guard lock(db_.mutex());
  // Both mirrored rows go in one statement, so the friendship never remains on one side only.
  Statement remove(
      db_.handle(),
      "DELETE FROM friends WHERE (member = ?1 AND friend = ?2) OR (member = ?2 AND friend = ?1)");
  remove.bind(1, member).bind(2, friendId).run();
  return db_.changes() > 0;
}

std::vector<FriendRequest> SocialStore::requests(std::int64_t member) {
  std::lock_guard lock(db_.mutex());
  // The join picks the other party of each request, and the third column tells whether it came in.
  // For member 7, a row from 3 to 7 gives member 3 as incoming, and a row from 7 to 9 gives member
  // 9 as outgoing.
  Statement query(db_.handle(),
                  "SELECT m.id, m.screen_name, r.recipient = ?1 FROM friend_requests r "
                  "JOIN members m ON m.id = CASE WHEN r.recipient = ?1 THEN r.requester ELSE r.recipient END "
                  "WHERE r.recipient = ?1 OR r.requester = ?1 ORDER BY r.created_at, m.id");
  query.bind(1, member);
  std::vector<FriendRequest> found;
  while (query.step()) found.push_back({query.integer(0), query.text(1), query.integer(2) != 0});
  return found;
}

std::vector<std::int64_t> SocialStore::friendIds(std::int64_t member) {
  std::lock_guard lock(db_.mutex());
  // Oldest friendship first; the id settles the order of those made in the same second.
  Statement query(db_.handle(), "SELECT friend FROM friends WHERE member = ?1 ORDER BY since, friend");
  query.bind(1, member);
  std::vector<std::int64_t> found;
  while (query.step()) found.push_back(query.integer(0));
  return found;
}

std::vector<Notification> SocialStore::notifications(const NotificationQuery& wanted) {
  std::lock_guard lock(db_.mutex());
  // Ids grow with each insert, so descending order puts the newest first and the limit drops the
  // oldest.
  Statement query(db_.handle(),
                  "SELECT id, type, content, is_read, created_at FROM notifications "
                  "WHERE member = ?1 AND type = ?2 AND is_read = ?3 ORDER BY id DESC LIMIT ?4");
  query.bind(1, wanted.memberId).bind(2, wanted.type).bind(3, std::int64_t{wanted.isRead});
  query.bind(4, wanted.limit);
  std::vector<Notification> found;
  while (query.step()) {
    found.push_back(
        {query.integer(0), query.integer(1), query.text(2), query.integer(3) != 0, query.integer(4)});
  }
  return found;
}

bool SocialStore::markRead(std::int64_t notificationId, bool isRead) {
  std::lock_guard lock(db_.mutex());
  Statement update(db_.handle(), "UPDATE notifications SET is_read = ?1 WHERE id = ?2");
  update.bind(1, std::int64_t{isRead}).bind(2, notificationId).run();
  // SQLite counts the rows an update matches even if the value stays the same, so marking a
  // notification twice succeeds both times and false means there is no such id.
  return db_.changes() > 0;
}

}  // namespace dovrin::service
