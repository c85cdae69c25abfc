// The social-network road against a web service on the loopback interface that answers each path with a
// set text, started by a tap on the sign-up screen's social button with an identity that the settings
// supply: a taken nickname is numbered, numbers that run out end the road with the social-login error, the
// road registers at most once, a refused association is told, and the nickname takes the last name's first
// character whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/http/HttpClient.h"
#include "platform/host/JavaMachine.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/account/KRMSignUpScreenView.h"
#include "services/model/KRMModel.h"
#include "services/model/KRMUserModel.h"
#include "services/rest/KRMURLLoader.h"
#include "tests/screens/account/AccountFixture.h"
#include "tests/screens/start/LoopbackRestService.h"

namespace dovrin::test {
namespace {

// Taps the sign-up screen's social button and compares the requests that the loopback service
// received, in order, with the expected road: authentication, nickname checks, registration,
// association, authentication again. signIn starts a service with set replies, points the REST
// address at it, clears the action log and waits for the action that ends the road. SetUp supplies
// the identity through settings, and a test may change them before its tap. The last tests hold
// one request open to see what the road, a registration and a login do meanwhile.
constexpr char kRestSetting[] = "dovrin.rest.address";
constexpr char kSocialId[] = "dovrin.social.id";
constexpr char kSocialData[] = "dovrin.social.personalData";
constexpr char kAuthentication[] =
    "/v0.1/authentication/?IsEmailAuthentication=true&IsKeepLoggedInToken=true";
constexpr char kNameCheck[] = "/v0.1/members/DisplayNameExists?DisplayName=";
constexpr char kRegistration[] = "/v0.1/members/?Referred=false&IsAutoVerified=true";
// The ids tie this path to other constants: 77 is the identity set through kSocialId, and 10005 is
// the MemberId in kRegistered. Changing one of them alone makes the association miss its set
// reply.
constexpr char kAssociation[] = "/v0.1/members/facebookassociate?facebookid=77&memberid=10005";
constexpr char kNoAccount[] = R"({"Message":"Incorrect email and/or password"})";
constexpr char kRegistered[] = R"({"RegisterStatusId":"0","MemberId":"10005","Message":"Registered"})";
// The fields are split by semicolons; the nickname is built from the second and third, so Ali and
// Hassan give Ali_H.
constexpr char kAli[] = "male;Ali;Hassan;ali@example.com";

using Paths = std::vector<std::string>;

// Appends the name as it is, without percent-encoding, so a name with letters outside ASCII must
// come already encoded, as in %C3%96.
std::string nameCheck(const std::string& name) { return kNameCheck + name; }

class SocialRoad : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    open({.settings = {{kRestSetting, "http://127.0.0.1:1"}, {kSocialId, "77"}, {kSocialData, kAli}}});
  }

  KRMSignUpScreenController& controller() const { return *rootOf().getSignUpController(); }

  /// Taps the social button with the service answering as given, waits for the road's end and returns the
  /// requests of the road, in order.
  Paths signIn(const std::map<std::string, std::string>& replies, std::string_view end) {
    // The service lives for this call alone, so its request list starts empty and the returned
    // paths belong to one road.
    LoopbackRestService service(replies);
    host::JavaMachine::setProperty(kRestSetting, service.address());
    // A test may call this once per case. Without the clear, the end action of the case before
    // would satisfy the wait at once, and postedMessage would find the old message.
    log_.clear();
    app_->tap(*itemOf(controller().getSignUpView()->getSocialButton()));
    EXPECT_TRUE(waitFor([&] { return log_.saw(end); })) << testing::PrintToString(log_.actions());
    EXPECT_EQ(controller().getSignUpView()->getSignInIndicator(), nullptr)
        << "the sign-in still covers the screen";
    return service.paths();
  }

  std::string postedMessage(std::string_view action) const {
    // Takes the first request with this action since the log was cleared. If there is none the
    // result is an empty text, so a comparison fails instead of a null pointer being read.
    for (const auto& request : log_.requests())
      if (request->getString("action") == action) return request->getString("message");
    return {};
  }
};

