/*
 * Keeps the members' accounts in one SQLite file, from creating and upgrading the tables to
 * registration, sign-in and lookups. The public methods take the database's mutex for their SQL,
 * and the private helpers exists and insertMember rely on the caller holding it. Writes that
 * depend on an earlier check run in one transaction under that lock, so the answer cannot change
 * before the write. Empty e-mails and social-network ids of new members are stored as NULL and
 * read back as empty texts.
 */
#include "platform/service/MemberStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>

namespace dovrin::service {
namespace {

constexpr char kFileName[] = "members.db";
/// 2: a new member owns the basic computer player only (level 0), not level 404.
constexpr int kSchemaVersion = 2;
constexpr int kFirstSchemaVersion = 1;
constexpr std::int64_t kStartingComputerLevel = 0;
constexpr std::int64_t kOldStartingComputerLevel = 404;
constexpr char kGuestName[] = "Guest";
/// Member ids start above the computer player's and the WiFi players' ids.
constexpr std::int64_t kIdsStartAfter = 10000;
/// What a new member owns: enough to sit at a few tables and try the store.
constexpr std::int64_t kStartingGrapeLeaves = 5000;
constexpr std::int64_t kStartingCrystals = 500;

constexpr std::string_view kSchema = R"sql(
CREATE TABLE members (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  email TEXT UNIQUE,
  screen_name TEXT NOT NULL UNIQUE COLLATE NOCASE,
  gender INTEGER NOT NULL,
  location TEXT NOT NULL,
  password_salt BLOB NOT NULL,
  password_digest BLOB NOT NULL,
  facebook_id TEXT UNIQUE,
  grape_leaves INTEGER NOT NULL,
  crystals INTEGER NOT NULL,
  score INTEGER NOT NULL DEFAULT 0,
  prestige INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL DEFAULT 1,
  games_won INTEGER NOT NULL DEFAULT 0,
  games_lost INTEGER NOT NULL DEFAULT 0,
  orvek_level INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  last_activity INTEGER NOT NULL
);
)sql";

// memberFrom reads these by position, so a column added or moved here must be added or moved there
// too. COALESCE turns a stored NULL into the empty text that Member uses for "none".
constexpr std::string_view kMemberColumns =
    "id, COALESCE(email, ''), screen_name, gender, location, COALESCE(facebook_id, ''), grape_leaves, "
    "crystals, score, prestige, level, games_won, games_lost, orvek_level, last_activity";

std::string lowerCase(std::string text) {
  // The lambda takes an unsigned char because tolower is undefined for negative values, which
  // bytes above 127 would be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string databasePath(const std::string& dataDir) {
  // Does nothing when the directory is already there. It has to happen before the connection
  // opens, which is why the path is computed in the constructor's initialiser.
  std::filesystem::create_directories(dataDir);
  return (std::filesystem::path(dataDir) / kFileName).string();
}

// E-mail and social-network id are UNIQUE columns, and SQLite allows many NULLs in one but only a
// single empty text. Storing "" would make the second guest's insert fail.
Statement& bindOrNull(Statement& statement, int index, const std::string& text) {
  return text.empty() ? statement.bindNull(index) : statement.bind(index, text);
}

Member memberFrom(const Statement& row) {
  Member member;
  member.id = row.integer(0);
  member.email = row.text(1);
  member.screenName = row.text(2);
  member.gender = static_cast<int>(row.integer(3));
  member.location = row.text(4);
  member.facebookId = row.text(5);
  member.grapeLeaves = row.integer(6);
  member.crystals = row.integer(7);
  member.score = row.integer(8);
  member.prestige = row.integer(9);
  member.level = row.integer(10);
  member.gamesWon = row.integer(11);
  member.gamesLost = row.integer(12);
  member.orvekLevel = row.integer(13);
  member.lastActivity = row.integer(14);
  return member;
}

}  // namespace

MemberStore::MemberStore(const std::string& dataDir) : db_(databasePath(dataDir)) {
  // The journal mode cannot be switched to WAL inside a transaction, so this comes before
  // createSchema opens one.
  db_.execute("PRAGMA journal_mode=WAL");
  createSchema();
}

