// The account requests against the real program: registering, signing in, profiles, social-network
// identities, and memory across a restart.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/service/Json.h"
#include "tests/platform/service/ServiceProcess.h"

namespace dovrin::service::test {
namespace {

constexpr char kRegister[] = "/v0.1/members/?Referred=false&IsAutoVerified=true";
constexpr char kLogin[] = "/v0.1/authentication/?IsEmailAuthentication=true&IsKeepLoggedInToken=true";
// The %s is a marker that withId fills with a member id, not a printf format.
constexpr char kPrivate[] = "/v0.1/members/%s?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Private";
constexpr char kPublic[] = "/v0.1/members/%s?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Public";
// A distinctive text, because one test searches the stored files and the log for it.
constexpr char kPassword[] = "c0rrect-h0rse-Battery";

// The path must contain %s: without it find gives npos and replace throws std::out_of_range.
std::string withId(const char* path, const std::string& id) {
  std::string filled(path);
  return filled.replace(filled.find("%s"), 2, id);
}

std::string registration(const std::string& email, const std::string& name,
                         const std::string& social = "-1") {
  return R"({"LanguageId":"1","ScreenName":")" + name + R"(","ReceiveEmails":"false","Email":")" + email +
         R"(","Gender":"1","Location":"India","SourceAppId":"7","Password":")" + kPassword +
         R"(","FacebookId":")" + social + R"("})";
}

std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Each test gets its own temporary folder and its own service process, so member ids and names do
// not carry over between tests. Requests go over HTTP through `client_`, and the helpers expect
// status 200 even for refusals, which the service reports inside the body.
class Accounts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    start();
  }

  // Also used by restart: emplace destroys the previous process object before it makes the new one
  // on the same data folder, and the client is then taken from the new process. If no port comes
  // up, the log is printed with the failure.
  void start() {
    service_.emplace(folder_.path() + "/data", logFile());
    ASSERT_NE(service_->port(), 0) << fileText(logFile());
    client_ = service_->client();
  }

  void restart() {
    // The service must stop with result 0 before a second one opens the same data. A failure here
    // returns from restart alone, not from the test that called it.
    ASSERT_EQ(service_->stop(), 0);
    start();
  }

  std::string logFile() const { return folder_.path() + "/service.log"; }

  /// The reply's text after a 200; "" (and a failure) otherwise.
  std::string post(const std::string& path, const std::string& body = "") {
    // The result is empty when no reply came at all, so it is tested before its status is read;
    // the failure message then shows -1.
    auto reply = client_->Post(path, body, "application/json; charset=utf-8");
    EXPECT_TRUE(reply && reply->status == 200) << path << " " << (reply ? reply->status : -1);
    return reply && reply->status == 200 ? reply->body : "";
  }

  std::optional<JsonBody> putJson(const std::string& path) {
    auto reply = client_->Put(path, "{}", "application/json; charset=utf-8");
    EXPECT_TRUE(reply && reply->status == 200) << path;
    return reply && reply->status == 200 ? JsonBody::parse(reply->body) : std::nullopt;
  }

  std::optional<JsonBody> postJson(const std::string& path, const std::string& body = "") {
    return JsonBody::parse(post(path, body));
  }

  /// A bare member id on success.
  std::string logIn(const std::string& email, const std::string& password) {
    // A refused sign-in also arrives with status 200, as a JSON object in place of the bare id, so
    // a caller has to look at the text to know which it got.
    return post(kLogin, R"({"Email":")" + email + R"(","Password":")" + password + R"("})");
  }

  // Gives "" when the reply has no member id, after recording a failure.
  std::string registerMember(const std::string& email, const std::string& name) {
    const auto reply = postJson(kRegister, registration(email, name));
    EXPECT_TRUE(reply && reply->text("RegisterStatusId") == "0");
    return reply ? reply->text("MemberId").value_or("") : "";
  }

  // Members are destroyed in reverse order, so the client and the service go before the folder
  // they work in.
  TempFolder folder_;
  std::optional<ServiceProcess> service_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(Accounts, RegisterLogInAndBeRememberedAfterARestart) {
  const std::string id = registerMember("ana@example.org", "Ana");
  ASSERT_GT(std::stoll(id), 0);
  // The address was registered in lower case, so this sign-in holds only if case is ignored in
  // addresses.
  EXPECT_EQ(logIn("Ana@Example.org", kPassword), id);

  restart();
  EXPECT_EQ(logIn("ana@example.org", kPassword), id);
  const auto profile = postJson(withId(kPrivate, id));
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->text("Id"), id);
  EXPECT_EQ(profile->text("ScreenName"), "Ana");
  EXPECT_EQ(profile->text("Email"), "ana@example.org");
  EXPECT_EQ(profile->text("Gender"), "1");
  // A missing amount falls back to "0" and fails the comparison, so this checks both that the
  // field is there and that a new member starts with something.
  EXPECT_GT(std::stoll(profile->text("GrapeLeaves").value_or("0")), 0);
  EXPECT_GT(std::stoll(profile->text("Crystals").value_or("0")), 0);
  EXPECT_TRUE(profile->text("OrvekLevel"));

  // The same address in other capitals, with an unused name, is still a duplicate after the
  // restart.
  const auto again = postJson(kRegister, registration("ANA@example.org", "Other"));
  ASSERT_TRUE(again);
  EXPECT_NE(again->text("RegisterStatusId"), "0");
  EXPECT_FALSE(again->text("Message").value_or("").empty());
}

