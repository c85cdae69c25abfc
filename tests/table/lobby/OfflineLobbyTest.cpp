// The offline lobby builds its table at once, into the view port, and the rules engine's opening batch
// reaches the table client's queue; leaving the table takes it off the screen.

#include <gtest/gtest.h>

#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

TEST(OfflineLobby, BuildsTheTableAtOnceWithTheChosenSettings) {
  OfflineTable table({.score = 21, .name = "Samir", .gender = 2});
  ASSERT_NE(table.facade(), nullptr);
  EXPECT_EQ(table.facade()->getLobby(), &table.lobby());
  EXPECT_EQ(table.viewPort().getChildByTag(KRMDovrinFacade::kSceneTag), table.scene());
  ASSERT_NE(table.gameEngine(), nullptr);
  ASSERT_NE(table.state(), nullptr);
  const GameSettings settings = table.facade()->getGameSettings();
  EXPECT_TRUE(settings.isOffline);
  EXPECT_FALSE(settings.isWifi);
  EXPECT_EQ(settings.scoreToWin, 21);
  EXPECT_EQ(settings.seat, 0);
  EXPECT_EQ(settings.gender, 2);
  EXPECT_EQ(settings.offlineName, "Samir");
  EXPECT_EQ(settings.backgroundId, 0);

  // The opening batch waits in the queue and is handled a message per tick.
  const std::size_t opening = table.gameEngine()->getMessageQueue().size();
  EXPECT_GT(opening, 0u);
  EXPECT_TRUE(
      table.app().stepUntil([&] { return table.gameEngine()->getMessageQueue().size() < opening; }, 1));

  table.lobby().quitGame();
  EXPECT_EQ(table.facade(), nullptr);
  table.app().step();
  EXPECT_EQ(table.viewPort().getChildByTag(KRMDovrinFacade::kSceneTag), nullptr);
}

TEST(OfflineLobby, ReleasingTheLobbyEndsItsTable) {
  App app;
  const engine::Ref<engine::LayerColor> viewPort = engine::LayerColor::create({0, 0, 0, 255}, 480, 320);
  engine::Ref<KRMLobby> lobby = KRMLobby::create();
  lobby->setupOfflineMode();
  lobby->initOfflineLobby(31, "Samir", 1, viewPort.get());
  const engine::WeakRef<KRMDovrinFacade> facade(lobby->getFacade());
  const engine::WeakRef<KRMGameEngine> client(lobby->getFacade()->getGameEngine());
  ASSERT_NE(viewPort->getChildByTag(KRMDovrinFacade::kSceneTag), nullptr);
  lobby = nullptr;
  EXPECT_EQ(facade.get(), nullptr) << "the lobby and its table must not keep each other";
  EXPECT_EQ(client.get(), nullptr);
  EXPECT_EQ(viewPort->getChildByTag(KRMDovrinFacade::kSceneTag), nullptr);
}

}  // namespace
}  // namespace dovrin::test