void MemberStore::createSchema() {
  Statement version(db_.handle(), "PRAGMA user_version");
  // SQLite reports 0 for a new file. So 0 makes the tables, 1 takes the upgrade below, and 2 or
  // more returns without touching the file.
  const std::int64_t found = version.step() ? version.integer(0) : 0;
  if (found >= kSchemaVersion) return;
  Transaction transaction(db_);
  if (found < kFirstSchemaVersion) {
    db_.execute(kSchema);
    // SQLite makes sqlite_sequence along with the first AUTOINCREMENT table, so the schema must
    // run first. Seeding it with 10000 gives the first member the id 10001.
    Statement start(db_.handle(), "INSERT INTO sqlite_sequence (name, seq) VALUES ('members', ?1)");
    start.bind(1, kIdsStartAfter).run();
  } else {
    // Only members still at the old starting level are moved to the new one; other levels stay as
    // they are.
    Statement level(db_.handle(), "UPDATE members SET orvek_level = ?1 WHERE orvek_level = ?2");
    level.bind(1, kStartingComputerLevel).bind(2, kOldStartingComputerLevel).run();
  }
  db_.execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  transaction.commit();
}

// True when the query finds at least one row. The caller must hold the database's mutex, since
// this does not take it.
bool MemberStore::exists(std::string_view sql, std::string_view value) {
  Statement query(db_.handle(), sql);
  return query.bind(1, value).step();
}

Registration MemberStore::registerMember(const NewMember& member) {
  // Hashed before the lock is taken, so that other threads do not wait for it.
  const PasswordHash hash = hashPassword(member.password);
  const std::string email = lowerCase(member.email);
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  // The checks run in a fixed order, so when both the e-mail and the name are taken the caller
  // hears of the e-mail. Each early return happens before anything is written. The UNIQUE columns
  // would refuse a duplicate anyway, but as a database failure and not as an outcome the caller
  // can show.
  if (!email.empty() && exists("SELECT 1 FROM members WHERE email = ?1", email)) {
    return {RegisterOutcome::EmailTaken};
  }
  if (exists("SELECT 1 FROM members WHERE screen_name = ?1", member.screenName)) {
    return {RegisterOutcome::NameTaken};
  }
  if (!member.facebookId.empty() &&
      exists("SELECT 1 FROM members WHERE facebook_id = ?1", member.facebookId)) {
    return {RegisterOutcome::FacebookIdTaken};
  }
  const std::int64_t id = insertMember(member, hash);
  transaction.commit();
  return {RegisterOutcome::Registered, id};
}

// Needs the caller's lock and transaction. Columns not named here, such as score and level, start
// at the schema's defaults, and ?11 is used twice so that creation and last activity begin as the
// same second.
std::int64_t MemberStore::insertMember(const NewMember& member, const PasswordHash& hash) {
  Statement insert(
      db_.handle(),
      "INSERT INTO members (email, screen_name, gender, location, password_salt, password_digest, "
      "facebook_id, grape_leaves, crystals, orvek_level, created_at, last_activity) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?11)");
  bindOrNull(insert, 1, lowerCase(member.email)).bind(2, member.screenName).bind(3, member.gender);
  insert.bind(4, member.location).bindBlob(5, hash.salt).bindBlob(6, hash.digest);
  bindOrNull(insert, 7, member.facebookId).bind(8, kStartingGrapeLeaves).bind(9, kStartingCrystals);
  insert.bind(10, kStartingComputerLevel).bind(11, static_cast<std::int64_t>(std::time(nullptr))).run();
  // The last id belongs to the connection, so it is this member's only while the lock keeps other
  // inserts out.
  return db_.lastInsertId();
}

/// Named "Guest" and its id, or with a further number when a member already took that name.
std::int64_t MemberStore::registerGuest(int gender) {
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  const PasswordHash secret = unusablePassword();
  // A name no member can have (it has a blank in front) until the guest's id names it.
  std::string placeholder = " ";
  for (const unsigned char byte : secret.digest) placeholder += fmt::format("{:02x}", byte);
  // The final name contains the id, which exists only after the insert, so the row goes in under
  // the placeholder and is renamed before the commit.
  const std::int64_t id = insertMember({"", placeholder, gender, "", "", ""}, secret);
  std::string name = kGuestName + std::to_string(id);
  // For id 10001 this tries "Guest10001", then "Guest10001_1", "Guest10001_2" and so on. The
  // column ignores letter case, so a member called "guest10001" also blocks the first.
  for (int more = 1; exists("SELECT 1 FROM members WHERE screen_name = ?1", name); ++more) {
    name = kGuestName + std::to_string(id) + "_" + std::to_string(more);
  }
  Statement rename(db_.handle(), "UPDATE members SET screen_name = ?1 WHERE id = ?2");
  rename.bind(1, name).bind(2, id).run();
  transaction.commit();
  return id;
}

