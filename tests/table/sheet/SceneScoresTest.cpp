// The table scene's score operations at an offline table: the sheet fed from the table state's rows once
// all four seats are taken, the game-over header by the winning side and the player's seat, the score
// button, and a new game's clean table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/LocalizedText.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMGameEngine.h"
#include "table/indicators/KRMScoreInfo.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "tests/table/sheet/SheetStage.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

// Feeds the offline table's client with hand-written messages, or calls the scene directly, and
// reads the result from the score sheet and the score indicator. A message passes through the
// client into the table state, and the scene draws the sheet's rows from there. The constructor
// first waits until all four seats are taken, since the sheet needs their names, and then stops
// the poller so that the table's own play does not mix with the test's messages. The accessors
// look everything up from the table on each call.
class SceneScoresTest : public ::testing::Test {
 protected:
  /// Waits for the computer players to take their seats, then holds the table's messages.
  explicit SceneScoresTest(const std::string& language = "en")
      : table_(OfflineTable::Options{.language = language}) {
    // A failure here is reported but does not stop the test, as the fatal ASSERT macros cannot be
    // used in a constructor.
    EXPECT_TRUE(table_.app().stepUntil([this] { return state().hasAllPlayingUsers(); }, 30));
    table_.gameEngine()->stopPoller();
  }
  KRMDovrinGameLayer& scene() { return *table_.scene(); }
  KRMDataLocator& state() { return *table_.state(); }
  KRMScoreSheetHolder& holder() { return *scene().getScoreSheetHolder(); }
  KRMScoresTab& scores() { return *holder().getScoreSheet()->getScoresTab(); }
  KRMTabView& tabs() { return *holder().getScoreSheet()->getTabView(); }
  /// Each row's red and blue points, as the sheet writes them.
  std::vector<std::string> rows() {
    std::vector<std::string> shown;
    for (const engine::Ref<KRMScoreItem>& row : scores().getItems())
      shown.push_back(row->getFirstScoreLabel()->getString() + "/" + row->getSecondScoreLabel()->getString());
    return shown;
  }

  OfflineTable table_;
};

TEST_F(SceneScoresTest, TheSheetShowsEachHandOfTheScoreMessageOnceUnderTheNamesRedSideFirst) {
  KRMGameEngine& client = *table_.gameEngine();
  // After the message number and the count of hands, each hand takes four fields: red's points,
  // red's running total, blue's points and blue's running total. The second hand gives red -9, so
  // its total goes from 8 to -1, and blue 5. The sheet shows the points and leaves out the totals.
  client.executeMessage({"12", "2", "8", "8", "0", "0", "-9", "-1", "5", "5"});
  EXPECT_EQ(rows(), (std::vector<std::string>{"8/0", "-9/5"}));
  const std::string seat[] = {state().getPlayingUserNameAt(0), state().getPlayingUserNameAt(1),
                              state().getPlayingUserNameAt(2), state().getPlayingUserNameAt(3)};
  // Partners sit opposite each other, so red's seats 0 and 2 come before blue's seats 1 and 3.
  const std::string expected[] = {seat[0], seat[2], seat[1], seat[3]};
  for (int i = 0; i < KRMScoresTab::kNames; ++i)
    EXPECT_EQ(scores().getNameLabel(i)->getString(), expected[i]);

  // Holding a reference keeps the row alive, so the later comparison cannot be fooled by a new row
  // at the same address.
  engine::Ref<KRMScoreItem> first = scores().getItems().front();
  // The message repeats the two hands already shown, and only the third may add a row.
  client.executeMessage({"12", "3", "8", "8", "0", "0", "-9", "-1", "5", "5", "0", "-1", "16", "21"});
  EXPECT_EQ(rows(), (std::vector<std::string>{"8/0", "-9/5", "0/16"}));
  EXPECT_EQ(scores().getItems().front(), first) << "rows already shown stay as they are";

  // One hand arrives while three are shown, so the old rows must go instead of the new one being
  // added below them.
  client.executeMessage({"12", "1", "10", "10", "0", "0"});
  EXPECT_EQ(rows(), (std::vector<std::string>{"10/0"})) << "a new game's first hand starts a new sheet";
  // The rows are drawn from the table state, so once it is emptied the next drawing leaves an
  // empty sheet.
  state().getScores().clear();
  scene().drawScoreSheet(0);
  EXPECT_TRUE(rows().empty());
}

// One end of a game: the winner's text, the player's seat, with -1 for a spectator, and the header
// expected over it.
struct GameOverCase {
  TextId title;
  int seat;
  TextId header;
};

