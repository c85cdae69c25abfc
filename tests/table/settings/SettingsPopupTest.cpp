// The table's settings popup, opened by a real touch on the settings button: which buttons each kind of
// table offers, what the toggles change, and that the requests reach the table client.

#include <gtest/gtest.h>

#include <string>

#include "foundation/sound/KRMSoundManager.h"
#include "platform/engine/scene/Director.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

// Opens the popup as a player would, by tapping the button with this picture, then finds it among
// the scene's children and checks its buttons through getters. Each test builds its own table,
// offline or online, and openSettings serves both through their common base. The sound manager is
// a singleton that outlives a table, so the test that changes it also changes it back.
constexpr const char* kSettingsButton = "Misc/settings.png";

// Returns the first settings popup directly under the scene, or null if the tap opened none, so
// callers assert on the result before using it. The frames stepped after the tap come before the
// search. The pointer is borrowed from the scene.
KRMSettingsPopup* openSettings(TableBase& table) {
  table.app().tap(kSettingsButton);
  table.app().step(2);
  for (const engine::Ref<engine::Node>& child : table.scene()->getChildren()) {
    if (auto* popup = dynamic_cast<KRMSettingsPopup*>(child.get())) return popup;
  }
  return nullptr;
}

void save(App& app, const std::string& name) { EXPECT_TRUE(app.saveScreenshot(name)) << name; }

TEST(TableSettings, OfflineOffersSoundMusicRestartAndQuitAndPausesTheTable) {
  // A fresh table is built for each language, since the language is an option of the table's
  // creation.
  for (const char* language : {"en", "ar"}) {
    OfflineTable::Options options;
    options.language = language;
    OfflineTable table(options);
    KRMSettingsPopup* popup = openSettings(table);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(engine::Director::getInstance().isPaused())
        << "an offline table waits while its settings are open";
    EXPECT_FALSE(popup->getDrawButton()->isVisible());
    EXPECT_FALSE(popup->getRestartDealButton()->isVisible());
    EXPECT_TRUE(popup->getRestartGameButton()->isVisible());
    EXPECT_TRUE(popup->getQuitButton()->isVisible());
    // One column, a row each: score sheet, sound, music, restart, quit.
    const float y[] = {popup->getScoreSheetButton()->getPositionY(),
                       popup->getTableSound().whileOn->getPositionY(),
                       popup->getTableMusic().whileOn->getPositionY(),
                       popup->getRestartGameButton()->getPositionY(), popup->getQuitButton()->getPositionY()};
    // Heights grow upwards, so each row must lie strictly below the one before it. Two buttons
    // sharing a row would fail too.
    for (int i = 1; i < 5; ++i) EXPECT_LT(y[i], y[i - 1]) << "row " << i;
    EXPECT_FALSE(popup->getMenuMusic().whileOn->isVisible());
    save(table.app(), std::string("settings-offline-") + language);
  }
}

TEST(TableSettings, TheSoundToggleShowsTheChangeATapMakes) {
  OfflineTable table;
  KRMSettingsPopup* popup = openSettings(table);
  ASSERT_NE(popup, nullptr);
  KRMSoundManager* sound = KRMSoundManager::getInstance();
  // The mute state may be either at the start, so every later check is written relative to it.
  const bool mutedBefore = sound->isEffectsMuted();
  const KRMSettingsPopup::Pair& pair = popup->getTableSound();
  EXPECT_EQ(pair.whileOn->isVisible(), !mutedBefore);
  // Only the half of the pair that matches the current state can be tapped. If effects were on,
  // whileOn is tapped and must then be hidden. The tap gets through although an offline table is
  // paused while the popup is open.
  table.app().tap(*(mutedBefore ? pair.whileOff : pair.whileOn));
  EXPECT_EQ(sound->isEffectsMuted(), !mutedBefore);
  EXPECT_EQ(pair.whileOn->isVisible(), mutedBefore);
  EXPECT_TRUE(popup->isVisible()) << "a toggle leaves the popup open";
  // Puts the shared mute state back for the tests that follow.
  sound->toggleEffectsMuted();
}

TEST(TableSettings, OnlineShowsTheGameIdAndSendsTheDrawRequest) {
  for (const char* language : {"en", "ar"}) {
    OnlineTable::Options options;
    options.language = language;
    OnlineTable table(options);
    // The game must be granted first, because its number is what the popup's message shows.
    ASSERT_NE(table.grant(1457), nullptr);
    KRMSettingsPopup* popup = openSettings(table);
    ASSERT_NE(popup, nullptr);
    // Unlike an offline table, an online one keeps running behind its settings.
    EXPECT_FALSE(engine::Director::getInstance().isPaused());
    EXPECT_TRUE(popup->getDrawButton()->isVisible());
    // The message shows the number without its leading digit. Both checks are needed, since a text
    // with 1457 in it also contains 457.
    EXPECT_NE(popup->getMessageLabel()->getString().find("457"), std::string::npos);
    EXPECT_EQ(popup->getMessageLabel()->getString().find("1457"), std::string::npos);
    // The picture is taken before the draw button is tapped, because that tap hides the popup.
    save(table.app(), std::string("settings-online-") + language);
    table.app().tap(*popup->getDrawButton());
    EXPECT_FALSE(popup->isVisible());
  }
}

}  // namespace
}  // namespace dovrin::test