TEST_F(SocialRoad, ATakenNicknameIsNumberedAndTheRoadRegistersOnceEvenWhenTheLoginThenFails) {
  // Authentication is refused both before the registration and after it. The second refusal must
  // not lead back into registering: the road ends with CouldNotLogIn, and kRegistration appears
  // once.
  const Paths road = signIn({{kAuthentication, kNoAccount},
                             {nameCheck("Ali_H"), "true"},
                             {nameCheck("Ali_H1"), "true"},
                             {nameCheck("Ali_H2"), "false"},
                             {kRegistration, kRegistered},
                             {kAssociation, kRegistered}},
                            action::kShowErrorMessage);
  // The outer parentheses are needed: EXPECT_EQ is a macro, and the preprocessor would take the
  // commas inside the braces for further arguments.
  EXPECT_EQ(road, (Paths{kAuthentication, nameCheck("Ali_H"), nameCheck("Ali_H1"), nameCheck("Ali_H2"),
                         kRegistration, kAssociation, kAuthentication}));
  EXPECT_EQ(controller().getDisplayName(), "Ali_H2");
  EXPECT_EQ(postedMessage(action::kShowErrorMessage), localizedText(TextId::CouldNotLogIn));
  EXPECT_FALSE(log_.saw(action::kLoginSuccess));
}

TEST_F(SocialRoad, NumberedNicknamesThatRunOutEndTheRoadWithTheSocialLoginError) {
  // Leaves a single number to try, so two name checks are enough to reach the end. The road must
  // start from the counter as set here: Ali_H is taken, Ali_H9999 is taken, and no third name is
  // asked for.
  controller().setNameCounter(KRMSignUpScreenController::kNameNumbers - 1);
  const Paths road =
      signIn({{kAuthentication, kNoAccount}, {nameCheck("Ali_H"), "true"}, {nameCheck("Ali_H9999"), "true"}},
             action::kShowErrorMessage);
  EXPECT_EQ(road, (Paths{kAuthentication, nameCheck("Ali_H"), nameCheck("Ali_H9999")}));
  EXPECT_EQ(postedMessage(action::kShowErrorMessage), localizedText(TextId::SocialLoginError));
}

TEST_F(SocialRoad, ANicknameCheckThatAnswersNeitherYesNorNoEndsTheRoadRatherThanLeaveItWaiting) {
  // The reply is neither true nor false. Counting it as taken would ask for Ali_H1, and counting
  // it as free would register; the expected road has neither, just the two requests and then an
  // error.
  const Paths road = signIn({{kAuthentication, kNoAccount}, {nameCheck("Ali_H"), "Service unavailable"}},
                            action::kShowErrorMessage);
  EXPECT_EQ(road, (Paths{kAuthentication, nameCheck("Ali_H")}));
  EXPECT_EQ(postedMessage(action::kShowErrorMessage), localizedText(TextId::CouldNotLogIn));
}

