// The score sheet's tab view under real touches: the scores tab during play, the winnings tab with its
// play-again and leave-table buttons at the end of a game, and tabs replaced or never shown.

#include <gtest/gtest.h>

#include "table/sheet/KRMScoreSheet.h"
#include "tests/table/sheet/SheetStage.h"

namespace dovrin::test {
namespace {

/// What a tab view shows: which tab, which buttons, in which look.
struct Look {
  bool scores, winnings, endButtons;
  unsigned scoresIndex, winningsIndex;
  bool scoresEnabled, winningsEnabled;
  // Memberwise equality lets one EXPECT_EQ compare the whole look, so a single wrong flag or index
  // fails the test.
  bool operator==(const Look&) const = default;
};

// Reads the look back from the view's own nodes. endButtons follows the play-again menu alone, so
// the first test checks the leave-table menu separately.
Look lookOf(const KRMTabView& view) {
  return {view.getScoresLayer()->isVisible(),
          view.getWinningsLayer()->isVisible(),
          view.getPlayAgainMenu()->isVisible(),
          view.getScoresTabButton()->getSelectedIndex(),
          view.getWinningsTabButton()->getSelectedIndex(),
          view.getScoresTabButton()->isEnabled(),
          view.getWinningsTabButton()->isEnabled()};
}

// In both looks the shown tab's button has the selected index and is disabled, while the other is
// normal and enabled, so a tap can only switch away from the current tab.
constexpr Look kScoresLook{true, false, false, KRMTabView::kSelected, KRMTabView::kNormal, false, true};
constexpr Look kWinningsLook{false, true, true, KRMTabView::kNormal, KRMTabView::kSelected, true, false};

class TabViewTest : public SheetStage {
 protected:
  // The sheet joins the stage and one frame passes before a test body runs, so the first tap meets
  // a sheet that has already been through a frame.
  TabViewTest() : sheet_(KRMScoreSheet::newInstance()) {
    stage().addChild(sheet_);
    app_.step();
  }
  KRMTabView& view() { return *sheet_->getTabView(); }
  // Taps whichever item the toggle currently shows, so the same call works in both states of the
  // button.
  void tapButton(engine::MenuItemToggle* button) { app_.tap(*button->getSelectedItem()); }

  engine::Ref<KRMScoreSheet> sheet_;
};

TEST_F(TabViewTest, TabButtonsSwitchBetweenScoresAndWinningsAndOnlyTheWinningsTabOffersTheEndButtons) {
  EXPECT_EQ(lookOf(view()), kScoresLook);
  EXPECT_FALSE(view().getLeaveTableMenu()->isVisible());
  // The play-again item exists even while its menu is hidden; a touch at its place must post
  // nothing.
  app_.tap(*view().getPlayAgainMenu()->getChildren().front());
  EXPECT_EQ(playAgainPosts(), 0);

  tapButton(view().getWinningsTabButton());
  EXPECT_EQ(lookOf(view()), kWinningsLook);
  tapButton(view().getWinningsTabButton());
  EXPECT_EQ(lookOf(view()), kWinningsLook) << "the shown tab's own button is disabled";
  app_.tap(*view().getPlayAgainMenu()->getChildren().front());
  app_.tap(*view().getLeaveTableMenu()->getChildren().front());
  EXPECT_EQ(playAgainPosts(), 1);
  EXPECT_EQ(leaveTablePosts(), 1);

  tapButton(view().getScoresTabButton());
  EXPECT_EQ(lookOf(view()), kScoresLook);
  // The winnings tab is opened first so that setVisible has something to reset; otherwise the
  // scores look would hold already.
  view().showWinningsTab();
  sheet_->setVisible(true);
  EXPECT_EQ(lookOf(view()), kScoresLook) << "showing the sheet brings the scores tab back";
}

TEST_F(TabViewTest, RoundsAndTipsNeverShowAndHideBothOtherTabs) {
  for (engine::MenuItemToggle* button : {view().getRoundsTabButton(), view().getTipsTabButton()}) {
    SCOPED_TRACE(button->getTag());
    // The handler is called directly, without a tap. Nothing resets the view between rounds, so
    // the second starts with scores and winnings already hidden.
    view().tabSelected(button);
    EXPECT_EQ(lookOf(view()),
              (Look{false, false, false, KRMTabView::kNormal, KRMTabView::kNormal, true, true}));
    for (engine::LayerColor* hidden : {view().getRoundsLayer(), view().getTipsLayer()}) {
      EXPECT_FALSE(hidden->isVisible());
      EXPECT_EQ(hidden->getParent(), nullptr);
    }
  }
  view().tabSelected(nullptr);
  EXPECT_FALSE(view().getScoresLayer()->isVisible());
}

TEST_F(TabViewTest, ANewTabTakesTheOldOnesPlace) {
  // This reference keeps the old layer alive after it is replaced, so its parent can still be
  // read.
  engine::Ref<engine::LayerColor> first(view().getScoresLayer());
  engine::Ref<KRMScoresTab> second = KRMScoresTab::create(KRMScoreSheet::kTabSize);
  view().setScoresTab(second.get());
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(second->getParent(), view().getBackground());
  EXPECT_EQ(second->getPosition(), KRMTabView::kTabPosition);
  EXPECT_TRUE(second->isVisible());

  engine::Ref<KRMWinningsTab> winnings = KRMWinningsTab::create(KRMScoreSheet::kTabSize);
  view().setWinningsTab(winnings.get());
  EXPECT_FALSE(winnings->isVisible());
  EXPECT_FLOAT_EQ(winnings->getScaleY(), KRMTabView::kWinningsScaleY);
  EXPECT_FALSE(view().getPlayAgainMenu()->isVisible());
}

TEST_F(TabViewTest, WithoutTheWinningsButtonTheScoresButtonStandsAloneInTheMiddle) {
  engine::Node* scoresMenu = view().getTabTitleBg()->getChildByTag(KRMTabView::kScoresMenuTag);
  ASSERT_NE(scoresMenu, nullptr);
  const engine::Node& winnings = *view().getWinningsTabButton()->getSelectedItem();
  const engine::Size size = winnings.getContentSize();
  // The middle of the winnings button is taken in world coordinates while the button is still
  // there; the later tap at this point must leave the scores tab showing.
  const engine::Vec2 winningsAt = winnings.convertToWorldSpace({size.width / 2, size.height / 2});
  view().showWinningsTabButton(false);
  EXPECT_EQ(scoresMenu->getPosition(), KRMTabView::kScoresMenuAlonePosition);
  app_.tapAt(winningsAt);
  EXPECT_EQ(lookOf(view()), kScoresLook);
  view().showWinningsTabButton(true);
  EXPECT_EQ(scoresMenu->getPosition(), KRMTabView::kScoresMenuPosition);
}

}  // namespace
}  // namespace dovrin::test
