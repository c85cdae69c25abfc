// The login road against a web service on the loopback interface that answers each path with a set text:
// only a member id, and then a profile with an "Id", sign a member in; an error text in their place is a
// failure. A login remembers a digest of the password, never the password.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/host/JavaMachine.h"
#include "screens/account/AccountValues.h"
#include "screens/account/KRMLoginController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "services/model/KRMModel.h"
#include "services/model/KRMUserModel.h"
#include "tests/screens/account/AccountFixture.h"
#include "tests/screens/start/LoopbackRestService.h"

namespace dovrin::test {
namespace {

constexpr char kRestSetting[] = "dovrin.rest.address";
constexpr char kAuthentication[] =
    "/v0.1/authentication/?IsEmailAuthentication=true&IsKeepLoggedInToken=true";
constexpr char kProfile[] = "/v0.1/members/10001?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Private";
constexpr char kAddress[] = "/v0.1/ip/ipaddress";
constexpr char kProfileReply[] = R"({"Id":"10001","ScreenName":"Ali","FbId":null,"PhotoId":"0"})";
constexpr char kEmail[] = "ali@example.com";
constexpr char kPassword[] = "s3cret-Word";

using Paths = std::vector<std::string>;

std::string fileText(const std::string& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class LoginRoad : public AccountFixture {
 protected:
  /// Logs in through the login form's controller against a service with these answers; the requests of
  /// the road that it received, in order.
  Paths logIn(const std::map<std::string, std::string>& replies) {
    LoopbackRestService service(replies);
    host::JavaMachine::setProperty(kRestSetting, service.address());
    log_.clear();
    rootOf().getLoginController()->verifyLogin(kEmail, kPassword);
    EXPECT_TRUE(waitFor([this] { return log_.saw(action::kLoginError) || log_.saw(action::kLoginSuccess); }))
        << testing::PrintToString(log_.actions());
    return roadOf(service);
  }
  /// The requests of the login road that the service received, in order.
  static Paths roadOf(const LoopbackRestService& service) {
    Paths road;
    for (const std::string& path : service.paths())
      if (path == kAuthentication || path == kProfile || path == kAddress) road.push_back(path);
    return road;
  }

  const engine::Dictionary* posted(std::string_view action) const {
    for (const auto& request : log_.requests())
      if (request->getString("action") == action) return request.get();
    return nullptr;
  }
};

TEST_F(LoginRoad, ARefusalOrAnErrorTextInPlaceOfAMemberIdOrProfileIsAFailure) {
  open({.settings = {{kRestSetting, "http://127.0.0.1:1"}}});
  struct Case {
    std::string authentication;
    std::string profile;
    TextId message;
    Paths road;
  };
  const Case cases[] = {
      {R"({"Message":"Incorrect email and/or password"})",
       "",
       TextId::IncorrectEmailOrPassword,
       {kAuthentication}},
      {"Invalid credentials", "", TextId::IncorrectEmailOrPassword, {kAuthentication}},
      {"0", "", TextId::IncorrectEmailOrPassword, {kAuthentication}},
      {"10001", R"({"ScreenName":"Ali"})", TextId::CouldNotLogIn, {kAuthentication, kProfile}},
      {"10001", "Server error", TextId::CouldNotLogIn, {kAuthentication, kProfile}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.authentication + " then " + c.profile);
    EXPECT_EQ(logIn({{kAuthentication, c.authentication}, {kProfile, c.profile}, {kAddress, "{}"}}), c.road);
    const engine::Dictionary* error = posted(action::kLoginError);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getString("message"), localizedText(c.message));
    EXPECT_FALSE(log_.saw(action::kLoginSuccess));
    EXPECT_EQ(App::storedSettings().getStringForKey(setting::kMemberId), "");
    closeMessage();
  }
}

TEST_F(LoginRoad, AMemberSignsInAtTheGameServiceNamedOrTheDefaultOneAndIsRememberedByADigest) {
  struct Case {
    std::string address;
    std::string host;
    std::string port;
  };
  // Ports on which nothing listens, so that the lobby that follows connects to nobody.
  const Case cases[] = {
      {R"({"ServerName":"127.0.0.1","Port":"1"})", "127.0.0.1", "1"},
      {R"({"ServerName":"127.0.0.1"})", account::defaultGameHost(), account::kDefaultGamePort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    SetUp();
    open({.settings = {{kRestSetting, "http://127.0.0.1:1"}}});
    EXPECT_EQ(logIn({{kAuthentication, "10001"}, {kProfile, kProfileReply}, {kAddress, c.address}}),
              (Paths{kAuthentication, kProfile, kAddress}));
    const engine::Dictionary* success = posted(action::kLoginSuccess);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->getString("memberID"), "10001");
    EXPECT_EQ(success->getString("portNumber"), c.port);
    engine::Settings& stored = App::storedSettings();
    EXPECT_EQ(stored.getStringForKey(setting::kUsername), kEmail);
    EXPECT_EQ(stored.getStringForKey(setting::kLastEmail), kEmail);
    EXPECT_EQ(stored.getStringForKey(setting::kPassword), account::passwordDigest(kPassword));
    ASSERT_TRUE(stored.flush());
    EXPECT_EQ(fileText(stored.path()).find(kPassword), std::string::npos) << "the password is stored";
  }
}

/// A refresh of the profile may still be in flight as the login form opens and the player logs in: its
/// reply is no refusal of the login, which is sent once the refresh is answered.
TEST_F(LoginRoad, ALoginAskedForDuringAProfileRefreshFollowsItAndIsNotRefusedByItsReply) {
  open({.settings = {{kRestSetting, "http://127.0.0.1:1"}}});
  LoopbackRestService service({{kAuthentication, "10001"},
                               {kProfile, kProfileReply},
                               {kAddress, R"({"ServerName":"127.0.0.1","Port":"1"})"}});
  host::JavaMachine::setProperty(kRestSetting, service.address());
  KRMDovrinUILayer::sharedModel()->getuserModel()->setMemberID("10001");
  KRMLoginController& login = *rootOf().getLoginController();
  service.hold(kProfile);
  login.getUpdatedProfileDetails();
  ASSERT_TRUE(service.waitForPathsWith(kProfile));
  log_.clear();
  login.constructView();
  login.verifyLogin(kEmail, kPassword);
  service.release(kProfile);
  EXPECT_TRUE(waitFor([this] { return log_.saw(action::kLoginError) || log_.saw(action::kLoginSuccess); }));
  EXPECT_FALSE(log_.saw(action::kLoginError)) << testing::PrintToString(log_.actions());
  EXPECT_EQ(roadOf(service), (Paths{kProfile, kAuthentication, kProfile, kAddress}));
}

}  // namespace
}  // namespace dovrin::test