/// Refusals that the app shows to the player come as a reply with a status and the reason.
TEST_F(Accounts, ARegistrationIsRefusedWithItsReason) {
  registerMember("gil@example.org", "Gil");
  // Refused at 41 one-byte letters, while the Arabic name below passes with sixty bytes. A limit
  // counted in bytes could not give both results.
  const std::string longName(41, 'n');
  // Thirty Arabic letters, as JSON escapes: sixty bytes, within the length in letters.
  std::string arabicName;
  for (int times = 0; times < 10; ++times) arabicName += "\\u0639\\u0644\\u064a";
  struct Case {
    std::string email, name;
    bool refused;
  };
  // Each refused row has a single cause: a taken address with a new name, a new address with a
  // name that differs from "Gil" in case alone, a malformed address, a name too long, an empty
  // name. The accepted row comes last and must carry a message as well.
  const Case kCases[] = {
      {"gil@example.org", "Gil2", true}, {"gil2@example.org", "GIL", true},
      {"not-an-address", "Gil3", true},  {"gil4@example.org", longName, true},
      {"gil5@example.org", "", true},    {"gil6@example.org", arabicName, false},
  };
  for (const Case& each : kCases) {
    const auto reply = postJson(kRegister, registration(each.email, each.name));
    ASSERT_TRUE(reply) << each.email;
    EXPECT_EQ(reply->text("RegisterStatusId") != "0", each.refused) << each.email;
    EXPECT_FALSE(reply->text("Message").value_or("").empty()) << each.email;
  }
}

TEST_F(Accounts, AWrongPasswordOrAnUnknownAddressIsRefusedWithoutAMemberId) {
  registerMember("bo@example.org", "Bo");
  // The first password differs from the right one in the case of a single letter, so a comparison
  // that ignored case would be caught.
  for (const auto& [email, password] :
       {std::pair{"bo@example.org", "c0rrect-h0rse-battery"}, std::pair{"bo@example.org", ""},
        std::pair{"nobody@example.org", kPassword}}) {
    const auto refusal = JsonBody::parse(logIn(email, password));
    ASSERT_TRUE(refusal) << email << " " << password;
    EXPECT_FALSE(refusal->has("MemberId"));
    EXPECT_FALSE(refusal->text("Message").value_or("").empty());
  }
}

TEST_F(Accounts, ThePublicProfileLeavesOutWhatOnlyTheMemberSees) {
  const std::string id = registerMember("cy@example.org", "Cy");
  const auto profile = postJson(withId(kPublic, id), R"({"UserID":")" + id + R"("})");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->text("Id"), id);
  EXPECT_EQ(profile->text("ScreenName"), "Cy");
  EXPECT_TRUE(profile->text("GamesWon") && profile->text("GamesLost") && profile->text("Level"));
  EXPECT_FALSE(profile->has("Email"));
  EXPECT_FALSE(profile->has("Crystals"));
}

TEST_F(Accounts, NoPasswordReachesTheDatabaseOrTheLog) {
  registerMember("di@example.org", "Di");
  logIn("di@example.org", kPassword);
  logIn("di@example.org", "wrong-guess-Zebra");
  // Stopped first, so that what the service writes while shutting down is searched too.
  ASSERT_EQ(service_->stop(), 0);
  std::string stored;
  for (const auto& file : std::filesystem::directory_iterator(folder_.path() + "/data")) {
    stored += fileText(file.path().string());
  }
  stored += fileText(logFile());
  // Guards the two searches below, which would also succeed on an empty text, for instance if no
  // file could be read.
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find(kPassword), std::string::npos);
  EXPECT_EQ(stored.find("wrong-guess-Zebra"), std::string::npos);
}

/// What a request came to: its status and body, or why no reply came.
std::string outcome(const httplib::Result& reply) {
  if (!reply) return "no reply: " + httplib::to_string(reply.error());
  return std::to_string(reply->status) + " " + reply->body;
}

