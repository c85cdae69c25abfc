// The home screen under real touches: what each button asks the root object for, the language buttons,
// the about panel, the players and games line, the five-second poll of the friend requests, and a layout
// that keeps every control on the screen and clear of the others in both languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextPattern.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "screens/menus/KRMInfoView.h"
#include "screens/menus/KRMTopInfoView.h"
#include "services/jni/JavaDesktop.h"
#include "tests/screens/home/HomeFixture.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr char kNamePlate[] = "Misc/namePlate.png";
/// What float sums may add to a box's edge.
constexpr float kRounding = 0.01f;
/// Past the poll's moment, so that the frame clock's rounding cannot leave it for the next advance.
constexpr float kPastPoll = KRMMainScreenView::kPollInterval + 0.5f;

/// The actions of the requests that a button of the screen can post; the root object's own answers to them
/// are left out.
std::vector<std::string> buttonActions(const std::vector<std::map<std::string, std::string>>& requests) {
  static const std::string_view kButtonActions[] = {action::kPlayOnline, action::kLocalPlay,
                                                    action::kPlayOffline, action::kInAppStore,
                                                    action::kLanguageChanged};
  std::vector<std::string> actions;
  for (const auto& request : requests)
    if (std::ranges::find(kButtonActions, request.at("action")) != std::end(kButtonActions))
      actions.push_back(request.at("action"));
  return actions;
}

class HomeScreenTest : public HomeTest {
 protected:
  using HomeTest::HomeTest;
};

TEST_F(HomeScreenTest, EachButtonPostsItsAction) {
  const std::pair<ImageId, std::string_view> cases[] = {
      {ImageId::PlayOnline, action::kPlayOnline},
      {ImageId::PlayLocal, action::kLocalPlay},
      {ImageId::PlayOffline, action::kPlayOffline},
      {ImageId::ShopButton, action::kInAppStore},
  };
  showHome();
  std::vector<std::string> expected;
  for (const auto& [picture, action] : cases) {
    SCOPED_TRACE(action);
    app_.tap(localizedImagePath(picture));
    expected.emplace_back(action);
    EXPECT_EQ(buttonActions(requests()), expected);
  }
}

TEST_F(HomeScreenTest, TheLanguageButtonsSwitchTheLanguageAndATapOnTheCurrentOneOnlyRecordsTheChoice) {
  engine::Settings& settings = engine::Settings::getInstance();
  settings.removeKey(setting::kLanguage);
  settings.removeKey(setting::kLanguageButton);
  showHome();
  ASSERT_TRUE(app_.shows(KRMMainScreenView::kEnglishName));
  EXPECT_EQ(app_.findText(KRMMainScreenView::kEnglishName)->getColor(), (engine::Color3B{255, 255, 0}));
  EXPECT_EQ(app_.findText(KRMMainScreenView::kArabicName)->getColor(), (engine::Color3B{255, 255, 255}));

  app_.tap(KRMMainScreenView::kEnglishName);
  EXPECT_TRUE(buttonActions(requests()).empty());
  EXPECT_TRUE(settings.getBoolForKey(setting::kLanguageButton));
  EXPECT_FALSE(settings.hasKey(setting::kLanguage));

  app_.tap(KRMMainScreenView::kArabicName);
  EXPECT_EQ(buttonActions(requests()), std::vector<std::string>{std::string(action::kLanguageChanged)});
  EXPECT_EQ(jni::JavaDesktop::language(), "ar");
  EXPECT_TRUE(isArabic());
  EXPECT_EQ(settings.getIntegerForKey(setting::kLanguage), 1);

  // The screen shown again speaks Arabic, and its English button takes the app back.
  showHome();
  EXPECT_TRUE(app_.shows(localizedImagePath(ImageId::PlayOnline)));
  EXPECT_EQ(localizedImagePath(ImageId::PlayOnline), arabicImagePath(ImageId::PlayOnline));
  app_.tap(KRMMainScreenView::kEnglishName);
  EXPECT_EQ(jni::JavaDesktop::language(), "en");
  EXPECT_FALSE(isArabic());
  EXPECT_EQ(settings.getIntegerForKey(setting::kLanguage), 0);
}

TEST_F(HomeScreenTest, TheAboutPanelKeepsTouchesFromTheScreenUntilATouchHidesIt) {
  KRMMainScreenView& home = showHome();
  EXPECT_EQ(home.getInfoView(), nullptr) << "made on first use";
  app_.tap(*itemOf(home.getInfoButton()));
  KRMInfoView* panel = home.getInfoView();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isShownOnScreen());
  EXPECT_EQ(panel->getTitleLabel()->getString(), localizedText(TextId::Info));
  EXPECT_EQ(panel->getTextLabel()->getString(), localizedText(TextId::About));

  // A touch on a button under the panel only hides the panel; then the buttons answer again.
  app_.tap(localizedImagePath(ImageId::PlayOffline));
  EXPECT_FALSE(panel->isShownOnScreen());
  EXPECT_TRUE(buttonActions(requests()).empty());
  app_.tap(*itemOf(home.getInfoButton()));
  EXPECT_EQ(home.getInfoView(), panel) << "the same panel shows again";
  EXPECT_TRUE(panel->isShownOnScreen());
  app_.tap(*itemOf(home.getInfoButton()));
  EXPECT_FALSE(panel->isShownOnScreen()) << "a second tap on the info button hides the panel";
  app_.tap(localizedImagePath(ImageId::PlayOffline));
  EXPECT_EQ(buttonActions(requests()), std::vector<std::string>{std::string(action::kPlayOffline)});
}

