// The score sheet's tabs: the rows of the scores tab, stacked from the top of a container that grows to
// hold them, and the winnings tab's two messages.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "table/sheet/KRMScoresTab.h"
#include "table/sheet/KRMWinningsTab.h"
#include "tests/table/sheet/SheetStage.h"

namespace dovrin::test {
namespace {

using SheetTabsTest = SheetStage;

/// A tab whose scroll container starts 100 high under the titles.
engine::Ref<KRMScoresTab> tabWithContainer100() {
  // The height of the titles is not exposed, so it is measured on a throwaway tab: whatever the
  // container lacks of 128 belongs to them. Adding it to 100 leaves a container of exactly 100,
  // provided the titles take the same height in both tabs.
  engine::Ref<KRMScoresTab> probe = KRMScoresTab::create({341, 128});
  const float titles = 128 - probe->getContainer()->getContentSize().height;
  return KRMScoresTab::create({341, 100 + titles});
}

// Gives a row's number, then its first and second scores, so that one comparison covers the whole
// row.
std::array<std::string, 3> rowTexts(const KRMScoreItem& row) {
  return {row.getNumberLabel()->getString(), row.getFirstScoreLabel()->getString(),
          row.getSecondScoreLabel()->getString()};
}

TEST_F(SheetTabsTest, RowsStackFromTheTopAndTheContainerGrowsToHoldThem) {
  engine::Ref<KRMScoresTab> tab = tabWithContainer100();
  tab->addNewItem(8, 0);
  tab->addNewItem(-9, 5);
  tab->addNewItem(0, 16);
  ASSERT_EQ(tab->getNumberOfElements(), 3);
  EXPECT_FLOAT_EQ(tab->getContainer()->getContentSize().height, 100);
  // Each row is 24 high and is placed by its lower edge, from the top down: 100 - 24 = 76, then 52
  // and 28. Three rows need 72, so the container keeps its 100.
  const float threeRows[] = {76, 52, 28};
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(tab->getItems()[i]->getPositionY(), threeRows[i]) << i;
  EXPECT_EQ(rowTexts(*tab->getItems()[1]), (std::array<std::string, 3>{"2", "-9", "5"}));

  // Nine more rows make twelve, which need 12 * 24 = 288. The container grows to that, and the
  // rows already there move up with its top: the first goes from 76 to 264, and the last lands at
  // 0.
  for (int i = 3; i < 12; ++i) tab->addNewItem(i, -i);
  EXPECT_FLOAT_EQ(tab->getContainer()->getContentSize().height, 288);
  EXPECT_FLOAT_EQ(tab->getItems().front()->getPositionY(), 264);
  EXPECT_FLOAT_EQ(tab->getItems().back()->getPositionY(), 0);

  // The reference keeps the row alive past the reset, so its parent can still be read.
  engine::Ref<KRMScoreItem> old = tab->getItems().front();
  tab->reset();
  EXPECT_EQ(old->getParent(), nullptr);
  // Numbering starts again at 1. The container is still 288 high, so the new first row sits at 288
  // - 24 = 264 and not at 76.
  tab->addNewItem(7, 0);
  EXPECT_EQ(rowTexts(*tab->getItems().front()), (std::array<std::string, 3>{"1", "7", "0"}));
  EXPECT_FLOAT_EQ(tab->getContainer()->getContentSize().height, 288) << "the container keeps its height";
  EXPECT_FLOAT_EQ(tab->getItems().front()->getPositionY(), 264);
}

/// The winnings tab's labels, grape leaves first, then experience, each column top to bottom.
std::array<std::string, 10> winningsTexts(const KRMWinningsTab& tab) {
  // The order must match the expected texts in the cases, and the number of labels must match the
  // size of the array, which sets the loop's bound.
  const engine::Label* labels[] = {tab.getGamePoints(),    tab.getSocialBonus(),   tab.getUnlockBonus(),
                                   tab.getFastBonus(),     tab.getTotalGL(),       tab.getGamePointsXP(),
                                   tab.getSocialBonusXP(), tab.getUnlockBonusXP(), tab.getFastBonusXP(),
                                   tab.getTotalXP()};
  std::array<std::string, 10> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = labels[i]->getString();
  return texts;
}

// One message and its outcome: second picks the method that receives the fields, and shown lists
// the texts in the order of winningsTexts.
struct WinningsCase {
  const char* name;
  bool second;
  std::array<const char*, 7> fields;
  std::array<std::string, 10> shown;
};

// In the first message the last field decides about grape leaves: "0" blanks that column to zeros,
// while "1" fills it with the same values as the experience column. The total is the sixth field,
// 19, and the fifth appears nowhere. The second message has separate values for the columns, 30
// and 40 for the game and 50 and 60 for the totals. Its fourth field, 6, goes to both unlock
// bonuses, and the social and fast bonuses become 0.
const WinningsCase kWinnings[] = {
    {"no grape leaves",
     false,
     {"10", "2", "3", "4", "5", "19", "0"},
     {"0", "0", "0", "0", "0", "10", "2", "3", "4", "19"}},
    {"grape leaves won",
     false,
     {"10", "2", "3", "4", "5", "19", "1"},
     {"10", "2", "3", "4", "19", "10", "2", "3", "4", "19"}},
    {"second message",
     true,
     {"30", "40", "9", "6", "50", "60", "7"},
     {"30", "0", "6", "0", "50", "40", "0", "6", "0", "60"}},
};

TEST_F(SheetTabsTest, WinningsMessagesFillTheirLabelsAndTheHiddenBonusesStayHidden) {
  for (const WinningsCase& each : kWinnings) {
    SCOPED_TRACE(each.name);
    // Each case gets a new tab, so no text from an earlier message can pass for a result.
    engine::Ref<KRMWinningsTab> tab = KRMWinningsTab::create({341, 128});
    const auto& f = each.fields;
    if (each.second) {
      tab->updateWinningsTab2(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
    } else {
      tab->updateWinningsTab(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
    }
    EXPECT_EQ(winningsTexts(*tab), each.shown);
    // The social and fast bonuses receive text, such as 2 and 4 in the first cases, but stay
    // invisible in both columns.
    for (const engine::Label* hidden :
         {tab->getSocialBonus(), tab->getFastBonus(), tab->getSocialBonusXP(), tab->getFastBonusXP()})
      EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(tab->getTotalGL()->isVisible());
    // The tab has no label behind this getter, so callers must expect null.
    EXPECT_EQ(tab->getTotalGLXP(), nullptr);
  }
}

}  // namespace
}  // namespace dovrin::test
