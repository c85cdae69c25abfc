// Pictures of the seats for a person to look at, in both languages: four seated players of both genders
// and the computer player with worn sheeshas, a speech bubble, the turn glow and bar, a trump mark and the
// fast-play mark; a room of free seats as its owner sees it before the game; the popups of a free seat, a
// member's and the computer player's profile and the own seat; and the sheesha picker. The test checks
// that each was drawn and written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/platform/Settings.h"
#include "table/seats/KRMPlayerOptionsPopup.h"
#include "table/seats/KRMSeatOptionsPopup.h"
#include "table/seats/KRMSheeshaSelectionScreen.h"
#include "tests/table/seats/SeatTables.h"

namespace dovrin::test {
namespace {

void shoot(App& app, const std::string& name, const char* language) {
  app.advance(0.5f);
  EXPECT_TRUE(app.saveScreenshot(name + "_" + language)) << name;
}

/// Gives a record a member's profile, as the roster would.
void dress(KRMUserValueObject& user, const char* ident, const char* name, int gender, int sheesha) {
  user.setIdent(ident);
  user.setUsername(name);
  user.setGender(gender);
  user.setSheeshaID(sheesha);
  user.setDescription("Plays every evening<br/>at the corner caf\xC3\xA9<br/>never passes");
  user.setGamesWon("7");
  user.setGamesPlayed("9");
  user.setCountryName("Jordan");
  user.setDevice("Android");
  user.setRank(12);
  user.setLevel(4);
  user.setGrapeLeaves(230);
}

/// Every text of the profile that stands on one of its statistic panels stays across inside the panel's
/// border.
void expectTextsInsideTheirPanels(const KRMPlayerOptionsPopup& popup) {
  constexpr float kBorder = 2;
  std::vector<engine::Rect> panels;
  std::vector<const engine::Label*> texts;
  for (const engine::Ref<engine::Node>& child : popup.getDimLayer()->getChildren()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
    if (sprite && sprite->showsPicture("Profile/Offline_panel.png")) panels.push_back(sprite->boundingBox());
    if (const auto* text = dynamic_cast<const engine::Label*>(child.get())) texts.push_back(text);
  }
  ASSERT_FALSE(panels.empty());
  for (const engine::Label* text : texts) {
    const engine::Rect box = text->boundingBox();
    for (const engine::Rect& panel : panels) {
      if (!panel.contains({box.midX(), box.midY()})) continue;
      EXPECT_GT(box.minX(), panel.minX() + kBorder) << text->getString();
      EXPECT_LT(box.maxX(), panel.maxX() - kBorder) << text->getString();
    }
  }
}

class SeatScreenshotTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SeatScreenshotTest, FourSeatedPlayers) {
  OfflineTable table({.language = GetParam(), .name = "Laila Haddad", .gender = 0});
  ASSERT_NE(table.scene(), nullptr);
  table.app().advance(1);
  KRMDovrinGameLayer& scene = *table.scene();
  KRMDataLocator& state = *table.state();
  ASSERT_TRUE(state.hasAllPlayingUsers());
  // Two members and a stronger computer player in place of the three computer players.
  const struct {
    const char* ident;
    const char* name;
    int gender;
    int sheesha;
  } kOthers[] = {{"5001", "Sami Khoury", 1, 182}, {"5002", "Rana", 0, 168}, {"707", "", 2, -1}};
  for (int seat = 1; seat < KRMDataLocator::kSeats; ++seat) {
    const auto& other = kOthers[seat - 1];
    engine::Ref<KRMUserValueObject> user = makeUser(other.ident, other.name, other.gender);
    dress(*user, other.ident, other.name, other.gender, other.sheesha);
    state.getPlayingUsersIdentifiers()[seat] = other.ident;
    state.getPlayingUsers()[seat] = user;
  }
  scene.drawGameRoomUsers();
  scene.getCharacter(0)->showSheesha(183);
  scene.playerSays(2, "Yalla!");
  scene.getSeatOptions(1)->showGlow();
  scene.getSeatOptions(1)->startTimer(20, nullptr);
  scene.setGameDovrinLabel("H", 0);
  scene.showGLFastPlay("+FASTPLAY", 2, 3);
  table.app().advance(0.3f);
  shoot(table.app(), "seats_four_players", GetParam());
}

class OnlineSeatShots : public OnlineSeats, public ::testing::WithParamInterface<const char*> {
 protected:
  OnlineSeatShots() : OnlineSeats({.language = GetParam(), .memberName = "Ali", .guest = true}) {}
};

TEST_P(OnlineSeatShots, FourPlayersOnlineWithTheTurnTimer) {
  seat("77,88,707,89");
  dress(*state().userAt(0), "77", "Ali", 1, 170);
  dress(*state().userAt(1), "88", "Sami Khoury", 1, 182);
  dress(*state().userAt(3), "89", "\xD8\xB1\xD9\x86\xD8\xA7 \xD8\xAD\xD8\xAF\xD8\xA7\xD8\xAF", 0,
        -1);  // an Arabic name
  scene().drawGameRoomUsers();
  say({"16,1,1,1,1"});
  ASSERT_TRUE(table_.waitFor([&] { return engine().isGameStarted(); }));
  scene().putGlowOn(1);
  scene().startTimer(1, 20, nullptr);
  scene().setGameDovrinLabel("S", 2);
  scene().playerSays(3, "8");
  app().step(2 * 60);
  shoot(app(), "seats_four_players_online", GetParam());
}

TEST_P(OnlineSeatShots, FreeSeatsAndThePopups) {
  seat("77,0,0,0");
  name(0, "Ali");
  say({"16,1,0,0,0"});
  ASSERT_TRUE(table_.waitFor([&] { return plate(1).getWaitingBox()->isVisible(); }));
  shoot(app(), "seats_free_owner", GetParam());

  tapPlate(1);
  shoot(app(), "popup_add_orvek", GetParam());
  tapPlate(1);  // the tap lands on the popup and closes it
  sayAndWait({"6,77,88,404,0"});
  name(1, "Sami Khoury");
  dress(*state().userAt(1), "88", "Sami Khoury", 1, 182);
  tapPlate(1);
  ASSERT_NE(plate(1).getPlayerPopUp(), nullptr);
  expectTextsInsideTheirPanels(*plate(1).getPlayerPopUp());
  shoot(app(), "popup_member", GetParam());
  app().tapAt({20, 20});
  tapPlate(2);
  ASSERT_NE(plate(2).getPlayerPopUp(), nullptr);
  expectTextsInsideTheirPanels(*plate(2).getPlayerPopUp());
  shoot(app(), "popup_orvek", GetParam());
  app().tapAt({20, 20});
  tapPlate(0);
  shoot(app(), "popup_stand_up", GetParam());
}

TEST_P(OnlineSeatShots, ASpectatorsFreeSeats) {
  say({"81,555"});
  EXPECT_EQ(next().substr(0, 8), "101,555,");
  EXPECT_EQ(next(), "62,555,0");
  sayAndWait({"6,88,404,0,0"});
  name(0, "Sami Khoury");
  shoot(app(), "seats_spectator", GetParam());
  plate(2).optionHandler();
  shoot(app(), "popup_sit_here", GetParam());
}

TEST_P(OnlineSeatShots, TheSheeshaPicker) {
  engine::Settings::getInstance().setIntegerForKey("169", 2);
  engine::Ref<engine::LayerColor> back = engine::LayerColor::create(engine::Color4B(20, 40, 60, 255));
  app().host();
  engine::Ref<KRMSheeshaSelectionScreen> picker = KRMSheeshaSelectionScreen::create({0, 0, 0, 0}, 480, 200);
  picker->setPosition({0, 60});
  picker->setMessage("SELECT A SHEESHA TO BOOST YOUR WINNINGS");
  back->addChild(picker);
  table_.viewPort().addChild(back, 1000);
  shoot(app(), "sheesha_picker_not_owned", GetParam());
  picker->moveNext();
  shoot(app(), "sheesha_picker_owned", GetParam());
  picker->moveNext();
  picker->moveNext();
  shoot(app(), "sheesha_picker_two_bowls", GetParam());
  engine::Settings::getInstance().setIntegerForKey("169", 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, SeatScreenshotTest, ::testing::Values("en", "ar"));
INSTANTIATE_TEST_SUITE_P(Languages, OnlineSeatShots, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
