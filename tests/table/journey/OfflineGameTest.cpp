// A whole offline game against three computer players, played by real touches only: passes, the bid marker
// dragged and confirmed, the trump named on the suit panel, cards lifted and confirmed, the score sheet
// closed between hands and the claim taken when it is offered, until the game-over sheet, whose totals must
// be the rules engine's. The deal and the player's choices are seeded, so the game is the same on every run;
// the seed is one whose game offers the player a claim.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "platform/engine/scene/Node.h"
#include "rules/cards/EUtilities.h"
#include "rules/offline/EGameServer.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/hand/KRMCardHolder.h"
#include "table/hand/KRMScoreBar.h"
#include "table/indicators/KRMPlayAllView.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreItem.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

constexpr long kSeed = 3001;
/// A bid two times in five.
constexpr std::pair<unsigned, unsigned> kBidOdds{2, 5};
constexpr int kScoreToWin = 21;
/// Far more game-clock time than a game to 21 takes, so that a stuck table fails rather than hangs.
constexpr float kGameSeconds = 3600;
constexpr const char* kRedWon = "RED team Won!";
constexpr const char* kBlueWon = "BLUE team Won!";
constexpr const char* kSuitPictures[] = {"SuitSpadePicker.png", "SuitHeartPicker.png", "SuitDiamonPicker.png",
                                         "SuitClubPicker.png"};

bool shown(const engine::Node* node) {
  for (; node != nullptr; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

/// The player at seat 0, who acts only through the screen and chooses at random, as a newcomer might: a
/// bid one above the lowest (dragging the marker a step) two times in five, else a pass; a trump; a card
/// among those that rise when touched; and every claim the table offers.
class TouchPlayer {
 public:
  explicit TouchPlayer(OfflineTable& table) : table_(table), random_(kSeed) {}

  /// One action when the screen offers one; false when it offers none.
  bool act() { return closeScoreSheet() || bid() || nameTrump() || claim() || playCard(); }

  int bidsByDrag = 0;
  int passes = 0;
  int trumpsNamed = 0;
  int cardsPlayed = 0;
  int claims = 0;
  int sheetsClosed = 0;

 private:
  App& app() { return table_.app(); }
  KRMDovrinGameLayer& scene() { return *table_.scene(); }

  bool closeScoreSheet() {
    KRMScoreSheetHolder* sheet = scene().getScoreSheetHolder();
    if (!shown(sheet) || app().shows(kRedWon) || app().shows(kBlueWon)) return false;
    app().tap(*sheet->getCloseButton());
    ++sheetsClosed;
    return true;
  }

  bool bid() {
    KRMScoreBar* bar = scene().getScoreBar();
    if (!bar->isBettingActive() || !shown(bar->getMarker())) return false;
    if (random_() % kBidOdds.second >= kBidOdds.first) {
      app().tap("pass_button.png");
      ++passes;
      return true;
    }
    const engine::Node& marker = *bar->getMarker();
    const engine::Size size = marker.getContentSize();
    const engine::Vec2 from = marker.convertToWorldSpace({size.width / 2, size.height / 2});
    app().drag(from, {from.x, from.y + KRMScoreBar::kStep});
    if (!app().shows("Tap to bet!")) return false;
    app().tap("Tap to bet!");
    ++bidsByDrag;
    return true;
  }

  bool nameTrump() {
    if (!app().shows(kSuitPictures[0])) return false;
    const char* suit = kSuitPictures[random_() % std::size(kSuitPictures)];
    app().tap(suit);
    app().stepUntil([&] { return !app().shows(suit); }, 1);
    ++trumpsNamed;
    return true;
  }

  bool claim() {
    if (!scene().isBurstShown() || !shown(scene().getPlayAllView())) return false;
    app().tap(*scene().getPlayAllView()->getButton()->getMenuItem());
    ++claims;
    return true;
  }

  bool playCard() {
    KRMCardHolder* hand = scene().getCardsHolder();
    if (!hand->isPlaying()) return false;
    std::vector<KRMCard*> cards;
    for (const engine::Ref<KRMCard>& card : hand->getCards()) {
      if (shown(card.get())) cards.push_back(card.get());
    }
    std::shuffle(cards.begin(), cards.end(), random_);
    for (KRMCard* card : cards) {
      app().tapAt(hand->touchPointOf(*card));
      if (app().shows(KRMCardHolder::kConfirmText)) {
        app().tap(KRMCardHolder::kConfirmText);
        ++cardsPlayed;
        return true;
      }
    }
    return false;
  }

  OfflineTable& table_;
  std::mt19937 random_;
};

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
  TouchPlayer player(table);
  // The rules engine starts afresh once the game is over, so its last totals are kept as the game goes.
  std::array<int, 2> engineTotals{};
  const auto readEngine = [&] {
    const EScoreKeeper& scores = table.facade()->getOfflineServer()->getManager().getScoreKeeper();
    if (!scores.getHistory().empty()) engineTotals = {scores.getTotal(0), scores.getTotal(1)};
  };
  const bool over = table.app().stepUntil(
      [&] {
        if (table.app().shows(kRedWon) || table.app().shows(kBlueWon)) return true;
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
