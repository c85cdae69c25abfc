// The offline settings screen under real touches, in both languages: the start button asks for an offline
// game with the score the wheel was turned to, as "Me" and with the stored gender; the back button goes back
// along the start road. And what the screen looks like.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/navigation/Actions.h"
#include "platform/engine/platform/Settings.h"
#include "screens/setup/KRMOfflineSettingsView.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "services/model/UserModelKeys.h"
#include "tests/screens/setup/SetupFixture.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr float kItem = 70;

/// A finger that drags at a steady pace, a few points a frame.
constexpr int kMoves = 24;

class OfflineSettingsTest : public SetupTest, public ::testing::WithParamInterface<const char*> {
 protected:
  OfflineSettingsTest() : SetupTest(GetParam()) {
    controller_ = engine::create<KRMOfflineSettingsViewController>();
    controller_->initWithModel(model_.get());
  }

  KRMOfflineSettingsView& showScreen() { return dynamic_cast<KRMOfflineSettingsView&>(show(*controller_)); }

  /// Turns the wheel by dx with a finger on its middle and waits until it stands still.
  void turnWheel(KRMOfflineSettingsView& view, float dx) {
    KRMOptionsPicker& picker = *view.getScorePicker();
    const engine::Vec2 middle = picker.getPosition() + engine::Vec2{KRMOptionsPicker::kSize.width / 2,
                                                                    KRMOptionsPicker::kSize.height / 2};
    app_.drag(middle, {middle.x + dx, middle.y}, kMoves);
    ASSERT_TRUE(app_.stepUntil([&] { return picker.isSettled(); }, 10)) << "the wheel never stopped";
  }

  /// Taps the node and gives the request of that action that the tap posted, or none; the app answers some
  /// requests with others, posted while the first is still being delivered.
  Request tapForRequest(const engine::Node& node, std::string_view action) {
    const std::size_t before = requests().size();
    app_.tap(node);
    for (std::size_t i = before; i < requests().size(); ++i)
      if (requests()[i].at("action") == action) return requests()[i];
    return {};
  }

  engine::Ref<KRMOfflineSettingsViewController> controller_;
};

TEST_P(OfflineSettingsTest, StartAsksForTheScoreTheWheelWasTurnedTo) {
  struct Turn {
    float dx;
    const char* score;
  };
  const Turn turns[] = {{0, "31"}, {-kItem, "51"}, {kItem, "21"}};
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.dx);
    KRMOfflineSettingsView& view = showScreen();
    if (turn.dx != 0) turnWheel(view, turn.dx);
    const Request expected = {{"action", std::string(action::kSetupOfflineMode2)},
                              {"score", turn.score},
                              {"displayName", "Me"},
                              {"gender", "0"}};
    EXPECT_EQ(tapForRequest(*view.getStartButton()->getMenuItem(), action::kSetupOfflineMode2), expected);
  }
}

TEST_P(OfflineSettingsTest, StartSendsTheStoredGender) {
  engine::Settings::getInstance().setIntegerForKey(setting::kUserGender, 1);
  KRMOfflineSettingsView& view = showScreen();
  const Request request = tapForRequest(*view.getStartButton()->getMenuItem(), action::kSetupOfflineMode2);
  ASSERT_FALSE(request.empty());
  EXPECT_EQ(request.at("gender"), "1");
  EXPECT_EQ(request.at("displayName"), "Me");
}

TEST_P(OfflineSettingsTest, BackAndSettingsPostTheirActions) {
  KRMOfflineSettingsView& view = showScreen();
  ASSERT_FALSE(requests().empty());
  EXPECT_EQ(requests().back().at("action"), action::kShowLeftOrvek) << "the screen says it is shown";
  const engine::Node& settings = *app_.findPicture(KRMTopInfoView::kSettingsPicture);
  EXPECT_FALSE(tapForRequest(settings, action::kShowMainMenuSettings).empty());
  EXPECT_FALSE(tapForRequest(*view.getBackButton()->getMenuItem(), action::kStartGame).empty());
}

TEST_P(OfflineSettingsTest, TextsStandOnScreenClearOfTheWheelThePanelAndEachOther) {
  const KRMOfflineSettingsView& view = showScreen();
  const engine::Rect screen(0, 0, KRMBaseView::kWidth, KRMBaseView::kHeight);
  const engine::Rect title = worldBox(*view.getTitleLabel());
  const engine::Rect gameLength = worldBox(*view.getGameLengthLabel());
  const engine::Rect note = worldBox(*view.getNoteLabel());
  const engine::Rect wheel = worldBox(*view.getScorePicker());
  const engine::Rect panel = worldBox(*view.getBottomPanel());
  for (const engine::Rect& text : {title, gameLength, note}) {
    EXPECT_TRUE(screen.intersection(text) == text) << text.minX() << " " << text.maxX();
    EXPECT_FALSE(text.intersects(wheel));
    EXPECT_FALSE(text.intersects(panel));
  }
  EXPECT_FALSE(title.intersects(gameLength));
  EXPECT_LE(title.maxY(), KRMBaseView::kHeight - KRMTopInfoView::kBarSize.height) << "under the top bar";
}

TEST_P(OfflineSettingsTest, IsDrawnToBeLookedAt) {
  member().setDisplayName("Nadia");
  member().setGrapeLeaves("120");
  member().setCrystals("45");
  member().setScore("900");
  member().setLevel("7");
  member().setProgressTillNextLevel("40");
  showScreen();
  app_.step();
  EXPECT_TRUE(app_.saveScreenshot(std::string("offline_settings_") + GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, OfflineSettingsTest, ::testing::Values("en", "ar"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace dovrin::test
