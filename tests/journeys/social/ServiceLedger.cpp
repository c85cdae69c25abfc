/*
 * Asks and changes the service's data without any app, so that a test can prepare members and
 * check what the service itself holds. The HTTP calls share one client and build their paths from
 * a member id, such as registerMember returns. Answers that are read go through parsed() and
 * textOf(), so a failed request comes out as empty text, an empty list or zero, and not as an
 * error. setAway goes another way and writes to the service's database file in the data folder.
 */
#include "tests/journeys/social/ServiceLedger.h"

#include <jansson.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>

namespace dovrin::test {
namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kRegister[] = "/v0.1/members/?Referred=false&IsAutoVerified=true";
constexpr int kTimeoutSeconds = 10;
constexpr int kOk = 200;
constexpr int kBusyMillis = 10000;
constexpr char kStore[] = "/members.db";

using JsonValue = std::unique_ptr<json_t, decltype(&json_decref)>;

// Null stands for no answer, a status other than 200 or a body that is not JSON. Jansson's getters
// accept null, so callers read on without a check and end with empty values. The returned pointer
// owns the whole tree.
JsonValue parsed(const httplib::Result& result) {
  return JsonValue(result && result->status == kOk
                       ? json_loadb(result->body.data(), result->body.size(), 0, nullptr)
                       : nullptr,
                   &json_decref);
}

/// A value the service writes as a text or a number, as text.
std::string textOf(const json_t* object, const char* key) {
  // The value is borrowed from the object and must not be released here. Both 250 and "250" give
  // the text 250; a missing key or another type gives the empty text.
  const json_t* value = json_object_get(object, key);
  if (json_is_integer(value)) return std::to_string(json_integer_value(value));
  return json_is_string(value) ? json_string_value(value) : "";
}

std::string members(const std::string& member) { return "/v0.1/members/" + member; }

}  // namespace

ServiceLedger::ServiceLedger(int port, std::string dataDir)
    : client_("127.0.0.1", port), dataDir_(std::move(dataDir)) {
  client_.set_connection_timeout(kTimeoutSeconds);
  client_.set_read_timeout(kTimeoutSeconds);
}

std::string ServiceLedger::crystals(const std::string& member) {
  // The parsed tree lives until the end of this statement, long enough for textOf() to copy the
  // value out.
  return textOf(parsed(client_.Post(members(member) + "?InfoLevel=Private", "", kJson)).get(), "Crystals");
}

int ServiceLedger::owned(const std::string& member, int product) {
  const JsonValue closet = parsed(client_.Post(members(member) + "/closet", "", kJson));
  const json_t* items = json_object_get(json_object_get(closet.get(), "data"), "Items");
  int uses = 0;
  // The quantities of all entries of the product are added up: entries of 3 and 2 give 5. A failed
  // request has no array, whose size counts as 0, so the result is 0.
  for (std::size_t index = 0; index < json_array_size(items); ++index) {
    const json_t* item = json_array_get(items, index);
    if (std::atoi(textOf(item, "ProductId").c_str()) == product)
      uses += std::atoi(textOf(item, "Quantity").c_str());
  }
  return uses;
}

std::vector<std::string> ServiceLedger::friendsOf(const std::string& member) {
  const JsonValue list = parsed(client_.Post(members(member) + "/androidfriends", "", kJson));
  std::vector<std::string> names;
  const json_t* items = json_object_get(list.get(), "Items");
  for (std::size_t index = 0; index < json_array_size(items); ++index)
    names.push_back(textOf(json_array_get(items, index), "ScreenName"));
  // The names keep the service's order, which tests compare as it stands.
  return names;
}

bool ServiceLedger::buy(const std::string& member, int product) {
  const std::string body = R"({"ProductId":")" + std::to_string(product) + R"(","Attributes":""})";
  const auto reply =
      client_.Post(members(member) + "/cart/1/items?InstantBuy=true&withCrystals=true", body, kJson);
  // The reply is tested before its status is read, as it holds no response when the request
  // failed.
  return reply && reply->status == kOk;
}

std::string ServiceLedger::registerMember(const std::string& nickname) {
  // The e-mail is made from the nickname, so members with different nicknames also differ in
  // address.
  const std::string body = R"({"LanguageId":"1","ScreenName":")" + nickname + R"(","Email":")" + nickname +
                           R"(@example.org","Gender":"0","Location":"India","SourceAppId":"7",)"
                           R"("Password":"secret-enough","FacebookId":"-1","ReceiveEmails":"false"})";
  const JsonValue reply = parsed(client_.Post(kRegister, body, kJson));
  // A refused registration can still answer 200, so the status in the body decides; the empty text
  // means that no member was made.
  return textOf(reply.get(), "RegisterStatusId") == "0" ? textOf(reply.get(), "MemberId") : "";
}

bool ServiceLedger::befriend(const std::string& asker, const std::string& accepter,
                             const std::string& accepterName) {
  if (!askFriendship(asker, accepterName)) return false;
  // The request was sent by nickname but is accepted by id, so accepter and accepterName must mean
  // the same member. The path holds the accepter first, then the asker.
  const auto accepted =
      client_.Put(members(accepter) + "/friendrequests/" + asker + "?Accept=true", "{}", kJson);
  return accepted && accepted->status == kOk;
}

bool ServiceLedger::askFriendship(const std::string& asker, const std::string& nickname) {
  const auto asked = client_.Post(members(asker) + "/friendrequests/displayname/" + nickname, "{}", kJson);
  // True means only that the request was taken; the friendship waits for the other's acceptance.
  return asked && asked->status == kOk;
}

/// The service may be writing at the same moment: the store waits for its turn.
bool ServiceLedger::setAway(const std::string& member) {
  sqlite3* store = nullptr;
  bool done = sqlite3_open((dataDir_ + kStore).c_str(), &store) == SQLITE_OK;
  sqlite3_stmt* update = nullptr;
  // Each step runs only if those before it succeeded, and the busy timeout is set before the first
  // statement that may meet a lock. An unknown id still ends in SQLITE_DONE but changes no row, so
  // the count of 1 is what proves the update.
  done = done && sqlite3_busy_timeout(store, kBusyMillis) == SQLITE_OK &&
         sqlite3_prepare_v2(store, "UPDATE members SET last_activity = 0 WHERE id = ?1", -1, &update,
                            nullptr) == SQLITE_OK &&
         sqlite3_bind_int64(update, 1, std::atoll(member.c_str())) == SQLITE_OK &&
         sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(store) == 1;
  // The statement goes before the connection, because sqlite3_close refuses while one is open.
  // Both calls accept null, so this also serves the paths that failed early.
  sqlite3_finalize(update);
  sqlite3_close(store);
  return done;
}

}  // namespace dovrin::test
