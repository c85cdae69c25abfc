// The "Help and info" popup over a running screen, in English and Arabic: its close button tells the root
// object and leaves the popup stack, it keeps every touch from the screen below, and a finger scrolls its
// rules to the last one, every rule readable on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "screens/help/KRMHelpPopup.h"
#include "screens/help/KRMHowToPlayView.h"
#include "tests/screens/help/RulesColumn.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

using namespace help;

constexpr int kLeastTextPixels = 100;

class HelpPopupTest : public ::testing::TestWithParam<const char*> {
 protected:
  HelpPopupTest() : app_(App::Options{.language = GetParam()}) {
    navigate(action::kHowToPlay);
    app_.step();
  }

  /// Opens the popup as the settings menu's help button does.
  KRMHelpPopup& open() {
    navigate(action::kShowHelpPopup);
    app_.step();
    KRMHelpPopup* popup = rootOf().getHelpPopup();
    if (popup == nullptr) {
      ADD_FAILURE() << "no help popup opened";
      std::abort();
    }
    return *popup;
  }
  static bool onStack(const engine::Node* node) {
    return std::ranges::any_of(rootOf().getPopupStack(), [node](const engine::Ref<engine::Node>& popup) {
      return popup.get() == node;
    });
  }
  std::string shot(const std::string& moment) const {
    return std::string("help_popup_") + GetParam() + "_" + moment;
  }

  App app_;
};

TEST_P(HelpPopupTest, CloseTellsTheRootAndLeavesTheStack) {
  KRMDovrinUILayer& root = rootOf();
  // Another popup beneath, which must stay on the stack.
  const engine::Ref<engine::Node> below = engine::Node::create();
  root.addPopup(below.get());
  const engine::Ref<KRMHelpPopup> help(&open());
  ASSERT_EQ(root.getHelpPopup(), help.get());

  app_.tap(*help->getCloseButton()->getMenuItem());
  EXPECT_EQ(root.getHelpPopup(), nullptr);
  EXPECT_FALSE(onStack(help.get()));
  EXPECT_EQ(help->getParent(), nullptr);
  EXPECT_TRUE(onStack(below.get()));
  EXPECT_TRUE(root.getPopupLayer()->isVisible());

  root.removeLastPopup();
  EXPECT_TRUE(root.getPopupStack().empty());
  EXPECT_FALSE(root.getPopupLayer()->isVisible());
}

TEST_P(HelpPopupTest, TouchesDoNotReachTheScreenBelow) {
  auto* screen = dynamic_cast<KRMHowToPlayView*>(rootOf().getCurrentView());
  ASSERT_NE(screen, nullptr);
  const engine::Vec2 screenOffset = screen->getScrollView()->getContentOffset();
  KRMHelpPopup& help = open();
  const engine::Vec2 helpOffset = help.getScrollView()->getContentOffset();
  NavigationLog log;

  app_.tap(*screen->getBackButton()->getMenuItem());
  app_.tapAt({240, 160});
  app_.drag({60, 40}, {60, 270});  // over the screen's rules, beside the popup's
  app_.advance(1);

  EXPECT_FALSE(log.saw(action::kBack));
  EXPECT_EQ(screen->getScrollView()->getContentOffset(), screenOffset);
  EXPECT_EQ(help.getScrollView()->getContentOffset(), helpOffset);
  EXPECT_EQ(rootOf().getHelpPopup(), &help) << "only the close button closes the popup";
  EXPECT_TRUE(help.isShownOnScreen());
}

TEST_P(HelpPopupTest, ADragReachesTheLastRuleAndEveryRuleStaysReadable) {
  KRMHelpPopup& help = open();
  const engine::ScrollView& scroll = *help.getScrollView();
  const std::vector<engine::Label*> rules = help.getRules();
  ASSERT_EQ(rules.size(), 6u);
  EXPECT_EQ(rules.front()->getString(), localizedText(TextId::HelpIntroduction));
  EXPECT_EQ(rules.back()->getString(), localizedText(TextId::HelpScoring));
  EXPECT_EQ(help.getTitleLabel()->getString(), localizedText(TextId::HelpAndInfo));
  EXPECT_TRUE(shownWhole(scroll, *rules.front())) << "the popup opens on the first rule";
  const engine::Rect panel = worldBox(*help.getPanel());
  expectReadableColumn(scroll, rules, panel, "on opening");
  EXPECT_TRUE(app_.saveScreenshot(shot("top")));

  ASSERT_TRUE(dragToLastRule(app_, scroll, rules));
  expectReadableColumn(scroll, rules, panel, "after scrolling");
  EXPECT_GT(brightPixelsIn(app_, *rules.back()), kLeastTextPixels);
  EXPECT_TRUE(app_.saveScreenshot(shot("end")));
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPopupTest, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