std::optional<std::int64_t> MemberStore::authenticate(const std::string& email, const std::string& password) {
  PasswordHash stored;
  std::int64_t id = 0;
  {
    // The lock covers only the read; the password is checked after the block, without holding up
    // other users of the connection.
    std::lock_guard lock(db_.mutex());
    Statement query(db_.handle(), "SELECT id, password_salt, password_digest FROM members WHERE email = ?1");
    // The e-mail is lowered just as insertMember lowers it, because this column compares exactly.
    // An unknown e-mail and a wrong password give the same empty result.
    if (!query.bind(1, lowerCase(email)).step()) return std::nullopt;
    id = query.integer(0);
    stored = {query.blob(1), query.blob(2)};
  }
  if (!passwordMatches(password, stored)) return std::nullopt;
  return id;
}

std::optional<std::int64_t> MemberStore::findByFacebookId(const std::string& facebookId) {
  std::lock_guard lock(db_.mutex());
  Statement query(db_.handle(), "SELECT id FROM members WHERE facebook_id = ?1");
  if (!query.bind(1, facebookId).step()) return std::nullopt;
  return query.integer(0);
}

std::optional<Member> MemberStore::findById(std::int64_t id) {
  std::lock_guard lock(db_.mutex());
  Statement query(db_.handle(), "SELECT " + std::string(kMemberColumns) + " FROM members WHERE id = ?1");
  if (!query.bind(1, id).step()) return std::nullopt;
  return memberFrom(query);
}

std::optional<Member> MemberStore::findByScreenName(const std::string& name) {
  std::lock_guard lock(db_.mutex());
  // The name is bound as typed: the column's NOCASE collation does the folding, and it folds only
  // the ASCII letters.
  Statement query(db_.handle(),
                  "SELECT " + std::string(kMemberColumns) + " FROM members WHERE screen_name = ?1");
  if (!query.bind(1, name).step()) return std::nullopt;
  return memberFrom(query);
}

// The answer holds only until the lock is released, so registerMember checks the name again under
// its own lock.
bool MemberStore::displayNameTaken(const std::string& name) {
  std::lock_guard lock(db_.mutex());
  return exists("SELECT 1 FROM members WHERE screen_name = ?1", name);
}

AssociateOutcome MemberStore::associateFacebook(std::int64_t memberId, const std::string& facebookId) {
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  Statement owner(db_.handle(), "SELECT id FROM members WHERE facebook_id = ?1");
  // An id already held by this same member is no conflict, so repeating an association succeeds.
  if (owner.bind(1, facebookId).step() && owner.integer(0) != memberId)
    return AssociateOutcome::TakenByAnother;
  Statement update(db_.handle(), "UPDATE members SET facebook_id = ?1 WHERE id = ?2");
  update.bind(1, facebookId).bind(2, memberId).run();
  // SQLite counts the rows an update matches, even when the value stays the same, so 0 means that
  // the member does not exist.
  if (db_.changes() == 0) return AssociateOutcome::NoSuchMember;
  transaction.commit();
  return AssociateOutcome::Associated;
}

bool MemberStore::recordActivity(std::int64_t memberId) {
  std::lock_guard lock(db_.mutex());
  Statement update(db_.handle(), "UPDATE members SET last_activity = ?1 WHERE id = ?2");
  update.bind(1, static_cast<std::int64_t>(std::time(nullptr))).bind(2, memberId).run();
  // Read while the lock is still held, because the count is that of the connection's latest write.
  return db_.changes() > 0;
}

std::int64_t MemberStore::countActiveSince(std::int64_t since) {
  std::lock_guard lock(db_.mutex());
  // New members count as well, since their last activity is set when they register.
  Statement query(db_.handle(), "SELECT COUNT(*) FROM members WHERE last_activity >= ?1");
  return query.bind(1, since).step() ? query.integer(0) : 0;
}

}  // namespace dovrin::service
