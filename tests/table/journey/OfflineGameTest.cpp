// A whole offline game against three computer players, played by real touches only: passes, the bid marker
// dragged and confirmed, the trump named on the suit panel, cards lifted and confirmed, the score sheet
// closed between hands and the claim taken when it is offered, until the game-over sheet, whose totals must
// be the rules engine's. The deal and the player's choices are seeded, so the game is the same on every run;
// the seed is one whose game offers the player a claim.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rules/cards/EUtilities.h"
#include "rules/offline/EGameServer.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreItem.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "tests/support/TouchPlayer.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

constexpr long kSeed = 3001;
constexpr int kScoreToWin = 21;
/// Far more game-clock time than a game to 21 takes, so that a stuck table fails rather than hangs.
constexpr float kGameSeconds = 3600;

/// A side's total on the sheet: the sum of its column of hand points.
int sheetTotal(const KRMScoreSheetHolder& sheet, bool red) {
  int total = 0;
  for (const engine::Ref<KRMScoreItem>& row : sheet.getScoreSheet()->getScoresTab()->getItems()) {
    total += std::stoi((red ? row->getFirstScoreLabel() : row->getSecondScoreLabel())->getString());
  }
  return total;
}

TEST(OfflineGame, PlayedByTouchesToTheGameOverSheet) {
  EUtilities::Seed(kSeed);
  OfflineTable::Options options;
  options.score = kScoreToWin;
  OfflineTable table(options);
  TouchPlayer player(
      table.app(), [&table] { return table.scene(); }, kSeed);
  // The rules engine starts afresh once the game is over, so its last totals are kept as the game goes.
  std::array<int, 2> engineTotals{};
  const auto readEngine = [&] {
    const EScoreKeeper& scores = table.facade()->getOfflineServer()->getManager().getScoreKeeper();
    if (!scores.getHistory().empty()) engineTotals = {scores.getTotal(0), scores.getTotal(1)};
  };
  const bool over = table.app().stepUntil(
      [&] {
        if (player.sawGameOver()) return true;
        readEngine();
        player.act();
        return false;
      },
      kGameSeconds);
  ASSERT_TRUE(over) << "the game did not end; on screen: " << testing::PrintToString(table.app().texts());

  EXPECT_GT(player.passes, 0);
  EXPECT_GT(player.bidsByDrag, 0);
  EXPECT_GT(player.trumpsNamed, 0);
  EXPECT_GT(player.claims, 0)
      << "the seed was chosen for a game that offers the player a claim; a change in the "
         "table's pacing may call for another seed";
  EXPECT_GT(player.cardsPlayed, 0);
  EXPECT_GT(player.sheetsClosed, 0);
  const KRMScoreSheetHolder& sheet = *table.scene()->getScoreSheetHolder();
  EXPECT_EQ(sheetTotal(sheet, /*red=*/true), engineTotals[0]);
  EXPECT_EQ(sheetTotal(sheet, /*red=*/false), engineTotals[1]);
  EXPECT_TRUE(table.app().saveScreenshot("table_game_over"));
}

}  // namespace
}  // namespace dovrin::test
