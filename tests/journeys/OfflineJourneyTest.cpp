// A newcomer's evening offline, from the splash, by touches only and with no service anywhere: skip
// sign-up, choose a game to 21, play it to game over, play again, restart, leave for a moment and come
// back, quit, and start another game by the same road. Each hint appears once, however many games follow.
// The journey runs twice: with the network counted as up (the app's requests then fail quietly, since no
// service answers) and with it down.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "rules/offline/EGameServer.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "services/lobby/KRMLobby.h"
#include "table/client/KRMDovrinFacade.h"
#include "tests/journeys/Journey.h"

namespace dovrin::test {
namespace {

/// The hints of offline play: the welcome to the first offline game, the tricks bar it leads to, the first
/// turn to play a card, and getting ready, which playing again is.
const std::vector<int> kOfflineHints = {9, 5, 6, 4};

struct Network {
  const char* name;
  std::map<std::string, std::string> settings;
};

void PrintTo(const Network& network, std::ostream* out) { *out << network.name; }

const Network kNetworks[] = {
    {"NetworkUp", {}},
    {"NetworkOff", {{"dovrin.network", "off"}}},
};

class OfflineJourney : public testing::TestWithParam<Network> {
 protected:
  /// Every journey starts as a first launch: nothing seen, nothing chosen.
  void SetUp() override { Journey::forgetStoredChoices(); }
  void TearDown() override { Journey::forgetStoredChoices(); }
};

/// The hands the rules engine has scored in the game that runs now.
std::size_t handsScored(Journey& journey) {
  const KRMDovrinFacade* facade = journey.root().getLobby()->getFacade();
  return facade->getOfflineServer()->getManager().getScoreKeeper().getHistory().size();
}

TEST_P(OfflineJourney, AGuestPlaysAgainRestartsQuitsAndStartsAnother) {
  Journey journey(App::Options{.settings = GetParam().settings});
  TouchPlayer& player = journey.player();
  ASSERT_NO_FATAL_FAILURE(journey.startFromSplash());
  ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
  EXPECT_TRUE(journey.root().isGuest());
  ASSERT_NO_FATAL_FAILURE(journey.chooseScore("21"));
  ASSERT_NO_FATAL_FAILURE(journey.createGame());
  const GameSettings settings = journey.root().getLobby()->getGameSettings();
  EXPECT_TRUE(settings.isOffline);
  EXPECT_EQ(settings.scoreToWin, 21);
  EXPECT_EQ(journey.hintShown(), 9) << "the first offline game opens with its welcome";

  ASSERT_NO_FATAL_FAILURE(journey.playToGameOver());
  EXPECT_GT(player.cardsPlayed, 0);
  EXPECT_GT(player.sheetsClosed, 0);
  EXPECT_TRUE(journey.app().saveScreenshot("journey_game_over"));

  // Play again from the game-over sheet: a new game, whose first hand is played and scored.
  journey.app().tap(localizedImagePath(ImageId::PlayAgain));
  ASSERT_FALSE(journey.player().sawGameOver()) << "the sheet stayed; on screen: " << journey.onScreen();
  ASSERT_TRUE(journey.playUntil([&] { return handsScored(journey) > 0; }))
      << "the new game scored no hand; on screen: " << journey.onScreen();
  ASSERT_FALSE(journey.player().sawGameOver());

  // Restart from the table's settings: the scores start again and the game goes on.
  ASSERT_NE(journey.openTableSettings(), nullptr);
  journey.app().tap(localizedImagePath(ImageId::RestartGameButton));
  EXPECT_EQ(handsScored(journey), 0u) << "the restart kept the old scores";
  EXPECT_TRUE(journey.playCards()) << "no card after the restart; on screen: " << journey.onScreen();

  // Away and back: the table waits, then goes on.
  journey.app().goToBackground();
  journey.app().step(30);
  journey.app().comeToForeground();
  EXPECT_TRUE(journey.atTable());
  EXPECT_TRUE(journey.playCards()) << "no card after coming back; on screen: " << journey.onScreen();

  // Quit: the menus are there again, with no table behind them.
  ASSERT_NO_FATAL_FAILURE(journey.quitTable());
  EXPECT_TRUE(journey.app().saveScreenshot("journey_after_quit"));
  EXPECT_EQ(journey.root().getLobby(), nullptr);
  ASSERT_TRUE(journey.on<KRMSignUpScreenController>()) << "on screen: " << journey.onScreen();

  // Another game by the same road: skip, 21, start.
  ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
  ASSERT_NO_FATAL_FAILURE(journey.chooseScore("21"));
  ASSERT_NO_FATAL_FAILURE(journey.createGame());
  EXPECT_EQ(journey.hintShown(), std::nullopt) << "a hint came twice";
  EXPECT_TRUE(journey.playCards(2)) << "on screen: " << journey.onScreen();

  EXPECT_EQ(journey.hintsSeen(), kOfflineHints);
  for (const int hint : kOfflineHints) {
    EXPECT_EQ(App::storedSettings().getStringForKey(setting::HintPending(hint)), "0") << hint;
  }
}

INSTANTIATE_TEST_SUITE_P(Offline, OfflineJourney, testing::ValuesIn(kNetworks),
                         [](const testing::TestParamInfo<Network>& network) { return network.param.name; });

}  // namespace
}  // namespace dovrin::test