// Even seats are red and odd seats blue, so seat 2 shares red's win while seat 1 loses by it. A
// spectator is on neither side and is congratulated whoever wins.
constexpr GameOverCase kGameOvers[] = {
    {TextId::RedWonGame, 0, TextId::Congratulations},  {TextId::RedWonGame, 2, TextId::Congratulations},
    {TextId::RedWonGame, 1, TextId::HardLuck},         {TextId::BlueWonGame, 3, TextId::Congratulations},
    {TextId::BlueWonGame, 0, TextId::HardLuck},        {TextId::BlueWonGame, -1, TextId::Congratulations},
    {TextId::RedWonGame, -1, TextId::Congratulations},
};

TEST_F(SceneScoresTest, GameOverCongratulatesTheWinnersAndSpectatorsAndClearsTheTable) {
  for (const GameOverCase& each : kGameOvers) {
    SCOPED_TRACE(std::to_string(static_cast<int>(each.title)) + " seat " + std::to_string(each.seat));
    // The sheet is still open from the case before, so without this the visibility check would
    // prove nothing.
    holder().hide();
    state().setSeatNumber(each.seat);
    // The numbers are the same in every case, so the header can follow only from the winner's text
    // and the seat.
    scene().drawGameOver(localizedText(each.title), 31, 33, 12, 9, 0, 9, 0);
    EXPECT_TRUE(holder().isVisible());
    EXPECT_EQ(tabs().getTitleLabel()->getString(), localizedText(each.header));
    EXPECT_EQ(tabs().getMessageLabel()->getString(), localizedText(each.title));
    // The target of 31 stays on the indicator, while red's score is back at 0.
    EXPECT_EQ(scene().getScoreInfo()->getTargetLabel()->getString(), "31");
    EXPECT_EQ(scene().getScoreInfo()->getRedLabel()->getString(), "0");
  }
}

TEST_F(SceneScoresTest, TheScoreButtonShowsTheScoresAloneAndANewGameEmptiesTheSheet) {
  // A row is put on the sheet first, so that finding it empty after the reset means something.
  table_.gameEngine()->executeMessage({"12", "1", "8", "8", "0", "0"});
  table_.app().tap("score.png");
  ASSERT_TRUE(holder().isVisible());
  // Opened by the button during play, the sheet has no result to announce: no winnings tab, no
  // header and no message.
  EXPECT_FALSE(tabs().getWinningsTabButton()->isVisible());
  EXPECT_TRUE(tabs().getScoresLayer()->isVisible());
  EXPECT_EQ(tabs().getTitleLabel()->getString(), "");
  EXPECT_EQ(tabs().getMessageLabel()->getString(), "");

  // A new game clears the sheet's rows and the score indicator together.
  scene().resetView();
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(scene().getScoreInfo()->getBlueLabel()->getString(), "0");
}

/// The table as the client leaves it after a hand and at the end of the game, in pictures.
void drawHandAndGameOver(OfflineTable& table, const std::string& language) {
  KRMGameEngine& client = *table.gameEngine();
  const std::vector<std::string> threeHands = {"12", "3", "8", "8", "0",  "0", "-9",
                                               "-1", "5", "5", "0", "-1", "4", "9"};
  // The totals here, -1 for red and 9 for blue, agree with the running totals of the last hand in
  // threeHands. The target is 31.
  client.executeMessage({"3", "-1", "9", "31"});
  client.executeMessage(threeHands);
  client.executeMessage({"97"});
  saveScreenshot(table.app(), "table_sheet_hand_" + language);
  std::vector<std::string> fourHands = threeHands;
  // The count must grow with the hands that follow it in the message.
  fourHands[1] = "4";
  // Red's 34 points lift its total from -1 to 33, past the target of 31, while blue stays at 9.
  fourHands.insert(fourHands.end(), {"34", "33", "0", "9"});
  client.executeMessage({"3", "33", "9", "31"});
  client.executeMessage(fourHands);
  // Carries the same totals, 33 and 9, and the last hand's points, 34 and 0. After it the sheet
  // must have its winnings in front.
  client.executeMessage({"91", "4", "33", "9", "34", "0"});
  EXPECT_TRUE(
      table.scene()->getScoreSheetHolder()->getScoreSheet()->getTabView()->getWinningsLayer()->isVisible());
  saveScreenshot(table.app(), "table_sheet_game_over_" + language);
}

TEST_F(SceneScoresTest, PicturesInEnglish) { drawHandAndGameOver(table_, "en"); }

// Runs the base fixture's whole setup in Arabic, including the wait for the seats.
class SceneScoresArabicTest : public SceneScoresTest {
 protected:
  SceneScoresArabicTest() : SceneScoresTest("ar") {}
};

TEST_F(SceneScoresArabicTest, PicturesInArabic) { drawHandAndGameOver(table_, "ar"); }

}  // namespace
}  // namespace dovrin::test
