// Input that the app never sends: each gets an HTTP error or a refusal, and the service keeps serving
// with its data whole.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/service/Json.h"
#include "tests/platform/service/ServiceProcess.h"

namespace dovrin::service::test {
namespace {

constexpr char kRegister[] = "/v0.1/members/?Referred=false&IsAutoVerified=true";
constexpr char kLogin[] = "/v0.1/authentication/?IsEmailAuthentication=true&IsKeepLoggedInToken=true";
// Names member 77, whom the table's test never registers, so a well-formed purchase through this
// path ends in 404.
constexpr char kBuy[] = "/v0.1/members/77/cart/1/items?InstantBuy=true&withCrystals=true";
/// Far above the largest body the service reads.
constexpr std::size_t kHugeBody = 8 * 1024 * 1024;

// One row of the table: the request to send and the status it must get. `what` appears in failure
// messages, the one way to tell which row failed.
struct BadRequest {
  const char* what;
  const char* method;
  std::string path;
  std::string body;
  int status;
};

// Supplies the fields that are the same in all registrations. The rest is pasted in as raw JSON,
// so a row can leave a field out or give it the wrong type, and that stays the one thing wrong
// with the body.
std::string registration(const std::string& fields) {
  return R"({"LanguageId":"1","ReceiveEmails":"false","Location":"India","SourceAppId":"7",)" + fields + "}";
}

// The test registers nobody before sending these, so ids such as 77, 78 and 88 belong to no
// member. That separates the two common answers: 400 for a request whose form is wrong, 404 for a
// sound one that finds nothing. For example, answering a friend request with Accept=maybe gives
// 400, while Accept=true on the same path gives 404. An id that is text in the path of a member
// also gives 404, unlike zero or a number past 64 bits, which give 400. Adding a successful
// registration here could change the 404 rows.
const BadRequest kBadRequests[] = {
    {"login body not JSON", "POST", kLogin, "Email=a&Password=b", 400},
    {"login body an array", "POST", kLogin, R"(["a","b"])", 400},
    {"login without a password", "POST", kLogin, R"({"Email":"a@b.c"})", 400},
    {"login password a number", "POST", kLogin, R"({"Email":"a@b.c","Password":12})", 400},
    {"login social id an object", "POST", kLogin, R"({"FbId":{"x":"1"}})", 400},
    {"login body cut off", "POST", kLogin, R"({"Email":"a@b.c","Pass)", 400},
    {"login with duplicate keys", "POST", kLogin, R"({"Email":"a","Email":"b","Password":"c"})", 400},
    {"registration without a nickname", "POST", kRegister,
     registration(R"("Email":"n@b.c","Gender":"1","Password":"p")"), 400},
    {"registration gender a number", "POST", kRegister,
     registration(R"("Email":"n@b.c","ScreenName":"N","Gender":1,"Password":"p")"), 400},
    {"registration gender out of range", "POST", kRegister,
     registration(R"("Email":"n@b.c","ScreenName":"N","Gender":"7","Password":"p")"), 400},
    {"registration e-mail null", "POST", kRegister,
     registration(R"("Email":null,"ScreenName":"N","Gender":"1","Password":"p")"), 400},
    {"huge body", "POST", kRegister, std::string(kHugeBody, 'x'), 413},
    {"member id zero", "POST", "/v0.1/members/0?InfoLevel=Private", "", 400},
    {"member id past 64 bits", "POST", "/v0.1/members/99999999999999999999999?InfoLevel=Private", "", 400},
    {"no such member", "POST", "/v0.1/members/77?InfoLevel=Private", "", 404},
    {"member id with SQL", "POST", "/v0.1/members/1%20OR%201=1?InfoLevel=Private", "", 404},
    {"association without an id", "PUT", "/v0.1/members/facebookassociate?facebookid=5", "{}", 400},
    {"association member id text", "PUT", "/v0.1/members/facebookassociate?facebookid=5&memberid=x", "{}",
     400},
    {"name check without a name", "POST", "/v0.1/members/DisplayNameExists", "", 400},
    {"activity of no member", "PUT", "/v0.1/members/88/UpdateLastActivity?sourceAppId=7", "{}", 404},
    {"friends of no member", "POST", "/v0.1/members/77/androidfriends", "", 404},
    {"friend requests of no member", "POST", "/v0.1/members/77/friendrequests", "", 404},
    {"answer without Accept", "PUT", "/v0.1/members/77/friendrequests/78", "{}", 400},
    {"answer Accept neither", "PUT", "/v0.1/members/77/friendrequests/78?Accept=maybe", "{}", 400},
    {"answer of no member", "PUT", "/v0.1/members/77/friendrequests/78?Accept=true", "{}", 404},
    {"request to no nickname", "POST", "/v0.1/members/77/friendrequests/displayname/Nobody?autoAccept=false",
     R"({"displayname":"Nobody"})", 404},
    {"request to a nickname with SQL", "POST",
     "/v0.1/members/77/friendrequests/displayname/x%27%20OR%20%271%27%3D%271?autoAccept=false", "{}", 404},
    {"removing one not a friend", "DELETE", "/v0.1//members/77/friends/78", "{}", 404},
    {"removing a friend id text", "DELETE", "/v0.1//members/77/friends/x", "{}", 404},
    {"notifications without a member", "POST", "/v0.1/notifications/?RecordCount=10&TypeId=9&IsRead=false",
     "", 400},
    {"notifications of count zero", "POST",
     "/v0.1/notifications/?MemberId=77&RecordCount=0&TypeId=9&IsRead=false", "", 400},
    {"notifications type negative", "POST",
     "/v0.1/notifications/?MemberId=77&RecordCount=10&TypeId=-9&IsRead=false", "", 400},
    {"notifications read neither", "POST",
     "/v0.1/notifications/?MemberId=77&RecordCount=10&TypeId=9&IsRead=no", "", 400},
    {"notifications of no member", "POST",
     "/v0.1/notifications/?MemberId=77&RecordCount=10&TypeId=9&IsRead=false", "", 404},
    {"mark read body not JSON", "PUT", "/v0.1/notifications/5", "IsRead=true", 400},
    {"mark read with a boolean", "PUT", "/v0.1/notifications/5", R"({"IsRead":true})", 400},
    {"mark read of no notification", "PUT", "/v0.1/notifications/5", R"({"IsRead":"true"})", 404},
    {"products without a category", "POST", "/v0.1/products/", "", 400},
    {"products of a category named", "POST", "/v0.1/products/?CategoryId=gestures", "", 400},
    {"closet of no member", "POST", "/v0.1/members/77/closet", "", 404},
    {"purchase body not JSON", "POST", kBuy, "ProductId=168", 400},
    {"purchase product a number", "POST", kBuy, R"({"ProductId":168})", 400},
    {"purchase by no member", "POST", kBuy, R"({"ProductId":"168"})", 404},
    {"upgrade without a level", "POST", "/v0.1/members/77/orvekUpgrade", R"({"Amount":"100"})", 400},
    {"upgrade by no member", "POST", "/v0.1/members/77/orvekUpgrade", R"({"OrvekLevel":"2"})", 404},
    {"wearing no item", "PUT", "/v0.1/members/77/closet/5/wearitem", "{}", 404},
    {"using at game zero", "PUT", "/v0.1/members/77/closet/5/0/consumeItem", "{}", 400},
    {"guest gender a number", "POST", "/v0.1/members/createnewguest", R"({"gender":1})", 400},
    {"guest without a gender", "POST", "/v0.1/members/createnewguest", "{}", 400},
    {"push without a game", "POST", "/v0.1/pushnotifications/push?fromMemberId=77&toMemberId=78", "", 400},
    {"push between no members", "POST", "/v0.1/pushnotifications/push?fromMemberId=77&toMemberId=78&gameId=5",
     "", 404},
    {"device without an id", "POST", "/v0.1/members/android/AssociateRegistrationDeviceId?memberId=77", "",
     400},
    {"device of no member", "POST",
     "/v0.1/members/android/AssociateRegistrationDeviceId?memberId=77&registrationDeviceId=d", "", 404},
    {"social friends not a list", "POST", "/v0.1/members/77/friends/facebook", R"({"FriendsList":"5"})", 400},
    {"social friends of numbers", "POST", "/v0.1/members/77/friends/facebook", R"({"FriendsList":[5]})", 400},
    {"social friends of no member", "POST", "/v0.1/members/77/friends/facebook", R"({"FriendsList":[]})",
     404},
    {"unknown path", "POST", "/v0.1/nothing/here", "", 404},
    {"wrong method", "GET", kLogin, "", 404},
};

// Each test has a service of its own on an empty folder. Within the table's test one process takes
// all the rows, so damage done by one request can show up in those after it.
class BadRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    service_.emplace(folder_.path() + "/data", folder_.path() + "/service.log");
    // Port 0 means the service did not come up; the fatal failure keeps the test body from running
    // without a client.
    ASSERT_NE(service_->port(), 0);
    client_ = service_->client();
  }

