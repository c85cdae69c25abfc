/*
 * Drives the app from the splash's start action through sign-up, a remembered login, log-out,
 * message popups and offline play, and checks the resulting screen, stored settings and posted
 * actions. A test writes the stored settings first, builds an App, posts actions with navigate and
 * then steps the app before it looks at the outcome. The stored settings outlive each App in the
 * process, so the fixture resets them before a test, and a loop that builds several apps has to
 * mind what the last one left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMProfileController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/help/KRMHintsView.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "screens/start/KRMSplashController.h"
#include "services/model/KRMModel.h"
#include "services/model/UserModelKeys.h"
#include "tests/screens/start/LoopbackRestService.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin {
namespace {

using test::App;
using test::currentScreen;
using test::NavigationLog;
using test::rootOf;

// The items whose count and closet keys are reset together. The ids have a gap: 176 to 181 are not
// among them.
constexpr int kItems[] = {168, 169, 170, 171, 172, 173, 174, 175, 182, 183, 184, 185};
// For the tests that need the app to find no network, or that have no use for one.
const App::Options kOffline{.settings = {{"dovrin.network", "off"}}};

// Shared by the apps of this process, so what a test writes before it builds an App is there when
// that app launches.
engine::Settings& stored() { return App::storedSettings(); }
std::string storedText(std::string_view key) { return stored().getStringForKey(key); }

// The first-hint key and one key for each hint. Hints are numbered from 1, and the last number,
// kHintCount, is included.
std::vector<std::string> hintKeys() {
  std::vector<std::string> keys{std::string(setting::kFirstHint)};
  for (int hint = 1; hint <= setting::kHintCount; ++hint) keys.push_back(setting::HintPending(hint));
  return keys;
}

// The selected item's key, then a count and a closet key for each of the 12 items: 25 keys in all.
std::vector<std::string> itemKeys() {
  std::vector<std::string> keys{std::string(setting::kSelectedSheesha)};
  for (int item : kItems) {
    keys.push_back(setting::ItemCount(item));
    keys.push_back(setting::ClosetId(item));
  }
  return keys;
}

// Writes all three parts of a login, so that nothing of an earlier one stays. An empty text stands
// for a missing part.
void remember(std::string_view memberId, std::string_view username, std::string_view password) {
  stored().setStringForKey(setting::kMemberId, std::string(memberId));
  stored().setStringForKey(setting::kUsername, std::string(username));
  stored().setStringForKey(setting::kPassword, std::string(password));
}

/// The stored settings of this process's apps start from nothing for every test.
class StartRoad : public testing::Test {
 protected:
  // The login parts are stored as empty text and the other keys are removed. A new test that
  // depends on a further key has to add it here or write it itself. One test also calls this by
  // hand between the passes of its loop, so it must stay repeatable.
  void SetUp() override {
    remember("", "", "");
    for (std::string_view key : {setting::kVibrator, setting::kShowHints, setting::kServerIp,
                                 setting::kPortNumber, setting::kFbConnectMemId, setting::kUserScreenName,
                                 setting::kCurrentAppVersion, setting::kShouldUpdate}) {
      stored().removeKey(key);
    }
    for (const std::string& key : hintKeys()) stored().removeKey(key);
    for (const std::string& key : itemKeys()) stored().removeKey(key);
  }

  /// The start routine, as the splash's start button asks for it.
  static void start(App& app) {
    navigate(action::kStartGame);
    app.step(2);
  }

  // Posts a login's outcome as if the server had answered. The member and server fields are the
  // same whichever action is given, so a guest's login differs from a member's by the action
  // alone.
  static void signIn(App& app, std::string_view action = action::kLoginSuccess) {
    navigate(action, {{"memberID", "7"}, {"serverIP", "127.0.0.1"}, {"portNumber", "9650"}});
    app.step();
  }
};

TEST_F(StartRoad, ANewPlayerReachesTheSignUpScreenWithTheHintDefaults) {
  // A leftover value, so that the empty text expected at the end proves that the start cleared it.
  stored().setStringForKey(setting::kFbConnectMemId, "41");
  App app;
  app.tap(localizedImagePath(ImageId::LetsPlayButton));  // the splash's start button
  app.step(2);
  EXPECT_NE(currentScreen<KRMSignUpScreenController>(), nullptr);
  EXPECT_EQ(rootOf().getHistorySize(), 1u);  // the splash, to go back to
  for (std::string_view key : {setting::kVibrator, setting::kShowHints})
    EXPECT_EQ(storedText(key), "1") << key;
  for (const std::string& key : hintKeys()) EXPECT_EQ(storedText(key), "1") << key;
  EXPECT_EQ(storedText(setting::kFbConnectMemId), "");
  EXPECT_TRUE(rootOf().getMemberID().empty());
}

// The first three cases each lack a different part of the login, and each must lead to sign-up.
// The case that signs in comes last because all four run in one app, and the member ID checked
// after the loop is the one it leaves in the root.
TEST_F(StartRoad, OnlyALoginWithEveryPartStoredIsUsed) {
  struct Case {
    const char* memberId;
    const char* username;
    const char* password;
    bool signsIn;
  };
  const Case cases[] = {
      {"7", "a@b.c", "", false},
      {"7", "", "digest", false},
      {"", "a@b.c", "digest", false},
      {"7", "a@b.c", "digest", true},
  };
  App app(kOffline);
  NavigationLog log;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.memberId) + "/" + c.username + "/" + c.password);
    remember(c.memberId, c.username, c.password);
    // One log serves every case. Without this, the sign-up action of the first case would still be
    // seen in the last one, which expects none.
    log.clear();
    start(app);
    EXPECT_EQ(log.saw(action::kGotoSignUpScreen), !c.signsIn);
    EXPECT_EQ(log.saw(action::kUpdateMyStuffDefaults), c.signsIn);
  }
  EXPECT_EQ(rootOf().getMemberID(), "7");
}

/// The service hears that the stored member uses this device again, whether the login is remembered whole
/// or not.
TEST_F(StartRoad, AStoredMemberIsReportedAsTheDevicesLatestUser) {
  struct Case {
    const char* username;
    const char* password;
  };
  // A whole login first, then a member ID alone. Each pass has its own service, so a request from
  // the first cannot satisfy the wait in the second.
  for (const Case& c : {Case{"a@b.c", "digest"}, Case{"", ""}}) {
    SCOPED_TRACE(c.username);
    // No replies are given, so every request is answered with 404; only its arrival counts.
    // Declared before the app, the service also outlives it.
    test::LoopbackRestService service({});
    remember("7", c.username, c.password);
    App app({.settings = {{"dovrin.rest.address", service.address()}}});
    start(app);
    // The request reaches the service on another thread, so this waits in real time instead of
    // stepping the app.
    EXPECT_TRUE(service.waitForPathsWith("/members/7/UpdateLastActivity"));
  }
}

TEST_F(StartRoad, ARememberedLoginFillsTheProfileBackAndWaitsWithAHiddenHint) {
  remember("7", "a@b.c", "digest");
  stored().setStringForKey(setting::kServerIp, "127.0.0.1");
  stored().setStringForKey(setting::kPortNumber, "9650");
  stored().setStringForKey(setting::kUserScreenName, "Samir");
  App app(kOffline);
  start(app);
  KRMDovrinUILayer& root = rootOf();
  EXPECT_EQ(currentScreen<KRMSignUpScreenController>(), nullptr);
  EXPECT_EQ(root.getServerIP(), "127.0.0.1");
  EXPECT_EQ(root.getPortNumber(), "9650");
  EXPECT_EQ(root.getProfileController()->getMemberID(), "7");
  // The display name is read back from the stored screen name, as no server is reached to supply
  // it.
  EXPECT_EQ(KRMDovrinUILayer::sharedModel()->getuserModel()->getDisplayName(), "Samir");
  // Stops the test here on null, because the next lines call into the view.
  ASSERT_NE(root.getHintsView(), nullptr);
  EXPECT_FALSE(root.getHintsView()->isVisible());
  // The back of the stack is its top. The hint is hidden yet lies above everything else, a state
  // that the message tests below build by hand.
  EXPECT_EQ(root.getPopupStack().back().get(), root.getHintsView());
}

// With an empty first-hint key the start writes the defaults, so the third hint goes from "0" to
// "1". With "1" stored there the defaults are skipped and the "0" stays.
TEST_F(StartRoad, HintDefaultsAreWrittenOnlyBeforeAnyHintWasSeen) {
  struct Case {
    const char* firstHint;
    const char* thirdHintAfter;
  };
  for (const Case& c : {Case{"", "1"}, Case{"1", "0"}}) {
    SCOPED_TRACE(std::string("firstHint \"") + c.firstHint + "\"");
    // The framework runs this once per test, not once per pass, so the second pass has to clear by
    // hand what the first app stored.
    SetUp();
    stored().setStringForKey(setting::kFirstHint, c.firstHint);
    // "0" is the opposite of the default, which makes an overwritten value visible. The general
    // hint switch gets the same "0" but must keep it in both passes, since it is filled in only
    // when absent.
    stored().setStringForKey(setting::HintPending(3), "0");
    stored().setStringForKey(setting::kShowHints, "0");
    App app;
    start(app);
    EXPECT_EQ(storedText(setting::HintPending(3)), c.thirdHintAfter);
    EXPECT_EQ(storedText(setting::kShowHints), "0");  // switched off, and kept off
  }
}

TEST_F(StartRoad, ItemStockIsResetOnlyWhenTheFirstBoosterWasNeverStored) {
  remember("7", "a@b.c", "digest");
  stored().setStringForKey(setting::ItemCount(168), "2");
  stored().setStringForKey(setting::ItemCount(169), "5");
  App app(kOffline);
  start(app);
  EXPECT_EQ(storedText(setting::ItemCount(168)), "2");
  EXPECT_EQ(storedText(setting::ItemCount(169)), "5");
  // Nothing was stored for this key, so the empty text shows that the first start wrote no item
  // defaults at all.
  EXPECT_EQ(storedText(setting::ClosetId(171)), "");

  // Only the count of item 168 goes, while item 169 still holds "5". That all 25 keys then read
  // "0" shows that this one missing key resets the whole stock, including counts that were
  // present.
  stored().removeKey(setting::ItemCount(168));
  start(app);
  for (const std::string& key : itemKeys()) EXPECT_EQ(storedText(key), "0") << key;
}

TEST_F(StartRoad, LoggingOutForgetsTheMemberSoTheNextStartAsksForAnAccount) {
  remember("7", "a@b.c", "digest");
  // The texts that log-out must empty. Each is filled with "x" first, so that an empty result
  // cannot come from a key that was never written.
  const std::vector<std::string_view> mirror = {
      setting::kUserId,           setting::kUserScreenName, setting::kUserGrapeLeaves,
      setting::kUserScore,        setting::kUserPrestige,   setting::kUserDescription,
      setting::kUserImageUrl,     setting::kUserProgress,   setting::kUserLocation,
      setting::kUserOnlineStatus, setting::kUserGamesWon,   setting::kUserGamesPlayed,
      setting::kUserLevel,        setting::kUserImagePath,  setting::kUserRank,
      setting::kUserCrystals,     setting::kServerIp};
  for (std::string_view key : mirror) stored().setStringForKey(key, "x");
  // Both numbers are other than 0, the value that log-out has to leave.
  stored().setIntegerForKey(setting::kUserGender, 1);
  stored().setIntegerForKey(setting::kUserOrvekLevel, 606);
  // Items end up as "0" and not as empty text, so the value put here differs from both.
  for (const std::string& key : itemKeys()) stored().setStringForKey(key, "4");
  App app(kOffline);
  start(app);
  NavigationLog log;
  navigate(action::kPerformLogout);
  app.step();

  for (std::string_view key : {setting::kMemberId, setting::kUsername}) EXPECT_EQ(storedText(key), "") << key;
  for (std::string_view key : mirror) EXPECT_EQ(storedText(key), "") << key;
  EXPECT_EQ(stored().getIntegerForKey(setting::kUserGender), 0);
  EXPECT_EQ(stored().getIntegerForKey(setting::kUserOrvekLevel), 0);
  for (const std::string& key : itemKeys()) EXPECT_EQ(storedText(key), "0") << key;
  // The password stays stored. The next start asks for an account all the same, because a login is
  // used only with all its parts and the other two are gone.
  EXPECT_EQ(storedText(setting::kPassword), "digest");
  KRMDovrinUILayer& root = rootOf();
  EXPECT_NE(currentScreen<KRMSignUpScreenController>(), nullptr);
  // Unlike a new player's sign-up screen, which has the splash behind it, this one leaves nothing
  // to go back to.
  EXPECT_EQ(root.getHistorySize(), 0u);
  EXPECT_EQ(root.getLobby(), nullptr);
  EXPECT_EQ(root.getProfileController()->getMemberID(), "");
  EXPECT_FALSE(app.host().isClosing());  // log-out leads to the sign-up screen; the app stays open

  start(app);
  EXPECT_TRUE(log.saw(action::kGotoSignUpScreen));
}

TEST_F(StartRoad, ClosingAMessageOnTheSplashClosesThatMessageAndStartsAgain) {
  App app;
  navigate(action::kEmailPasswordError, {{"message", "Wrong password"}});
  app.step();
  ASSERT_TRUE(app.shows("Wrong password"));
  // The test holds its own reference, so the hint can still be compared by address after the tap.
  const engine::Ref<KRMHintsView> hint = engine::create<KRMHintsView>();
  hint->setVisible(false);
  rootOf().addPopup(hint.get());  // a hidden hint above the message, as a remembered login leaves one

  // The hidden hint on top must neither take this tap nor be closed in place of the message.
  app.tap(englishImagePath(ImageId::CloseButton));
  app.step(2);
  EXPECT_FALSE(app.shows("Wrong password"));
  EXPECT_EQ(rootOf().getCurrentMessagePopup(), nullptr);
  EXPECT_EQ(rootOf().getPopupStack().size(), 1u);
  EXPECT_EQ(rootOf().getPopupStack().front().get(), hint.get());
  // No login is stored, so arriving here shows that closing the message ran the start routine
  // again.
  EXPECT_NE(currentScreen<KRMSignUpScreenController>(), nullptr);
}

TEST_F(StartRoad, EachOfTwoMessagesShownAtOnceClosesOnItsOwnTap) {
  App app;
  const engine::Ref<KRMHintsView> hint = engine::create<KRMHintsView>();
  hint->setVisible(false);
  rootOf().addPopup(hint.get());
  // From bottom to top the stack becomes the hidden hint, "First" and "Second". Both messages show
  // the same close picture, and the tap has to reach the upper one.
  navigate(action::kEmailPasswordError, {{"message", "First"}});
  navigate(action::kEmailPasswordError, {{"message", "Second"}});
  app.step();

  app.tap(englishImagePath(ImageId::CloseButton));
  app.step();
  EXPECT_FALSE(app.shows("Second"));
  ASSERT_TRUE(app.shows("First"));
  // The first is no longer the current message, yet its close still closes it, and only it.
  app.tap(englishImagePath(ImageId::CloseButton));
  app.step();
  EXPECT_FALSE(app.shows("First"));
  ASSERT_EQ(rootOf().getPopupStack().size(), 1u);
  EXPECT_EQ(rootOf().getPopupStack().front().get(), hint.get());
}

TEST_F(StartRoad, WithoutANetworkTheUpdateQuestionComesBackUntilTheStoreOpens) {
  App app(kOffline);
  navigate(action::kVersionNeedsUpdate);
  app.step();
  // Compared with the shown text word for word, so it has to follow the app's wording.
  const std::string update = "A newer version is available, please Update the application to continue";
  // In each round OK replaces the question with the connection message, and closing that brings
  // the question back, so the stack holds one popup at both checks. The second round starts with
  // the question that the first one brought back.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(app.shows(update));
    app.tap(englishImagePath(ImageId::OkButton));
    app.step();
    ASSERT_TRUE(app.shows(localizedText(TextId::CheckInternetConnection)));
    EXPECT_EQ(rootOf().getPopupStack().size(), 1u);  // the question went
    app.tap(englishImagePath(ImageId::CloseButton));
    app.step();
    EXPECT_EQ(rootOf().getPopupStack().size(), 1u);  // and so did the message
  }
}

// The message appears for both types, but only "LoginType" leaves the splash. Each type gets its
// own app, so that both begin there.
TEST_F(StartRoad, ALoginErrorOnTheSplashLeadsToTheWelcomeScreenOnlyForALoginType) {
  for (const char* errorType : {"NetworkType", "LoginType"}) {
    SCOPED_TRACE(errorType);
    App app;
    navigate(action::kLoginError, {{"message", "No such member"}, {"errorType", errorType}});
    app.step();
    EXPECT_TRUE(app.shows("No such member"));
    // Compares the characters; two plain char pointers would be compared by address.
    const bool welcome = std::string_view(errorType) == "LoginType";
    EXPECT_EQ(currentScreen<KRMLetsPlayScreenController>() != nullptr, welcome);
    EXPECT_EQ(currentScreen<KRMSplashController>() != nullptr, !welcome);
  }
}

TEST_F(StartRoad, ChangingTheLanguageKeepsASignedInMemberWhatTheyWere) {
  struct Case {
    const char* signIn;  // the login action, or none
    bool guestAfter;
  };
  // All cases run in one app, one after the other, so the guest flag has to go from true to false
  // and back to true. The actions are kept as plain pointers to leave room for null, which relies
  // on their text ending in a null character.
  const Case cases[] = {
      {nullptr, true},  // playing offline without an account makes a guest
      {action::kLoginSuccess.data(), false},
      {action::kGuestLoginSuccess.data(), true},
  };
  App app(kOffline);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signIn ? c.signIn : "no account");
    if (c.signIn) signIn(app, c.signIn);
    navigate(action::kLanguageChanged1);
    app.step();
    EXPECT_EQ(rootOf().isGuest(), c.guestAfter);
  }
}

TEST_F(StartRoad, WhatNeedsAnAccountLeadsAPlayerWithoutOneToSignUp) {
  const std::string_view needing[] = {action::kInAppStore, action::kPlayOnline};
  // A new app for each action, as the sign-in further down would otherwise leave the second action
  // with a member already known.
  for (std::string_view action : needing) {
    SCOPED_TRACE(action);
    App app(kOffline);
    navigate(action);
    app.step();
    EXPECT_NE(currentScreen<KRMSignUpScreenController>(), nullptr);

    signIn(app);
    navigate(action);  // a member without a network is told so
    app.step();
    EXPECT_TRUE(app.shows(localizedText(TextId::UnableToConnectOnline)));
  }
}

TEST_F(StartRoad, PlayingOfflineFromTheWelcomeScreenGoesByAFreshSignUpScreen) {
  App app;
  // The error opens the welcome screen with a message over it. Closing the popup leaves the screen
  // itself in place.
  navigate(action::kLoginError, {{"message", "No such member"}, {"errorType", "LoginType"}});
  navigate(action::kClosePopup);
  app.step();
  ASSERT_NE(currentScreen<KRMLetsPlayScreenController>(), nullptr);
  // Kept only to compare addresses. It must not be followed after the next step, which puts
  // another controller in its place.
  const KRMSignUpScreenController* first = rootOf().getSignUpController();
  navigate(action::kPlayOffline);
  app.step();
  EXPECT_NE(rootOf().getSignUpController(), first);
  EXPECT_EQ(currentScreen<KRMSignUpScreenController>(), rootOf().getSignUpController());

  navigate(action::kPlayOffline);  // from anywhere else: the offline settings
  app.step();
  EXPECT_NE(currentScreen<KRMOfflineSettingsViewController>(), nullptr);
  // Opening the offline settings does not yet make the player a guest.
  EXPECT_FALSE(rootOf().isGuest());
}

}  // namespace
}  // namespace dovrin
