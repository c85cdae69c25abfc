// The root object and the connection to the game service: a request that needs the online lobby opens it
// and waits until it is ready; every wait ends when its connection or its request fails; a failed
// connection shows the connection-error popup once, Reconnect tries once more and Play offline ends it.
// Without a lobby, a network or an account no action crashes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "services/lobby/KRMLobby.h"
#include "tests/screens/lobby/LobbyRoad.h"
#include "tests/screens/start/LoopbackRestService.h"
#include "tests/support/Screens.h"
#include "tests/table/support/LoopbackGameService.h"

namespace dovrin::test {
namespace {

// Drives the root object through navigate() and taps, and judges it by the popups on its stack,
// the activity flag of its current view and the actions held in a NavigationLog. Tests that need a
// live connection run a LoopbackGameService in the same process, so their waits must poll it as
// well as step the app: pollAccept() stands inside the wait conditions, and Received polls before
// it takes messages. Tests that need a failure sign in for a port where nothing listens, or switch
// the network off by a setting. signInFor() follows the making of the App, because it writes into
// the running root object and model.
void instantPlay() {
  navigate(action::kInstantPlay, {{"score", "31"}, {"timer", ""}, {"minPrestige", "0"}, {"friends", "0"}});
}

// The score 31 and the password 8062 are found again in the message "-10,802,77,1,31,0,8062," that
// the second test waits for, so a change here has to be made there too.
void createGame() {
  navigate(action::kCreateGame, {{"score", "31"},
                                 {"backgroundId", "2"},
                                 {"timer", ""},
                                 {"isPrivate", "0"},
                                 {"friends", "0"},
                                 {"password", "8062"}});
}

// Looks at the popup stack, while waiting() asks the current view for its own flag. The two are
// independent: in the second test, once the lobby is ready, this one is false and waiting() is
// true.
bool connecting() { return !popupsOfType(KRMPopupView::kActivity).empty(); }
// A count instead of a bool, so that a test can tell one error popup from two stacked on each
// other.
std::size_t connectionErrors() { return popupsOfType(KRMPopupView::kReconnectOrOffline).size(); }
bool waiting() { return rootOf().getCurrentView()->getshowingActivity(); }

/// The client's messages as the service reads them, each without its "*".
class Received {
 public:
  explicit Received(LoopbackGameService& service) : service_(service) {}
  /// The next message that begins with `prefix`, waiting for it; the ones before it are dropped.
  std::optional<std::string> next(App& app, const std::string& prefix) {
    // Lives outside the condition because the lambda fills it and the return hands it over. When
    // the time runs out, the last take() has left it empty, so a message that never came is
    // returned as nullopt.
    std::optional<std::string> found;
    waitFor(app, [&] {
      service_.poll();
      // Empties the queue up to the match before another frame is stepped. Calls must follow the
      // order of sending: with "102,77,Ali," and then "-10,800,..." queued, asking for the second
      // first would throw the first away, and a later wait for it would fail.
      for (found = service_.take(); found; found = service_.take()) {
        if (found->starts_with(prefix)) return true;
      }
      return false;
    });
    return found;
  }

