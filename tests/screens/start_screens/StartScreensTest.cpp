/*
 * Launches the app and checks its first two screens: what the splash stores about the version, the
 * push ids and the locations, which actions the buttons post, and whether the pictures stay apart
 * in both languages. Stored settings survive from one app to the next, so tests write the ones
 * they depend on before they build an App. The locations tests place a LocationsService behind the
 * app and wait in real time as well as by stepping, because replies arrive through the HTTP
 * client's worker.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/http/HttpClient.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "screens/start/KRMLetsPlayScreenView.h"
#include "screens/start/KRMSplash.h"
#include "screens/start/KRMSplashController.h"
#include "services/model/KRMModel.h"
#include "tests/screens/start_screens/LocationsService.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr char kNetworkSetting[] = "dovrin.network";
constexpr char kVersionSetting[] = "dovrin.version";
constexpr char kLocationsSetting[] = "dovrin.locations.address";
// The longest real wait for each round of stepUntil, not for the whole test.
constexpr std::chrono::milliseconds kReplyPatience{20};
constexpr int kNoNotification = -1;

/// Forgets what earlier launches in this process stored about the version.
void storeVersionState(const char* version, const char* flag) {
  engine::Settings& settings = App::storedSettings();
  settings.setStringForKey(setting::kCurrentAppVersion, version);
  settings.setStringForKey(setting::kShouldUpdate, flag);
}

std::string stored(std::string_view key) { return App::storedSettings().getStringForKey(key); }

TEST(Splash, FirstLaunchStoresTheVersionAndThePushIds) {
  storeVersionState("", "");
  // Leftover ids, so that finding kNoNotification later proves that the launch overwrote them.
  App::storedSettings().setIntegerForKey(setting::kGameIdPush, 7);
  App::storedSettings().setIntegerForKey(setting::kMemberIdPush, 9);
  // Created before the app, so that actions posted during the launch are logged too.
  NavigationLog log;
  App app(App::Options{.settings = {{kVersionSetting, "1.5"}, {kNetworkSetting, "off"}}});
  app.step();
  ASSERT_NE(currentScreen<KRMSplashController>(), nullptr);
  // The installed version is stored as a number's text with six decimals, so "1.5" does not come
  // back as it was given.
  EXPECT_EQ(stored(setting::kCurrentAppVersion), "1.500000");
  EXPECT_EQ(stored(setting::kShouldUpdate), "0");
  EXPECT_EQ(App::storedSettings().getIntegerForKey(setting::kGameIdPush), kNoNotification);
  EXPECT_EQ(App::storedSettings().getIntegerForKey(setting::kMemberIdPush), kNoNotification);
  EXPECT_FALSE(log.saw(action::kVersionNeedsUpdate));
}

TEST(Splash, AnOutdatedInstallIsHeldBackUntilUpdated) {
  struct Case {
    const char* network;
    const char* installed;
    bool demanded;
    const char* flagAfter;
  };
  // Stored: version 2.0 and the flag raised. Online the desktop's service calls every version current.
  const Case cases[] = {{"off", "1.5", true, "1"}, {"off", "2.0", false, "0"}, {"on", "1.5", false, "0"}};
  // Offline, 1.5 is below the stored 2.0, so the update is demanded and the flag stays "1". With
  // 2.0 installed the stored version is reached and the flag drops to "0". Online, the service's
  // word clears it even for 1.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("network ") + c.network + ", installed " + c.installed);
    storeVersionState("2.000000", "1");
    NavigationLog log;
    App app(App::Options{.settings = {{kVersionSetting, c.installed}, {kNetworkSetting, c.network}}});
    app.step();
    EXPECT_EQ(log.saw(action::kVersionNeedsUpdate), c.demanded);
    EXPECT_EQ(stored(setting::kShouldUpdate), c.flagAfter);
  }
}

TEST(Splash, TheStartButtonPostsStartGame) {
  storeVersionState("", "");
  App app(App::Options{.settings = {{kNetworkSetting, "off"}}});
  app.step();
  // Created only after the launch, so that the first logged action is the one the button posted.
  NavigationLog log;
  app.tap(localizedImagePath(ImageId::LetsPlayButton));
  EXPECT_EQ(log.actions().front(), action::kStartGame);
}

// Refers to the model's own reference, so it follows when the model takes another dictionary. A
// caller that wants to compare before and after has to copy it.
const engine::Ref<engine::Dictionary>& modelLocations() {
  return KRMDovrinUILayer::sharedModel()->getuserModel()->getLocations();
}

/// The list that a locations reply gave the model, or null.
engine::Ref<engine::Array> modelLocationList() {
  // The reply is a bare list; the model holds it in a dictionary under "data".
  return modelLocations() ? modelLocations()->getArray("data") : nullptr;
}

/// Gives the HTTP client's worker a moment of real time, so that stepping the clock by hand does not run
/// out of frames before a reply has come.
bool awaitReplies() {
  // The result of the wait is not passed on. The function returns true so that it can stand first
  // in a stepUntil condition and run before each check.
  engine::HttpClient::getInstance().waitForReplies(kReplyPatience);
  return true;
}

TEST(Splash, TheLocationsListIsKeptAndHandedToTheModel) {
  // Objects within objects and braces within texts are kept whole.
  const std::string reply =
      R"([{"DovrinGameTypeSettingsId":"3","Name":"Cafe {one}","Prize":{"Crystals":"5"}},)"
      R"({"DovrinGameTypeSettingsId":"4","Name":"Terrace"}])";
  // Emptied first, so that the reply found here later must come from this launch. The locations
  // are requested from their own address even though the network setting is "off".
  App::storedSettings().setStringForKey(setting::kLocationsData, "");
  LocationsService service(200, reply);
  App app(App::Options{.settings = {{kNetworkSetting, "off"}, {kLocationsSetting, service.address()}}});
  ASSERT_TRUE(app.stepUntil([] { return awaitReplies() && modelLocationList(); }));
  const std::vector<LocationsService::Request> requests = service.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].line, "GET /v0.1/gameTypes/getFfoIOS");
  EXPECT_EQ(requests[0].contentType, "application/json; charset=utf-8");
  // The reply is stored character for character, not written anew from the parsed list.
  EXPECT_EQ(stored(setting::kLocationsData), reply);
  const engine::Ref<engine::Array> list = modelLocationList();
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(list->getDictionary(0)->getString("Name"), "Cafe {one}");
  EXPECT_EQ(list->getDictionary(0)->getDictionary("Prize")->getString("Crystals"), "5");
  EXPECT_EQ(list->getDictionary(1)->getString("Name"), "Terrace");
}

TEST(Splash, AFailedLocationsRequestChangesNothing) {
  const std::string kept = R"([{"DovrinGameTypeSettingsId":"3"}])";
  App::storedSettings().setStringForKey(setting::kLocationsData, kept);
  // The body is a valid empty list, so the status alone has to keep it from replacing the stored
  // one.
  LocationsService service(500, "[]");
  App app(App::Options{.settings = {{kNetworkSetting, "off"}, {kLocationsSetting, service.address()}}});
  // A copy: the model may take another dictionary, which the test must tell from this one.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const engine::Ref<engine::Dictionary> before = modelLocations();
  // Both conditions are needed: no request is open before the first is sent either, and a request
  // the service has noted may still be waiting for its reply.
  ASSERT_TRUE(app.stepUntil([&] {
    return awaitReplies() && !service.requests().empty() &&
           engine::HttpClient::getInstance().openRequests() == 0;
  }));
  EXPECT_EQ(stored(setting::kLocationsData), kept);
  EXPECT_EQ(modelLocations(), before);
  NavigationLog log;
  app.tap(localizedImagePath(ImageId::LetsPlayButton));
  EXPECT_TRUE(log.saw(action::kStartGame));
}

TEST(Welcome, TheButtonLeadsToTheSignUpScreen) {
  App app(App::Options{.settings = {{kNetworkSetting, "off"}}});
  rootOf().gotoView(rootOf().getLetsPlayController());
  app.step();
  ASSERT_NE(currentScreen<KRMLetsPlayScreenController>(), nullptr);
  NavigationLog log;
  app.tap(localizedImagePath(ImageId::LetsPlayButton));
  EXPECT_EQ(log.actions().front(), action::kGotoSignUpScreen);
}

/// The screen's box of the picture that is drawn under that name.
engine::Rect boxOf(const App& app, const std::string& picture) {
  const engine::Node* node = app.findPicture(picture);
  // Reports the missing picture and returns an empty box, so that the remaining pictures are still
  // checked.
  if (node == nullptr) {
    ADD_FAILURE() << picture << " is not shown";
    return {};
  }
  return node->nodeToWorldTransform().apply(engine::Rect({0, 0}, node->getContentSize()));
}

/// Each picture lies inside the screen and none covers another.
void expectApart(const App& app, const std::vector<std::string>& pictures) {
  const engine::Rect screen(0, 0, 480, 320);
  std::vector<engine::Rect> boxes;
  for (const std::string& picture : pictures) {
    boxes.push_back(boxOf(app, picture));
    // Uniting the screen with a box inside it gives the screen again. A box that reaches to x =
    // 490 would widen the result from 480 to 490 and fail.
    EXPECT_EQ(screen.unite(boxes.back()), screen) << picture << " leaves the screen";
  }
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    // Starting after a checks each pair once and no box against itself; three pictures give the
    // pairs 0-1, 0-2 and 1-2.
    for (std::size_t b = a + 1; b < boxes.size(); ++b)
      EXPECT_FALSE(boxes[a].intersects(boxes[b])) << pictures[a] << " covers " << pictures[b];
  }
}

TEST(StartScreens, WordsAndButtonsStandApartInBothLanguages) {
  for (const char* language : {"en", "ar"}) {
    SCOPED_TRACE(language);
    storeVersionState("", "");
    App app(App::Options{.language = language, .settings = {{kNetworkSetting, "off"}}});
    app.step();
    // Looked up after the launch, since the path depends on the language that this app was started
    // with. The welcome screen shows the same button picture, so the path is used again below.
    const std::string button = localizedImagePath(ImageId::LetsPlayButton);
    expectApart(app, {KRMSplash::kSplashPicture, localizedImagePath(ImageId::SplashText), button});
    EXPECT_TRUE(app.saveScreenshot(std::string("splash_") + language));

    rootOf().gotoView(rootOf().getLetsPlayController());
    app.step();
    expectApart(app, {KRMLetsPlayScreenView::kShadowLine, localizedImagePath(ImageId::WelcomeText1),
                      KRMLetsPlayScreenView::kDivider, localizedImagePath(ImageId::WelcomeText2), button});
    EXPECT_TRUE(app.saveScreenshot(std::string("welcome_") + language));
  }
}

}  // namespace
}  // namespace dovrin::test