  // Returns the raw result without checking it, since here an error status is the expected
  // outcome. A method other than PUT, GET or DELETE is sent as POST, and GET drops the body.
  httplib::Result send(const char* method, const std::string& path, const std::string& body) {
    constexpr char kJson[] = "application/json";
    // Wrapped in a string_view so that the characters are compared; comparing two char pointers
    // would compare addresses.
    if (std::string_view(method) == "PUT") return client_->Put(path, body, kJson);
    if (std::string_view(method) == "GET") return client_->Get(path);
    if (std::string_view(method) == "DELETE") return client_->Delete(path, body, kJson);
    return client_->Post(path, body, kJson);
  }

  // Returns the whole JSON reply, not the id. A refusal can come with status 200 too, so the
  // caller must still look at RegisterStatusId; "" means that no such reply came. Email and name
  // are pasted unescaped, which allows an apostrophe but not a double quote or a backslash.
  std::string registered(const std::string& email, const std::string& name) {
    const std::string fields =
        R"("Email":")" + email + R"(","ScreenName":")" + name + R"(","Gender":"0","Password":"pw")";
    auto reply = client_->Post(kRegister, registration(fields), "application/json");
    return reply && reply->status == 200 ? reply->body : "";
  }

  // Declared first and so destroyed last, after the client and the service that uses the folder.
  TempFolder folder_;
  std::optional<ServiceProcess> service_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(BadRequests, EachGetsAnErrorAndTheServiceKeepsServing) {
  for (const BadRequest& bad : kBadRequests) {
    const auto reply = send(bad.method, bad.path, bad.body);
    // Fatal, because the status of a missing reply cannot be read. A wrong status below is not
    // fatal, so one run reports all the rows that differ.
    ASSERT_TRUE(reply) << bad.what;
    EXPECT_EQ(reply->status, bad.status) << bad.what;
    // A plain request after each row ties a crash or a hang to the row that caused it, not to a
    // later one.
    const auto alive = client_->Post("/v0.1/ip/ipaddress", "", "application/json");
    ASSERT_TRUE(alive && alive->status == 200) << "after " << bad.what;
  }
}

/// Texts that would change a statement if they were pasted into one are only texts.
TEST_F(BadRequests, SqlLookingTextsAreOnlyTexts) {
  // If pasted into a quoted SQL value, the apostrophe and bracket would end the statement early,
  // the middle would drop the table, and the dashes would comment out what is left.
  const std::string name = "x'); DROP TABLE members; --";
  const auto reply = JsonBody::parse(registered("o'hara@example.org", name));
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->text("RegisterStatusId"), "0");
  const std::string id = reply->text("MemberId").value_or("");