TEST_F(SocialRoad, ARefusedRegistrationOrAssociationIsToldWithTheServicesWords) {
  struct Case {
    std::string registration;
    std::string association;
    std::string message;
    Paths road;
  };
  // Three refusals at two stages. A status of 2 shows the reply's own Message. A status of 0 with
  // a MemberId that is no number is refused too, and having no Message it falls back to
  // UnableToPost. In the third case the registration passes and the association is refused with
  // status 4, so the road is one request longer.
  const Case cases[] = {
      {R"({"RegisterStatusId":"2","MemberId":"0","Message":"This e-mail has a member"})",
       "",
       "This e-mail has a member",
       {kAuthentication, nameCheck("Ali_H"), kRegistration}},
      {R"({"RegisterStatusId":"0","MemberId":"Invalid"})",
       "",
       localizedText(TextId::UnableToPost),
       {kAuthentication, nameCheck("Ali_H"), kRegistration}},
      {kRegistered,
       R"({"RegisterStatusId":"4","MemberId":"0","Message":"This account has a member"})",
       "This account has a member",
       {kAuthentication, nameCheck("Ali_H"), kRegistration, kAssociation}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Paths road = signIn({{kAuthentication, kNoAccount},
                               {nameCheck("Ali_H"), "false"},
                               {kRegistration, c.registration},
                               {kAssociation, c.association}},
                              action::kRegistrationError);
    EXPECT_EQ(road, c.road);
    EXPECT_EQ(postedMessage(action::kRegistrationError), c.message);
    closeMessage();
  }
}

TEST_F(SocialRoad, TheNicknameTakesTheLastNamesFirstCharacterWholeOrNone) {
  struct Case {
    std::string personalData;
    std::string firstName;  // as the service is asked for it
  };
  // In UTF-8 the letter Ö is the two bytes C3 96, so the check must ask for %C3%96; cutting after
  // one byte would send a broken %C3. With no last name the nickname ends at the underscore, as
  // Ali_.
  const Case cases[] = {
      {"female;Émile;Ölund;e@example.com", "%C3%89mile_%C3%96"},
      {"male;Ali;;a@example.com", "Ali_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.personalData);
    host::JavaMachine::setProperty(kSocialData, c.personalData);
    const Paths road = signIn({{kAuthentication, kNoAccount},
                               {nameCheck(c.firstName), "false"},
                               {kRegistration, R"({"RegisterStatusId":"3","Message":"Taken"})"}},
                              action::kRegistrationError);
    EXPECT_EQ(road, (Paths{kAuthentication, nameCheck(c.firstName), kRegistration}));
    closeMessage();
  }
}

/// A signed-in member who connects the account to the social network stays signed in as they were, and
/// the identity's friends go to the service as a JSON list.
TEST_F(SocialRoad, AConnectingMemberIsNotSignedInAgainAndTheFriendIdsGoUpAsAJsonList) {
  constexpr char kConnect[] = "/v0.1/members/facebookassociate?facebookid=77&memberid=10001";
  constexpr char kProfile[] = "/v0.1/members/10001?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Private";
  constexpr char kAddress[] = "/v0.1/ip/ipaddress";
  constexpr char kFriends[] = "/v0.1/members/10001/friends/facebook";
  struct Case {
    std::string friends;
    std::string uploaded;
  };
  // The friends come as one comma-separated text. In "11, 12" the blank after the comma is dropped
  // and each id becomes a JSON string; in 7"8 the quote is escaped, without which the list would
  // not be valid JSON.
  const Case cases[] = {
      {"11, 12", R"({"FriendsList":["11","12"]})"},
      {"", R"({"FriendsList":[]})"},
      {R"(7"8)", R"({"FriendsList":["7\"8"]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friends);
    host::JavaMachine::setProperty("dovrin.social.friends", c.friends);
    LoopbackRestService service({{kConnect, R"({"RegisterStatusId":"0","MemberId":"10001"})"},
                                 {kAuthentication, "10001"},
                                 {kProfile, R"({"Id":"10001","ScreenName":"Ali","FbId":"77"})"},
                                 {kAddress, R"({"ServerName":"127.0.0.1","Port":"1"})"},
                                 {kFriends, "{}"}});
    host::JavaMachine::setProperty(kRestSetting, service.address());
    // Reset for each case, since this setting is what gets compared below: a list left by the case
    // before could hide that none was stored.
    App::storedSettings().setStringForKey(setting::kMyFriendsArray, "");
    KRMDovrinUILayer::sharedModel()->getuserModel()->setMemberID("10001");
    log_.clear();
    rootOf().fbConnectHandler();
    // The friends upload is the last request expected, but its arrival at the service is not its
    // end. Waiting until no request is open lets the client finish with the reply before the
    // settings are read.
    ASSERT_TRUE(waitFor([&] {
      return std::ranges::count(service.paths(), kFriends) == 1 &&
             engine::HttpClient::getInstance().openRequests() == 0;
    }));
    EXPECT_EQ(service.paths(), (Paths{kConnect, kAuthentication, kProfile, kAddress, kFriends}));
    EXPECT_EQ(App::storedSettings().getStringForKey(setting::kMyFriendsArray), c.uploaded);
    EXPECT_EQ(App::storedSettings().getStringForKey(setting::kFbConnectMemId), "");
    EXPECT_FALSE(log_.saw(action::kLoginSuccess)) << "a connection signed the member in again";
  }
}

/// A REST owner of the test's own, in the room roster's slot, which no screen here uses.
class Requester : public engine::Object, public ResponderDelegate {
 public:
  bool init() { return true; }
  // Data and error both count as an answer, so a test waiting on this flag goes on whichever way
  // the request ends.
  void OnLoadData(ResponderDelegate*, const engine::Ref<engine::Dictionary>&) override { answered = true; }
  void OnLoadError(int) override { answered = true; }
  void OnLoadStart() override {}
  LoaderSlot loaderSlot() const override { return LoaderSlot::UsersList; }
  bool answered = false;
};

TEST_F(SocialRoad, AnIdentityThatComesWhileAnotherRequestIsInFlightIsTakenUpOnceItEnds) {
  constexpr char kHeld[] = "/held";
  LoopbackRestService service({{kHeld, "{}"},
                               {kAuthentication, kNoAccount},
                               {nameCheck("Ali_H"), "false"},
                               {kRegistration, R"({"RegisterStatusId":"3","Message":"Taken"})"}});
  host::JavaMachine::setProperty(kRestSetting, service.address());
  service.hold(kHeld);
  const auto requester = engine::create<Requester>();
  const auto loader = KRMURLLoader::Create(requester.get());
  loader->LoadPostData(service.address() + kHeld, nullptr);
  // Makes sure the request is in flight before the tap. Otherwise the identity might come first
  // and the case under test would not arise.
  ASSERT_TRUE(service.waitForRequests(1));
  log_.clear();
  app_->tap(*itemOf(controller().getSignUpView()->getSocialButton()));
  app_->advance(1);  // the identity has come, and found the request in flight
  EXPECT_EQ(service.paths(), Paths{kHeld});
  service.release(kHeld);
  ASSERT_TRUE(waitFor([&] { return requester->answered; }));
  app_->advance(1);  // the identity's next try
  ASSERT_TRUE(waitFor([&] { return log_.saw(action::kRegistrationError); }));
  EXPECT_EQ(service.paths(), (Paths{kHeld, kAuthentication, nameCheck("Ali_H"), kRegistration}));
}

/// A registration and a login go out while a request of another screen is still waiting for its answer.
TEST_F(SocialRoad, ARegistrationOrLoginIsSentWhileAnotherScreensRequestIsInFlight) {
  constexpr char kHeld[] = "/held";
  LoopbackRestService service({{kHeld, "{}"}, {kRegistration, kRegistered}, {kAuthentication, kNoAccount}});
  host::JavaMachine::setProperty(kRestSetting, service.address());
  service.hold(kHeld);
  const auto requester = engine::create<Requester>();
  const auto loader = KRMURLLoader::Create(requester.get());
  loader->LoadPostData(service.address() + kHeld, nullptr);
  ASSERT_TRUE(service.waitForRequests(1));
  log_.clear();
  KRMRegistrationController& registration = *rootOf().getGenderSelectionController();
  registration.registerUser("sami@example.com", "sami@example.com", "pw", "Sami", "1");
  EXPECT_TRUE(waitFor([&] { return log_.saw(action::kRegistrationSuccess); }));
  // The same registration goes out again after the first was answered. The proof is the path count
  // of 2, as the success action is already in the log from the first.
  registration.registerUser("sami@example.com", "sami@example.com", "pw", "Sami", "1");
  EXPECT_TRUE(waitFor([&] { return std::ranges::count(service.paths(), kRegistration) == 2; }))
      << "a registration that was answered does not hold the next one back";
  rootOf().getLoginController()->verifyLogin("sami@example.com", "pw", "");
  EXPECT_TRUE(waitFor([&] { return std::ranges::count(service.paths(), kAuthentication) == 1; }));
  // The held request is let go and its answer awaited while requester, loader and service still
  // exist, so its reply is not left to arrive after the test has ended.
  service.release(kHeld);
  EXPECT_TRUE(waitFor([&] { return requester->answered; }));
}

}  // namespace
}  // namespace dovrin::test