/// Requests arrive on the server's threads at once, from more members than it has threads and than a short
/// queue of connections holds; each member is answered and gets an id of its own.
TEST_F(Accounts, MembersRegisteringTogetherEachGetTheirOwnId) {
  constexpr int kMembers = 24;
  // Sized in advance so that each thread writes to its own elements; no lock is needed, as the
  // vectors are not resized while threads run.
  std::vector<std::string> ids(kMembers), failures(kMembers);
  std::vector<std::thread> threads;
  threads.reserve(kMembers);
  for (int n = 0; n < kMembers; ++n) {
    // `n` is captured by value because the loop goes on changing it. The vectors are captured by
    // reference and outlive the threads, which are joined below before they are read.
    threads.emplace_back([this, n, &ids, &failures] {
      const std::string name = "Player" + std::to_string(n);
      // A client for each thread gives each member a connection of its own rather than taking
      // turns on `client_`.
      auto client = service_->client();
      auto reply = client->Post(kRegister, registration(name + "@example.org", name), "application/json");
      if (!reply || reply->status != 200) {
        failures[n] = "register: " + outcome(reply);
        return;
      }
      auto login =
          client->Post(kLogin, R"({"Email":")" + name + R"(@example.org","Password":")" + kPassword + R"("})",
                       "application/json");
      if (login && login->status == 200)
        ids[n] = login->body;
      else
        failures[n] = "log in: " + outcome(login);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int n = 0; n < kMembers; ++n) EXPECT_EQ(failures[n], "") << "Player" << n;
  std::set<std::string> distinct(ids.begin(), ids.end());
  // Two members with the same id would leave 23 entries. One failed member would still leave 24,
  // since its "" counts as a distinct text, so the check on `failures` above is needed as well.
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kMembers)) << fileText(logFile());
}

TEST_F(Accounts, GameServiceAddressIsOnLoopback) {
  const auto address = postJson("/v0.1/ip/ipaddress");
  ASSERT_TRUE(address);
  EXPECT_EQ(address->text("ServerName"), "127.0.0.1");
  EXPECT_GT(std::stoi(address->text("Port").value_or("0")), 0);
}

TEST_F(Accounts, AGuestGetsAnAccountOfItsOwnThatNoPasswordOpens) {
  // Takes the name that the first guest would get. The test relies on that guest receiving id
  // 10002 in a fresh data folder.
  registerMember("guest@example.org", "Guest10002");
  std::set<std::string> ids;
  // Two guests send the identical "1", to show that equal requests still make separate accounts.
  for (const char* gender : {"0", "1", "1"}) {
    const std::string id =
        post("/v0.1/members/createnewguest", R"({"gender":")" + std::string(gender) + R"("})");
    ASSERT_GT(std::stoll(id), 0);
    ids.insert(id);
    const auto profile = postJson(withId(kPrivate, id));
    ASSERT_TRUE(profile);
    // Only the beginning is compared, because a guest whose name is taken gets a suffix, as in
    // "Guest10002_1".
    EXPECT_TRUE(profile->text("ScreenName").value_or("").starts_with("Guest" + id)) << id;
    EXPECT_EQ(profile->text("Gender"), gender);
    EXPECT_EQ(profile->text("Email"), "");
  }
  EXPECT_EQ(ids.size(), 3u);
  // The first guest's own name was taken by a member, so it got a further number.
  const auto second = postJson(withId(kPrivate, "10002"));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->text("ScreenName"), "Guest10002_1");
  // Guests have an empty address, so a sign-in with an empty address and password must not match
  // one of them.
  EXPECT_FALSE(JsonBody::parse(logIn("", ""))->has("MemberId"));
}

/// The social road: no account yet, a free name, registration with the identity, then signing in by it.
TEST_F(Accounts, ASocialIdentityRegistersOnceAndSignsIn) {
  const std::string byIdentity = R"({"FbId":"4242"})";
  // Goes through post and not postJson, because the same request returns a bare id once the
  // identity is known, as it does further down.
  const auto unknown = JsonBody::parse(post(kLogin, byIdentity));
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(unknown->has("MemberId"));

  EXPECT_EQ(post("/v0.1/members/DisplayNameExists?DisplayName=Eve_S"), "false");
  const auto reply = postJson(kRegister, registration("", "Eve_S", "4242"));
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->text("RegisterStatusId"), "0");
  const std::string id = reply->text("MemberId").value_or("");
  // Registered as "Eve_S" and asked for as "eve_s": the name check ignores case.
  EXPECT_EQ(post("/v0.1/members/DisplayNameExists?DisplayName=eve_s"), "true");

  // The identity already belongs to this member since registration, and associating it again with
  // the same member must succeed.
  const auto associated = putJson("/v0.1/members/facebookassociate?facebookid=4242&memberid=" + id);
  ASSERT_TRUE(associated);
  EXPECT_EQ(associated->text("RegisterStatusId"), "0");
  EXPECT_EQ(post(kLogin, byIdentity), id);
  EXPECT_EQ(postJson(withId(kPrivate, id))->text("FbId"), "4242");

  const std::string other = registerMember("fay@example.org", "Fay");
  const auto taken = putJson("/v0.1/members/facebookassociate?facebookid=4242&memberid=" + other);
  ASSERT_TRUE(taken);
  EXPECT_NE(taken->text("RegisterStatusId"), "0");
  // The refused association must not have moved the identity: it still opens the first member's
  // account.
  EXPECT_EQ(post(kLogin, byIdentity), id);
}

}  // namespace
}  // namespace dovrin::service::test
