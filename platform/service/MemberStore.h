// The members' accounts, kept in the service's SQLite file: who they are, how they sign in and what they
// own. The schema is made on first start; every value reaches SQL as a bound parameter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/service/Database.h"
#include "platform/service/PasswordHash.h"

namespace dovrin::service {

struct Member {
  std::int64_t id = 0;
  std::string email;
  std::string screenName;
  int gender = 0;
  std::string location;
  /// Empty when the account has no social-network identity.
  std::string facebookId;
  std::int64_t grapeLeaves = 0;
  std::int64_t crystals = 0;
  std::int64_t score = 0;
  std::int64_t prestige = 0;
  std::int64_t level = 0;
  std::int64_t gamesWon = 0;
  std::int64_t gamesLost = 0;
  std::int64_t orvekLevel = 0;
  /// Seconds since the epoch.
  std::int64_t lastActivity = 0;
};

/// What a registration names; `facebookId` empty for an e-mail account.
struct NewMember {
  std::string email;
  std::string screenName;
  int gender = 0;
  std::string location;
  std::string password;
  std::string facebookId;
};

enum class RegisterOutcome { Registered, EmailTaken, NameTaken, FacebookIdTaken };

struct Registration {
  RegisterOutcome outcome = RegisterOutcome::Registered;
  std::int64_t memberId = 0;
};

enum class AssociateOutcome { Associated, NoSuchMember, TakenByAnother };

class MemberStore {
 public:
  /// Opens or creates "members.db" in `dataDir` (made when missing); throws `DatabaseError` on failure.
  explicit MemberStore(const std::string& dataDir);

  Registration registerMember(const NewMember& member);
  /// A guest: no e-mail, no password that can be typed, and a display name made from its id.
  std::int64_t registerGuest(int gender);
  /// The member whose e-mail and password these are.
  std::optional<std::int64_t> authenticate(const std::string& email, const std::string& password);
  std::optional<std::int64_t> findByFacebookId(const std::string& facebookId);
  std::optional<Member> findById(std::int64_t id);
  /// The member of this display name, in any letter case.
  std::optional<Member> findByScreenName(const std::string& name);
  /// Display names are compared without regard to letter case.
  bool displayNameTaken(const std::string& name);
  AssociateOutcome associateFacebook(std::int64_t memberId, const std::string& facebookId);
  /// Records that the member was active now; false when there is no such member.
  bool recordActivity(std::int64_t memberId);
  /// Members active at `since` (seconds since the epoch) or later.
  std::int64_t countActiveSince(std::int64_t since);

  /// The file's connection, for the stores that share it.
  Database& database() { return db_; }

 private:
  void createSchema();
  /// The insert of a new member, with its starting balances; the id it got.
  std::int64_t insertMember(const NewMember& member, const PasswordHash& password);
  bool exists(std::string_view sql, std::string_view value);

  Database db_;
};

}  // namespace dovrin::service
