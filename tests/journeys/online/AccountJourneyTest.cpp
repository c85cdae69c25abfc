// Accounts through the whole app against the real service, by touches: a member registers by e-mail, is
// remembered on the next start, logs out, logs in again and is refused a wrong password; a member comes by
// the social network with a supplied identity whose nickname is taken, and comes back to the same account.
// No password ever shows in a log or in the stored settings.

#include <gtest/gtest.h>

#include <string>

#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/AccountValues.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/account/KRMSignUpScreenView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "services/model/KRMModel.h"
#include "services/model/KRMUserModel.h"
#include "tests/journeys/online/OnlineJourney.h"

namespace dovrin::test {
namespace {

constexpr char kEmail[] = "layla@example.com";
constexpr char kPassword[] = "Qz8-unguessable";
constexpr char kNickname[] = "Layla";
// No touch here types this text; the social test only searches the logs and the stored settings
// for it.
constexpr char kSocialRegistrationPassword[] = "wobk7uz";

engine::Settings& stored() { return App::storedSettings(); }

/// The stored settings as written on the device.
std::string storedFile() {
  // The flush comes first, so that the file read next also holds values that were still only in
  // memory.
  stored().flush();
  return fileText(stored().path());
}

// Both pointers are followed without a check, so an app with its model must be up before this is
// called.
const KRMUserModel& member() { return *KRMDovrinUILayer::sharedModel()->getuserModel(); }

/// Registers a member straight at the service, as another device would have.
void registerAtService(OnlineJourney& journey, const std::string& nickname, const std::string& email) {
  // The values are joined into the JSON as they are, so a nickname or e-mail given here must hold
  // no quote or backslash.
  const std::string body =
      R"({"LanguageId":"1","ScreenName":")" + nickname + R"(","ReceiveEmails":"false","Email":")" + email +
      R"(","Gender":"1","Location":"India","SourceAppId":"7","Password":"elsewhere1","FacebookId":"-1"})";
  // The request goes to the service without the app, so this can run before open() and leaves the
  // app's stored sign-in alone.
  const auto reply = journey.service().client()->Post("/v0.1/members/", body, "application/json");
  ASSERT_TRUE(reply) << "the service did not answer";
  ASSERT_EQ(reply->status, 200) << reply->body;
  // Status 200 alone does not prove a registration: the body has to carry status 0 as well. The
  // search is for exact text, with the zero in quotes and no space after the colon.
  ASSERT_NE(reply->body.find(R"("RegisterStatusId":"0")"), std::string::npos) << reply->body;
}

TEST(AccountJourney, ARegisteredMemberIsRememberedLogsOutLogsInAndIsRefusedAWrongPassword) {
  OnlineJourney journey;
  journey.open();
  ASSERT_NO_FATAL_FAILURE(journey.tapStart());
  ASSERT_TRUE(journey.reach<KRMSignUpScreenController>());
  ASSERT_NO_FATAL_FAILURE(journey.registerByEmail(kEmail, kPassword, kNickname));
  // This id is the measure for the rest of the test: the second start and the later login must
  // both lead back to it.
  const std::string memberId = stored().getStringForKey(setting::kMemberId);
  EXPECT_TRUE(account::isMemberId(memberId)) << memberId;
  EXPECT_EQ(member().getDisplayName(), kNickname);
  EXPECT_EQ(stored().getStringForKey(setting::kUsername), kEmail);
  // The settings hold the digest of the password; the password as typed would also fail the search
  // of the stored file at the end.
  EXPECT_EQ(stored().getStringForKey(setting::kPassword), account::passwordDigest(kPassword));

  // A new start goes straight to the online menu as the same member.
  journey.open();
  ASSERT_NO_FATAL_FAILURE(journey.tapStart());
  // open() replaces the app but keeps the stored settings, which only the OnlineJourney
  // constructor clears. The same tap that led to the sign-up screen before must now lead to the
  // menu.
  ASSERT_TRUE(journey.reach<KRMMainMenuViewController>()) << journey.journey().onScreen();
  EXPECT_EQ(rootOf().getMemberID(), memberId);
  EXPECT_EQ(member().getDisplayName(), kNickname);

  ASSERT_NO_FATAL_FAILURE(journey.logOut());
  // With the id gone from the settings, the id compared after the next login has to come from the
  // service's answer.
  EXPECT_EQ(stored().getStringForKey(setting::kMemberId), "");
  ASSERT_NO_FATAL_FAILURE(journey.logIn(kEmail, kPassword));
  ASSERT_TRUE(journey.reach<KRMMainMenuViewController>()) << journey.journey().onScreen();
  EXPECT_EQ(rootOf().getMemberID(), memberId);

  ASSERT_NO_FATAL_FAILURE(journey.logOut());
  // The e-mail is the registered one, so the password alone is the cause of the refusal.
  ASSERT_NO_FATAL_FAILURE(journey.logIn(kEmail, "Qz8-wrong"));
  const std::string refused = localizedText(TextId::IncorrectEmailOrPassword);
  // message() gives the empty text while no popup is visible, so the wait runs on until the
  // refusal itself is up.
  ASSERT_TRUE(journey.waitFor([&] { return journey.message() == refused; })) << journey.journey().onScreen();
  EXPECT_TRUE(journey.journey().on<KRMLoginController>());
  EXPECT_EQ(stored().getStringForKey(setting::kMemberId), "");

  // The logs that are looked through hold the replies and the requests of the road.
  EXPECT_NE(journey.processLog().find("ANDROID BUF"), std::string::npos);
  // An empty log would pass the search below without proving anything, so both logs must first
  // show a known piece of this road's traffic.
  EXPECT_NE(journey.serviceLog().find("/v0.1/authentication"), std::string::npos);
  // The search is for the whole of kPassword, so the wrong password, which shares only its first
  // letters, does not count as a find.
  for (const std::string& where : {journey.processLog(), journey.serviceLog(), storedFile()})
    EXPECT_EQ(where.find(kPassword), std::string::npos) << where;
}