TEST_F(HomeScreenTest, TheCountsLineFollowsGamesStatsThatHoldBothCounts) {
  KRMMainScreenView& home = showHome();
  const std::string shown = formatText(TextId::UsersOnlineInGames, {"12", "3"});
  struct Case {
    const char* name;
    engine::Ref<engine::Object> stats;
    std::string expected;
  };
  const Case cases[] = {
      {"both counts", engine::Dictionary::create({{"PlayerCount", "12"}, {"GameCount", "3"}}), shown},
      {"no game count", engine::Dictionary::create({{"PlayerCount", "40"}}), shown},
      {"no player count", engine::Dictionary::create({{"GameCount", "9"}}), shown},
      {"no dictionary", nullptr, shown},
      {"new counts", engine::Dictionary::create({{"PlayerCount", "0"}, {"GameCount", "0"}}),
       formatText(TextId::UsersOnlineInGames, {"0", "0"})},
  };
  EXPECT_EQ(home.getCountsLabel()->getString(), " ");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::NotificationCenter::getInstance().post(notification::kGamesStats, c.stats.get());
    EXPECT_EQ(home.getCountsLabel()->getString(), c.expected);
  }
  EXPECT_TRUE(app_.shows(formatText(TextId::UsersOnlineInGames, {"0", "0"})));
}

TEST_F(HomeScreenTest, PollsTheFriendRequestsEveryFiveSecondsWhileShownSkippingWhileARequestWaits) {
  serve({{kFriendRequestsPath, R"([{"MemberId":"55"}])"}}).hold(kFriendRequestsPath);
  KRMMainScreenView& home = showHome();
  ASSERT_TRUE(service_->waitForRequests(1));
  EXPECT_EQ(listPaths(), Paths{kFriendRequestsPath}) << "the screen asks as it is built";

  // Two polls fall due while that request waits.
  app_.advance(2 * kPastPoll);
  service_->release(kFriendRequestsPath);
  ASSERT_TRUE(drainUntil([&] { return posted(notification::kFriendInvitationUpdate).size() == 1; }));
  ASSERT_TRUE(sendMarker());
  EXPECT_EQ(listPaths(), (Paths{kFriendRequestsPath, kMarkerPath}));
  EXPECT_EQ(posted(notification::kFriendInvitationUpdate).front()->getString("invitationsCount"), "1");

  app_.advance(kPastPoll);
  ASSERT_TRUE(drainUntil([&] { return posted(notification::kFriendInvitationUpdate).size() == 2; }));
  EXPECT_EQ(listPaths(), (Paths{kFriendRequestsPath, kMarkerPath, kFriendRequestsPath}));

  // Gone from the screen, the view asks no more.
  home.removeFromParent();
  controller_->deconstructView();
  app_.advance(3 * kPastPoll);
  ASSERT_TRUE(sendMarker());
  EXPECT_EQ(listPaths(), (Paths{kFriendRequestsPath, kMarkerPath, kFriendRequestsPath, kMarkerPath}));
}

TEST_F(HomeScreenTest, WithoutAStoredMemberTheScreenAsksForNothing) {
  serve({});
  engine::Settings::getInstance().removeKey(setting::kMemberId);
  showHome();
  app_.advance(kPastPoll);
  ASSERT_TRUE(sendMarker());
  EXPECT_EQ(listPaths(), Paths{kMarkerPath});
}

/// The screen in English and in Arabic.
class HomeScreenLanguageTest : public HomeTest, public ::testing::WithParamInterface<std::string> {
 protected:
  HomeScreenLanguageTest() : HomeTest(GetParam()) {}
};

TEST_P(HomeScreenLanguageTest, EveryControlIsWhollyOnScreenAndClearOfTheOthers) {
  KRMMainScreenView& home = showHome();
  engine::NotificationCenter::getInstance().post(
      notification::kGamesStats,
      engine::Dictionary::create({{"PlayerCount", "1250"}, {"GameCount", "312"}}).get());
  EXPECT_TRUE(app_.saveScreenshot("HomeScreen_" + GetParam()));
  const ScreenParts parts = {
      {"play online", itemOf(home.getPlayOnlineButton())},
      {"play local", itemOf(home.getPlayLocalButton())},
      {"play offline", itemOf(home.getPlayOfflineButton())},
      {"store", itemOf(home.getStoreButton())},
      {"info", itemOf(home.getInfoButton())},
      {"Arabic", itemOf(home.getArabicButton())},
      {"English", itemOf(home.getEnglishButton())},
      {"counts", home.getCountsLabel()},
      {"settings", app_.findPicture(KRMTopInfoView::kSettingsPicture)},
      {"name plate", app_.findPicture(kNamePlate)},
  };
  expectOnScreenAndApart(parts);
  app_.tap(*itemOf(home.getInfoButton()));
  app_.advance(KRMInfoView::kFadeSeconds);
  EXPECT_TRUE(app_.saveScreenshot("HomeScreenInfo_" + GetParam()));
  const engine::Rect text = stillBox(*home.getInfoView()->getTextLabel());
  const engine::Rect panel = stillBox(*app_.findPicture(KRMInfoView::kPanelPicture));
  EXPECT_TRUE(panel.unite(text).size.width <= panel.size.width + kRounding &&
              panel.unite(text).size.height <= panel.size.height + kRounding)
      << "the about text " << describe(text) << " leaves its panel " << describe(panel);
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeScreenLanguageTest, ::testing::Values("en", "ar"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param == "ar" ? "Arabic" : "English";
                         });

}  // namespace
}  // namespace dovrin::test
