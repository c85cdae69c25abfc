// The score sheet's popup: the names over the scores, touches that pass under it while it is hidden, its
// close button, and pictures of the sheet during play and at the end of a game in both languages.

#include <gtest/gtest.h>

#include "foundation/kit/Layout.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/widgets/ScrollView.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "tests/table/sheet/SheetStage.h"

namespace dovrin::test {
namespace {

class ScoreSheetHolderTest : public SheetStage {
 protected:
  explicit ScoreSheetHolderTest(std::string language = "en")
      : SheetStage(std::move(language)), holder_(KRMScoreSheetHolder::newInstance()) {
    stage().addChild(holder_);
    holder_->hide();
    app_.step();
  }
  KRMScoresTab& scores() { return *holder_->getScoreSheet()->getScoresTab(); }
  std::vector<std::string> names() {
    std::vector<std::string> shown;
    shown.reserve(KRMScoresTab::kNames);
    for (int i = 0; i < KRMScoresTab::kNames; ++i) shown.push_back(scores().getNameLabel(i)->getString());
    return shown;
  }
  /// A sheet with a few hands on it, as the table shows it after the last of them.
  void fillHands() {
    holder_->setPlayersNames("Player", "Orvek 1", "Samira", "Orvek 3");
    const int hands[][2] = {{8, 0}, {-9, 5}, {0, 16}, {10, 0}, {0, 9}, {-13, 12}};
    for (const auto& hand : hands) scores().addNewItem(hand[0], hand[1]);
  }

  /// Pictures of the sheet after a hand and at the end of a game, with its winnings.
  void drawSheets(const std::string& language) {
    fillHands();
    holder_->show();
    holder_->setMessage("", localizedText(TextId::RedWonRound));
    screenshot("score_sheet_hand_" + language);
    holder_->setMessage(localizedText(TextId::Congratulations), localizedText(TextId::RedWonGame));
    holder_->getScoreSheet()->getWinningsTab()->updateWinningsTab("25", "0", "10", "0", "0", "35", "1");
    holder_->getScoreSheet()->getTabView()->showWinningsTab();
    screenshot("score_sheet_game_over_" + language);
  }

  engine::Ref<KRMScoreSheetHolder> holder_;
};

TEST_F(ScoreSheetHolderTest, NamesGoRedSideFirstAndOnlyWhenAllFourAreKnown) {
  holder_->setPlayersNames("North", "East", "South", "West");
  EXPECT_EQ(names(), (std::vector<std::string>{"North", "South", "East", "West"}));
  holder_->setPlayersNames("A", "", "C", "D");
  EXPECT_EQ(names(), (std::vector<std::string>{"North", "South", "East", "West"}));
}

TEST_F(ScoreSheetHolderTest, HiddenItLetsTouchesThroughShownItTakesThemAndItsCloseButtonDealsOn) {
  int tapsBelow = 0;
  addButton(stage(), ImageId::OkButton, {240, 250}, [&tapsBelow](engine::MenuItem*) { ++tapsBelow; });
  stage().reorderChild(holder_.get(), 1);
  app_.step();
  app_.tapAt({240, 250});
  EXPECT_EQ(tapsBelow, 1);

  holder_->show();
  EXPECT_TRUE(holder_->getScoreSheet()->isVisible());
  app_.tapAt({240, 250});
  app_.tapAt({10, 10});
  EXPECT_EQ(tapsBelow, 1);
  EXPECT_TRUE(holder_->isVisible()) << "a tap on the sheet does not close it";

  app_.tap(*holder_->getCloseButton());
  EXPECT_EQ(playAgainPosts(), 1);
  EXPECT_FALSE(holder_->isVisible());
  EXPECT_FALSE(holder_->getScoreSheet()->isVisible());
  app_.tapAt({240, 250});
  EXPECT_EQ(tapsBelow, 2);
}

TEST_F(ScoreSheetHolderTest, TheLatestHandsShowAndAFingerScrollsBackToTheFirst) {
  fillHands();
  holder_->show();
  engine::ScrollView& list = *scores().getScrollView();
  const engine::Node& first = *scores().getItems().front();
  EXPECT_TRUE(first.isClippedAt(first.convertToWorldSpace({20, 12}))) << "the first hand is scrolled away";
  const engine::Vec2 middle =
      list.convertToWorldSpace({list.getViewSize().width / 2, list.getViewSize().height / 2});
  app_.drag(middle, {middle.x, middle.y - 80});
  EXPECT_TRUE(app_.stepUntil([&] { return !first.isClippedAt(first.convertToWorldSpace({20, 12})); }, 2));
  EXPECT_TRUE(holder_->isVisible());
}

TEST_F(ScoreSheetHolderTest, PicturesInEnglish) { drawSheets("en"); }

class ScoreSheetHolderArabicTest : public ScoreSheetHolderTest {
 protected:
  ScoreSheetHolderArabicTest() : ScoreSheetHolderTest("ar") {}
};

TEST_F(ScoreSheetHolderArabicTest, PicturesInArabic) { drawSheets("ar"); }

}  // namespace
}  // namespace dovrin::test