  // Each address aims at a different mistake: the first would make a pasted condition true for all
  // rows, the second would comment out whatever follows the address, and "%" would match any
  // address if it were compared with LIKE.
  for (const char* email : {"' OR '1'='1", "o'hara@example.org' --", "%"}) {
    auto refusal = client_->Post(
        kLogin, R"({"Email":")" + std::string(email) + R"(","Password":"' OR 1=1 --"})", "application/json");
    // Status 200 is right even here: a refused sign-in is an ordinary reply, and what marks it is
    // the absence of MemberId.
    ASSERT_TRUE(refusal && refusal->status == 200) << email;
    EXPECT_FALSE(JsonBody::parse(refusal->body)->has("MemberId")) << email;
  }
  // The real address contains an apostrophe as well and must still be found, so an implementation
  // that rejected or stripped quotes would fail here. The reply to a good sign-in is the bare id.
  auto login = client_->Post(kLogin, R"({"Email":"o'hara@example.org","Password":"pw"})", "application/json");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->body, id);
  auto profile = client_->Post("/v0.1/members/" + id + "?InfoLevel=Public", "", "application/json");
  ASSERT_TRUE(profile && profile->status == 200);
  // Shows both that the members table is still there and that the name came back character for
  // character.
  EXPECT_EQ(JsonBody::parse(profile->body)->text("ScreenName"), name);
  auto taken =
      client_->Post("/v0.1/members/DisplayNameExists?DisplayName=x%27%29%3B%20DROP%20TABLE%20members%3B%20--",
                    "", "application/json");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->body, "true");
}

}  // namespace
}  // namespace dovrin::service::test