TEST(AccountJourney, ASocialIdentityWhoseNicknameIsTakenGetsANumberedOneAndComesBackToItsAccount) {
  OnlineJourney journey;
  // The nickname must be taken before the app registers, or the social member would get it without
  // a number.
  ASSERT_NO_FATAL_FAILURE(registerAtService(journey, "Omar_K", "omar@example.com"));
  // The fields are parted by semicolons. The names Omar and Khalil lead to the nickname Omar_K,
  // which is taken, while the e-mail differs from the other member's, so that only the nickname
  // clashes.
  const std::map<std::string, std::string> identity = {
      {"dovrin.social.id", "5021"}, {"dovrin.social.personalData", "male;Omar;Khalil;omar.k@example.com"}};
  journey.open(identity);
  ASSERT_NO_FATAL_FAILURE(journey.tapStart());
  ASSERT_TRUE(journey.reach<KRMSignUpScreenController>());
  journey.app().tap(*itemOf(rootOf().getSignUpController()->getSignUpView()->getSocialButton()));
  ASSERT_TRUE(journey.reach<KRMMainMenuViewController>()) << journey.journey().onScreen();
  const std::string memberId = rootOf().getMemberID();
  EXPECT_TRUE(account::isMemberId(memberId)) << memberId;
  // Omar_K belongs to the member registered at the start, so the first number is added: Omar_K1.
  EXPECT_EQ(member().getDisplayName(), "Omar_K1");
  // A social member types neither e-mail nor password, so one fixed word stands as the username
  // and its digest as the password.
  EXPECT_EQ(stored().getStringForKey(setting::kUsername), account::socialAccountWord());
  EXPECT_EQ(stored().getStringForKey(setting::kPassword),
            account::passwordDigest(account::socialAccountWord()));

  ASSERT_NO_FATAL_FAILURE(journey.logOut());
  // The app is still the one opened with the identity, so this second tap brings the same social
  // id.
  journey.app().tap(*itemOf(rootOf().getSignUpController()->getSignUpView()->getSocialButton()));
  ASSERT_TRUE(journey.reach<KRMMainMenuViewController>()) << journey.journey().onScreen();
  // A second registration would show here as a different id, even though the menu was reached.
  EXPECT_EQ(rootOf().getMemberID(), memberId) << "the identity came back to another account";

  for (const std::string& where : {journey.processLog(), journey.serviceLog(), storedFile()})
    EXPECT_EQ(where.find(kSocialRegistrationPassword), std::string::npos) << where;
}

TEST(AccountJourney, WhenEveryNumberedNicknameIsTakenTheSocialRoadSaysSo) {
  OnlineJourney journey;
  // Both names that the road will try are taken beforehand: the plain Sara_M and the one with the
  // last number.
  ASSERT_NO_FATAL_FAILURE(registerAtService(journey, "Sara_M", "sara@example.com"));
  ASSERT_NO_FATAL_FAILURE(registerAtService(journey, "Sara_M9999", "sara9999@example.com"));
  journey.open(
      {{"dovrin.social.id", "6033"}, {"dovrin.social.personalData", "female;Sara;Mansour;s@example.com"}});
  ASSERT_NO_FATAL_FAILURE(journey.tapStart());
  ASSERT_TRUE(journey.reach<KRMSignUpScreenController>());
  KRMSignUpScreenController& signUp = *rootOf().getSignUpController();
  // Starting at the end of the numbers lets one more refusal use them up, instead of thousands of
  // members having to be registered. The number in Sara_M9999 belongs to kNameNumbers, so a change
  // of one needs a change of the other. It is set before the tap, which starts the tries.
  signUp.setNameCounter(KRMSignUpScreenController::kNameNumbers - 1);
  journey.app().tap(*itemOf(signUp.getSignUpView()->getSocialButton()));
  const std::string error = localizedText(TextId::SocialLoginError);
  ASSERT_TRUE(journey.waitFor([&] { return journey.message() == error; })) << journey.journey().onScreen();
  EXPECT_TRUE(journey.journey().on<KRMSignUpScreenController>());
  // The failure must leave the screen ready for another try: the same controller, no sign-in
  // indicator left over and no member id stored.
  EXPECT_EQ(signUp.getSignUpView()->getSignInIndicator(), nullptr);
  EXPECT_EQ(stored().getStringForKey(setting::kMemberId), "");
}

}  // namespace
}  // namespace dovrin::test
