/*
 * Each request goes through one HTTP client and comes back as a Reply that can be examined even
 * when the call failed. The process and its client are replaced together by start(), while the
 * data folder lives as long as the fixture, so members registered before restart() can be looked
 * up after it.
 */
#include "tests/platform/service/ServiceFixture.h"

namespace dovrin::service::test {
namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kRegister[] = "/v0.1/members/?Referred=false&IsAutoVerified=true";

Reply parsed(const httplib::Result& result) {
  Reply reply;
  // Without a response the status stays -1 and the JSON null, so text() gives "".
  if (!result) return reply;
  reply.status = result->status;
  reply.body = result->body;
  // The length is passed because a body may be binary, such as a picture; when it does not parse,
  // json is null and body still holds the bytes.
  reply.json.reset(json_loadb(result->body.data(), result->body.size(), 0, nullptr));
  return reply;
}

}  // namespace

std::string textOf(const json_t* object, const char* key) {
  // Jansson returns null for a null object, and null is not a string, so a missing parent also
  // ends as "".
  const json_t* value = json_object_get(object, key);
  return json_is_string(value) ? json_string_value(value) : "";
}

std::string Reply::text(const char* key) const { return textOf(json.get(), key); }

void ServiceFixture::SetUp() {
  ASSERT_FALSE(folder_.path().empty());
  start();
}

void ServiceFixture::start() {
  service_.emplace(dataDir(), folder_.path() + "/service.log");
  ASSERT_NE(service_->port(), 0);
  // The client is made anew because it belongs to the process just started.
  client_ = service_->client();
}

void ServiceFixture::restart() {
  // An exit code other than 0 ends restart() here, with no new process started.
  ASSERT_EQ(service_->stop(), 0);
  start();
}

Reply ServiceFixture::post(const std::string& path, const std::string& body) {
  return parsed(client_->Post(path, body, kJson));
}

Reply ServiceFixture::put(const std::string& path, const std::string& body) {
  return parsed(client_->Put(path, body, kJson));
}

Reply ServiceFixture::get(const std::string& path) { return parsed(client_->Get(path)); }

Reply ServiceFixture::remove(const std::string& path) { return parsed(client_->Delete(path, "{}", kJson)); }

std::string ServiceFixture::registerMember(const std::string& name) {
  const std::string body = R"({"LanguageId":"1","ScreenName":")" + name + R"(","Email":")" + name +
                           R"(@example.org","Gender":"0","Location":"India","SourceAppId":"7",)"
                           R"("Password":"pw","FacebookId":"-1"})";
  const Reply reply = post(kRegister, body);
  // A refused registration does not stop the test, and the id returned may then be empty.
  EXPECT_EQ(reply.text("RegisterStatusId"), "0") << name;
  return reply.text("MemberId");
}

Reply ServiceFixture::profile(const std::string& id) {
  return post("/v0.1/members/" + id + "?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Private");
}

}  // namespace dovrin::service::test