 private:
  LoopbackGameService& service_;
};

TEST(ConnectionRoad, AFailedConnectionShowsItsPopupOnceAndEndsWhereThePlayerChooses) {
  for (const char* language : {"en", "ar"}) {
    SCOPED_TRACE(language);
    App app(App::Options{.language = language});
    KRMDovrinUILayer& root = rootOf();
    // Nothing listens at this port, so each attempt to connect fails and the test needs no
    // service.
    signInFor(LoopbackGameService::freePort());
    NavigationLog log;
    createGame();
    EXPECT_TRUE(connecting());
    EXPECT_TRUE(app.shows(localizedText(TextId::ConnectingToGameServers)));

    // The first pass waits for the failure of the attempt that createGame() began and ends by
    // tapping Reconnect, which starts the attempt of the second pass. That tap must clear the
    // popup at once, or the second wait would be met by the old one. The second pass taps nothing,
    // so its popup is still there for Play offline.
    for (int attempt = 1; attempt <= 2; ++attempt) {
      SCOPED_TRACE("attempt " + std::to_string(attempt));
      ASSERT_TRUE(waitFor(app, [] { return connectionErrors() > 0; }));
      EXPECT_EQ(connectionErrors(), 1u);
      EXPECT_FALSE(connecting());
      EXPECT_TRUE(app.shows(localizedText(TextId::ConnectionError)));
      EXPECT_FALSE(waiting());
      if (attempt == 1) {
        EXPECT_TRUE(app.saveScreenshot(std::string("connection_error_") + language));
        app.tap(localizedImagePath(ImageId::ReconnectButton));
        EXPECT_EQ(connectionErrors(), 0u);
        EXPECT_TRUE(connecting());
      }
    }
    app.tap(localizedImagePath(ImageId::PlayOfflineButton));
    EXPECT_EQ(root.getLobby(), nullptr) << "no lobby is left to try again";
    EXPECT_TRUE(root.getPopupStack().empty());
    EXPECT_FALSE(log.saw(action::kLobbyReady));
  }
}

TEST(ConnectionRoad, ARequestGoesOutOnceTheLobbyIsReadyAndNoWaitOutlivesItsRequestOrConnection) {
  LoopbackGameService service;
  App app;
  signInFor(service.port());
  NavigationLog log;
  Received received(service);
  instantPlay();
  // Puts a message up while the connection is still being made. The checks after the wait then
  // show that the activity popup is taken away by itself and that the message stays.
  navigate(action::kJoinedGame);
  // pollAccept() stands first so that it runs at each try. With the operands swapped, && would
  // skip it until the log held the action.
  ASSERT_TRUE(waitFor(app, [&] { return service.pollAccept() && log.saw(action::kLobbyReady); }));
  EXPECT_FALSE(connecting()) << "the wait for the connection ends as it is made, under a later message too";
  EXPECT_TRUE(app.shows("Joined the Game"));
  EXPECT_TRUE(received.next(app, "102,77,Ali,").has_value()) << "the lobby says hello first";
  // Instant play goes out with 800 in second place, and the creation further down with 802.
  // Waiting for the longer prefix keeps one from passing for the other.
  EXPECT_TRUE(received.next(app, "-10,800,77,1,31,0,").has_value());
  EXPECT_TRUE(waiting());
  EXPECT_TRUE(app.shows(localizedText(TextId::FindingGame)));

  service.dropClient();
  ASSERT_TRUE(waitFor(app, [] { return connectionErrors() > 0; }));
  EXPECT_FALSE(waiting()) << "the search ends with its connection";

  // The log still holds kLobbyReady from the first connection. Left there, it would meet its half
  // of the next wait before the new lobby was ready.
  log.clear();
  app.tap(localizedImagePath(ImageId::ReconnectButton));
  ASSERT_TRUE(waitFor(app, [&] { return service.pollAccept() && log.saw(action::kLobbyReady); }));
  createGame();
  EXPECT_TRUE(received.next(app, "-10,802,77,1,31,0,8062,").has_value());
  EXPECT_TRUE(app.shows(localizedText(TextId::CreatingYourGame)));
  // Goes a tenth of a second past the limit. The test sends no answer from the service, so the
  // time-out is what has to end the wait.
  app.advance(KRMLobby::kOnlineCreationTimeOut + 0.1f);
  EXPECT_FALSE(waiting()) << "the creation ends with its time-out";
  EXPECT_TRUE(app.shows(localizedText(TextId::GameCreationError)));
}

/// What a game changes is asked for again: the member's profile once the lobby is ready, and the profile
/// and the menu's friends once the player leaves an online table. A profile that does not come (the
/// stand-in knows no path) is no failed login: the search goes on.
TEST(ConnectionRoad, TheProfileComesAgainWithTheLobbyAndWithTheFriendsAfterAnOnlineTable) {
  // The question mark keeps this path apart from the friends' path, which goes on with a slash
  // after the same "/members/77".
  constexpr const char* kProfilePath = "/members/77?";
  constexpr const char* kFriendsPath = "/members/77/androidfriends";
  LoopbackGameService service;
  // Made before the App, because its address goes into the settings that the app starts with.
  LoopbackRestService rest({});
  App app(App::Options{.settings = {{"dovrin.rest.address", rest.address()}}});
  signInFor(service.port());
  NavigationLog log;
  instantPlay();
  ASSERT_TRUE(waitFor(app, [&] { return service.pollAccept() && log.saw(action::kLobbyReady); }));
  ASSERT_TRUE(rest.waitForPathsWith(kProfilePath));
  KRMLoginController& login = *rootOf().getLoginController();
  // The request reaches the service before the login controller is done with it. Waiting until it
  // is idle gives a login error the time to reach the log, so the check below means something.
  ASSERT_TRUE(waitFor(app, [&] { return !login.isBusy(); }));
  EXPECT_FALSE(log.saw(action::kLoginError));
  EXPECT_TRUE(waiting());

  navigate(action::kQuitGame);
  EXPECT_TRUE(rest.waitForPathsWith(kFriendsPath));
  // The 2 includes the request made when the lobby became ready, so one more has to follow the
  // quit.
  EXPECT_TRUE(rest.waitForPathsWith(kProfilePath, 2));
  EXPECT_NE(rootOf().getLobby(), nullptr) << "a member's online lobby stays";
}

TEST(ConnectionRoad, WithoutALobbyAnAccountOrANetworkEveryActionIsSafe) {
  {
    SCOPED_TRACE("nothing: no lobby, no account");
    App app;
    KRMDovrinUILayer& root = rootOf();
    // The actions have no expectation of their own: getting through the list is the test, and no
    // lobby may have come of it. Popups are removed after each action, so the next one starts with
    // an empty stack.
    for (const std::string_view action :
         {action::kGameReady, action::kLobbyConnecting, action::kLobbyReady, action::kLobbyDisconnection,
          action::kOfflineMode, action::kShowRejected, action::kGameCreationError,
          action::kQuitGameWithMessage, action::kQuitGame, action::kBack, action::kHideScoreSheet,
          action::kUnmuted, action::kGotoJoinGame}) {
      navigate(action);
      root.removeAllPopups();
    }
    EXPECT_EQ(root.getLobby(), nullptr);
    for (const std::string_view action :
         {action::kCreateGame, action::kInstantPlay, action::kGotoCreateGame, action::kLobbyReconnect}) {
      SCOPED_TRACE(std::string(action));
      // The round before has left the sign-up screen current. Without this step back, the check
      // below would hold even if the action did nothing.
      root.gotoView(root.getLetsPlayController());
      navigate(action);
      EXPECT_NE(currentScreen<KRMSignUpScreenController>(), nullptr) << "an account is needed";
      EXPECT_EQ(root.getLobby(), nullptr);
    }
  }
  {
    SCOPED_TRACE("signed in, with the network down");
    App app(App::Options{.settings = {{"dovrin.network", "off"}}});
    KRMDovrinUILayer& root = rootOf();
    signInFor(LoopbackGameService::freePort());
    for (const std::string_view action :
         {action::kCreateGame, action::kInstantPlay, action::kGotoCreateGame, action::kGotoJoinGame}) {
      SCOPED_TRACE(std::string(action));
      navigate(action);
      EXPECT_TRUE(app.shows(localizedText(TextId::UnableToConnectOnline)));
      EXPECT_EQ(root.getLobby(), nullptr);
      // The popup has to go before the next round, or its text would satisfy that round's check.
      root.removeAllPopups();
    }
  }
}

}  // namespace
}  // namespace dovrin::test
