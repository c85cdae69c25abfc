// The "How to play" screen in the running app, in English and Arabic: its back button posts "back", which
// returns to the screen before, and a finger scrolls the six rules from the first to the last, every rule
// readable on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "screens/help/KRMHowToPlayView.h"
#include "tests/screens/help/RulesColumn.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

using namespace help;

const engine::Rect kWindow(0, 0, 480, 320);
/// Fewer would mean the text is not drawn where its label stands.
constexpr int kLeastTextPixels = 200;

class HowToPlayTest : public ::testing::TestWithParam<const char*> {
 protected:
  HowToPlayTest() : app_(App::Options{.language = GetParam()}), before_(rootOf().getCurrentController()) {
    navigate(action::kHowToPlay);
    app_.step();
  }

  KRMHowToPlayView& screen() {
    auto* view = dynamic_cast<KRMHowToPlayView*>(rootOf().getCurrentView());
    if (view == nullptr) {
      ADD_FAILURE() << "the how-to-play screen is not shown";
      std::abort();
    }
    return *view;
  }
  std::string shot(const std::string& moment) const {
    return std::string("how_to_play_") + GetParam() + "_" + moment;
  }

  App app_;
  KRMBaseController* before_;
};

TEST_P(HowToPlayTest, TheBackButtonPostsBackAndTheScreenBeforeShows) {
  NavigationLog log;
  app_.tap(*screen().getBackButton()->getMenuItem());
  app_.step();
  EXPECT_EQ(std::ranges::count(log.actions(), action::kBack), 1) << ::testing::PrintToString(log.actions());
  EXPECT_EQ(rootOf().getCurrentController(), before_);
}

TEST_P(HowToPlayTest, ADragReachesTheLastRuleAndEveryRuleStaysReadable) {
  const engine::ScrollView& scroll = *screen().getScrollView();
  const std::vector<engine::Label*> rules = screen().getRules();
  ASSERT_EQ(rules.size(), 6u);
  EXPECT_EQ(rules.front()->getString(), localizedText(TextId::HelpIntroduction));
  EXPECT_EQ(rules.back()->getString(), localizedText(TextId::HelpScoring));
  EXPECT_TRUE(shownWhole(scroll, *rules.front())) << "the screen opens on the first rule";
  expectReadableColumn(scroll, rules, kWindow, "on opening");
  EXPECT_TRUE(app_.saveScreenshot(shot("top")));

  ASSERT_TRUE(dragToLastRule(app_, scroll, rules));
  expectReadableColumn(scroll, rules, kWindow, "after scrolling");
  EXPECT_GT(brightPixelsIn(app_, *rules.back()), kLeastTextPixels);
  EXPECT_TRUE(app_.saveScreenshot(shot("end")));
}

INSTANTIATE_TEST_SUITE_P(Languages, HowToPlayTest, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
