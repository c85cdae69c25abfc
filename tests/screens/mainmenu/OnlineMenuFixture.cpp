#include "tests/screens/mainmenu/OnlineMenuFixture.h"

#include <jansson.h>

#include <chrono>

#include "foundation/settings/SettingKeys.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "screens/menus/KRMGamesPollerController.h"
#include "services/model/KRMModel.h"
#include "services/rest/ReplyParser.h"
#include "tests/screens/home/HomeFixture.h"

namespace dovrin::test {
namespace {

constexpr double kRealSeconds = 10;
constexpr char kRestAddress[] = "dovrin.rest.address";
constexpr char kRegister[] = "/v0.1/members/?Referred=false&IsAutoVerified=true";
constexpr char kJson[] = "application/json; charset=utf-8";

// A null object, a missing key and a value that is not a string all read as empty text, so a
// failed reply can be passed straight in. A status sent as the number 0 would read as empty, not
// as "0".
std::string textOf(const json_t* object, const char* key) {
  const json_t* value = json_object_get(object, key);
  return json_is_string(value) ? json_string_value(value) : "";
}

using JsonValue = std::unique_ptr<json_t, decltype(&json_decref)>;

// Null when no answer came or the body is not JSON. The HTTP status is not looked at.
JsonValue parsed(const httplib::Result& result) {
  return JsonValue(result ? json_loadb(result->body.data(), result->body.size(), 0, nullptr) : nullptr,
                   &json_decref);
}

}  // namespace

OnlineMenuTest::OnlineMenuTest(const std::string& language) : app_(App::Options{.language = language}) {
  // The app's own games poller would ask the service at moments of its own.
  if (KRMGamesPollerController* poller = rootOf().getGamesPoller())
    engine::Director::getInstance().getScheduler().unschedule(poller, KRMGamesPollerController::kPollKey);
}

OnlineMenuTest::~OnlineMenuTest() {
  // The address property and the stored member id live outside the fixture and would otherwise
  // carry over into the next test.
  setJavaProperty(kRestAddress, "");
  engine::Settings::getInstance().removeKey(setting::kMemberId);
}

void OnlineMenuTest::startService() {
  service_.emplace(folder_ / "data", folder_ / "service.log");
  // A failed assertion leaves this function only: the test goes on, with `client_` and the app's
  // address as they were.
  ASSERT_NE(service_->port(), 0) << "the service did not start";
  client_ = service_->client();
  setJavaProperty(kRestAddress, "http://127.0.0.1:" + std::to_string(service_->port()));
}

LoopbackRestService& OnlineMenuTest::serve(std::map<std::string, std::string> replies) {
  standIn_ = std::make_unique<LoopbackRestService>(std::move(replies));
  setJavaProperty(kRestAddress, standIn_->address());
  return *standIn_;
}

std::string OnlineMenuTest::registerMember(const std::string& name) {
  // The name goes into the JSON as it stands, so it must hold no quote or backslash.
  const std::string body = R"({"LanguageId":"1","ScreenName":")" + name + R"(","Email":")" + name +
                           R"(@example.org","Gender":"0","Location":"India","SourceAppId":"7",)"
                           R"("Password":"secret-enough","FacebookId":"-1","ReceiveEmails":"false"})";
  const JsonValue reply = parsed(client_->Post(kRegister, body, kJson));
  // A refusal is reported but does not stop the test, and the id returned is then whatever the
  // reply held, possibly empty.
  EXPECT_EQ(textOf(reply.get(), "RegisterStatusId"), "0") << name;
  return textOf(reply.get(), "MemberId");
}

void OnlineMenuTest::befriend(const std::string& asker, const std::string& accepter) {
  // The request for friendship names the other member by display name, not by id, so the name is
  // looked up first. It is put into the path unescaped.
  const JsonValue profile =
      parsed(client_->Post("/v0.1/members/" + accepter + "?InfoLevel=Public", "", kJson));
  const std::string name = textOf(profile.get(), "ScreenName");
  // Without automatic acceptance the request stays open for the second member to accept below.
  const auto asked = client_->Post(
      "/v0.1/members/" + asker + "/friendrequests/displayname/" + name + "?autoAccept=false", "{}", kJson);
  ASSERT_TRUE(asked && asked->status == 200);
  const auto accepted =
      client_->Put("/v0.1/members/" + accepter + "/friendrequests/" + asker + "?Accept=true", "{}", kJson);
  ASSERT_TRUE(accepted && accepted->status == 200);
}

std::vector<std::string> OnlineMenuTest::friendsOf(const std::string& memberId) {
  const JsonValue list = parsed(client_->Post("/v0.1/members/" + memberId + "/androidfriends", "", kJson));
  std::vector<std::string> names;
  const json_t* items = json_object_get(list.get(), "Items");
  // A failed or garbled reply has no items and gives an empty list, so an empty result alone does
  // not prove that the member has no friends.
  for (std::size_t index = 0; index < json_array_size(items); ++index)
    names.push_back(textOf(json_array_get(items, index), "ScreenName"));
  return names;
}

KRMUserModel& OnlineMenuTest::member() { return *KRMDovrinUILayer::sharedModel()->getuserModel(); }

KRMMainMenuView& OnlineMenuTest::showMenuAs(const std::string& memberId, const std::string& name) {
  // The member and the mode are set before the menu is shown, because the menu asks for the friend
  // list as it opens and the member's id is part of that address.
  engine::Settings::getInstance().setStringForKey(setting::kMemberId, memberId);
  member().setMemberID(memberId);
  member().setDisplayName(name);
  controller().setIsLocal(false);
  rootOf().gotoView(&controller());
  app_.step();
  KRMMainMenuView* menu = controller().getMenuView();
  EXPECT_NE(menu, nullptr);
  return *menu;
}

void OnlineMenuTest::loadProfileOf(const std::string& memberId) {
  const httplib::Result reply = client_->Post("/v0.1/members/" + memberId + "?InfoLevel=Private", "", kJson);
  // This fails only when no answer came at all. An error status still counts as an answer and is
  // left to the parsing below.
  ASSERT_TRUE(reply) << "the service did not answer";
  const engine::Ref<engine::Dictionary> profile = parseReply(reply->body);
  ASSERT_NE(profile, nullptr) << reply->body;
  member().SetData(*profile);
}

bool OnlineMenuTest::drainUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRealSeconds);
  // The condition is tested before the deadline: one that already holds runs no frame, and one met
  // by the last frame counts even if that frame ended late.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app_.host().frame(0, /*draw=*/false);
  }
  return true;
}

bool OnlineMenuTest::drainReplies() {
  // Only the controller's own requests are counted. A loader of another part of the menu may still
  // be waiting for its reply.
  return drainUntil([this] { return controller().getRequestsInFlight().empty(); });
}

std::vector<engine::Ref<engine::Dictionary>> OnlineMenuTest::requestsOf(std::string_view action) const {
  std::vector<engine::Ref<engine::Dictionary>> found;
  for (const engine::Ref<engine::Dictionary>& request : navigation_.requests())
    if (request->getString("action") == action) found.push_back(request);
  return found;
}

}  // namespace dovrin::test
