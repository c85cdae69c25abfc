// The seats of a real table: each name plate by its own figure, the far figures behind the table and the
// near ones before it, the option each seat offers as the room is drawn, and the taps on the plates and
// their popups that reach the table client, read back from what it sends to the service.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "table/scene/KRMTable.h"
#include "table/scene/KRMUILayer.h"
#include "table/seats/KRMPlayerOptionsPopup.h"
#include "table/seats/KRMSeatOptionsPopup.h"
#include "tests/support/Screens.h"
#include "tests/table/seats/SeatTables.h"

namespace dovrin::test {
namespace {

using Type = KRMPlayerOptions::OptionType;

// Shared edges count as inside, and there is no tolerance: a box that sticks out by a fraction of
// a unit fails.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
         inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
         inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
}

// The gap between two boxes, 0 when they touch or overlap. On each axis at most one of the two
// differences is positive, and the 0 covers boxes that overlap on that axis. Boxes 3 apart across
// and 4 apart in height give 5.
float distance(const engine::Rect& a, const engine::Rect& b) {
  const float dx =
      std::max({0.0f, a.origin.x - (b.origin.x + b.size.width), b.origin.x - (a.origin.x + a.size.width)});
  const float dy =
      std::max({0.0f, a.origin.y - (b.origin.y + b.size.height), b.origin.y - (a.origin.y + a.size.height)});
  return std::hypot(dx, dy);
}

// The types come back as plain ints in seat order, so a whole room can be compared with one
// expected list.
std::vector<int> optionTypes(KRMDovrinGameLayer& scene) {
  std::vector<int> types;
  types.reserve(KRMDovrinGameLayer::kSeats);
  for (int seat = 0; seat < KRMDovrinGameLayer::kSeats; ++seat)
    types.push_back(scene.getSeatOptions(seat)->getOptionType());
  return types;
}

engine::Vec2 centre(const engine::Rect& box) {
  return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

/// How many children of the scene carry the tag.
int tagged(const engine::Node& scene, int tag) {
  // Looks at direct children alone and does not ask whether they are visible, so a hidden popup
  // still counts until it is taken off the scene.
  return static_cast<int>(std::ranges::count_if(
      scene.getChildren(), [tag](const engine::Ref<engine::Node>& child) { return child->getTag() == tag; }));
}

TEST(SeatLayout, EachPlateSitsOnScreenByItsOwnFigureAndTheFarFiguresBehindTheTable) {
  OfflineTable table;
  ASSERT_NE(table.scene(), nullptr);
  table.app().advance(1);
  KRMDovrinGameLayer& scene = *table.scene();
  const engine::Rect screen{{0, 0}, {480, 320}};
  for (int seat = 0; seat < KRMDovrinGameLayer::kSeats; ++seat) {
    SCOPED_TRACE(seat);
    // Plates and figures hang under different parents, so their boxes are compared in world
    // coordinates.
    const engine::Rect plate = worldBox(*scene.getSeatOptions(seat)->getNameBackground());
    EXPECT_TRUE(inside(plate, screen));
    const engine::Rect figure = worldBox(*scene.getCharacter(seat)->getAvatar());
    EXPECT_EQ(distance(plate, figure), 0) << "the plate stands apart from its figure";
    // Touching the right figure is not enough, as a plate could touch two. Its centre must also be
    // nearer to its own figure than to each of the other three, and no two plates may touch.
    const float own = (centre(plate) - centre(figure)).length();
    for (int other = 0; other < KRMDovrinGameLayer::kSeats; ++other) {
      if (other == seat) continue;
      const engine::Vec2 theirs = centre(worldBox(*scene.getCharacter(other)->getAvatar()));
      EXPECT_LT(own, (centre(plate) - theirs).length()) << "nearer to the figure of seat " << other;
      EXPECT_GT(distance(plate, worldBox(*scene.getSeatOptions(other)->getNameBackground())), 0) << other;
    }
  }
  const auto layerZ = [&](int seat) { return scene.getCharacter(seat)->getParent()->getZOrder(); };
  // The table is not a direct child of the scene, so this finds the layer that holds it. Drawing
  // order is then compared between layers, where a higher z is drawn later and so on top.
  const auto table_ = std::ranges::find_if(scene.getChildren(), [](const engine::Ref<engine::Node>& layer) {
    return std::ranges::any_of(layer->getChildren(), [](const engine::Ref<engine::Node>& inner) {
      return dynamic_cast<KRMTable*>(inner.get()) != nullptr;
    });
  });
  // The iterator is dereferenced next, which would be undefined at the end of the children.
  ASSERT_NE(table_, scene.getChildren().end());
  const int tableZ = (*table_)->getZOrder();
  EXPECT_GT(layerZ(0), tableZ);
  EXPECT_GT(layerZ(1), tableZ);
  EXPECT_LT(layerZ(2), tableZ);
  EXPECT_LT(layerZ(3), tableZ);
}

TEST(WifiSeats, TheHostAddsTheComputerPlayerWithTheOneButtonOfAFreeSeat) {
  WifiHostTable table;
  ASSERT_NE(table.grant(), nullptr);
  // The plate's option changes only once the room's messages have been handled, so the test waits
  // for it before tapping.
  ASSERT_TRUE(table.waitFor(
      [&] { return table.scene()->getSeatOptions(2)->getOptionType() == KRMPlayerOptions::kAddOrvek; }));
  KRMPlayerOptions& free = *table.scene()->getSeatOptions(2);
  table.app().tap(*free.getOptionButton()->getMenuItem());
  KRMSeatOptionsPopup* popup = free.getOptionPopUp();
  ASSERT_NE(popup, nullptr);
  // This popup has the computer player's button alone, unlike the online owner's popup, which has
  // a second one.
  EXPECT_EQ(popup->getSecondButton(), nullptr);
  table.app().tap("GameSettings/addorvek_button.png");
  // The tap only sends a request. The seat's record appears when the answer has come back, and
  // until then userAt may give null.
  EXPECT_TRUE(table.waitFor([&] {
    const KRMUserValueObject* seated = table.state()->userAt(2);
    return seated != nullptr && seated->isOrvek();
  }));
  EXPECT_EQ(free.getOptionPopUp(), nullptr);
}

class SeatsTest : public OnlineSeats {};

TEST_F(SeatsTest, TheRoomGivesEachSeatTheOptionOfWhoLooks) {
  // In the first room this player is member 77 in seat 0, beside member 88, the computer player
  // 404 and a free seat. In the second the player has no seat: both taken seats give kKickPlayer,
  // the computer player's included, and the free ones offer to sit down.
  const struct {
    const char* identities;
    bool seated;  // the service gives seat 0 to this player
    std::vector<int> types;
  } kCases[] = {
      {"77,88,404,0", true, {Type::kStandUp, Type::kKickPlayer, Type::kRemoveOrvek, Type::kAddOrvek}},
      {"88,404,0,0", false, {Type::kKickPlayer, Type::kKickPlayer, Type::kSitDown, Type::kSitDown}},
  };
  say({"81,555"});
  EXPECT_EQ(next().substr(0, 8), "101,555,");
  EXPECT_EQ(next(), "62,555,0");
  for (const auto& c : kCases) {
    sayAndWait({std::string("6,") + c.identities});
    // The second row takes the player out of seat 0 again, so the seat number must go back to -1
    // and not keep its old value.
    EXPECT_EQ(state().getSeatNumber(), c.seated ? 0 : -1) << c.identities;
    EXPECT_EQ(optionTypes(scene()), c.types) << c.identities;
  }
}

TEST_F(SeatsTest, ASpectatorSitsDownByTheArrowOfAFreeSeatOrThroughItsPopup) {
  say({"81,555"});
  EXPECT_EQ(next().substr(0, 8), "101,555,");
  EXPECT_EQ(next(), "62,555,0");
  sayAndWait({"6,88,404,0,0"});
  ASSERT_TRUE(plate(2).getSitArrow()->isVisible());
  EXPECT_FALSE(plate(2).getContentHolder()->isVisible());
  // The service leaves this request unanswered, so the player is still a spectator when the popup
  // of seat 3 is tried below.
  app().tap(*plate(2).getSitButton()->getMenuItem());
  EXPECT_EQ(next(), "62,555,2");
  EXPECT_TRUE(plate(2).getContentHolder()->isVisible());

  // Before the game starts a free seat offers only its arrow; its popup sits the player down as well.
  EXPECT_FALSE(plate(3).getOptionButton()->isEnabled());
  // The button is disabled and a tap would not reach it, so the handler is called directly.
  plate(3).optionHandler();
  KRMSeatOptionsPopup* popup = plate(3).getOptionPopUp();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getKind(), KRMSeatOptionsPopup::kSitHere);
  app().tap("GameSettings/sithere_button.png");
  EXPECT_EQ(next(), "62,555,3");
  EXPECT_EQ(plate(3).getOptionPopUp(), nullptr);
}

TEST_F(SeatsTest, TheOwnerPutsTheComputerPlayerOfTheChosenLevelInAFreeSeat) {
  NotificationLog log;
  seat("77,88,0,0");
  tapPlate(2);
  // A weak reference, because the test later checks that the popup itself is gone and not merely
  // forgotten by its plate.
  engine::WeakRef<KRMSeatOptionsPopup> popup = plate(2).getOptionPopUp();
  ASSERT_TRUE(popup);
  ASSERT_NE(popup->getSecondButton(), nullptr);
  // Without the level chooser opened from this popup, a chosen level is not this seat's.
  engine::Ref<engine::Dictionary> level = engine::Dictionary::create({{"level", "3"}});
  engine::NotificationCenter::getInstance().post(notification::kOrvekSelected, level.get());
  // The reply to the probe is the first thing the client sends, so the posted level caused no
  // message.
  EXPECT_EQ(nextBeforeProbe(), "106,0,0");

  app().tap("GameSettings/addorvek_button.png");
  ASSERT_NE(log.last(action::kShowOrvekMenu), nullptr);
  EXPECT_EQ(log.last(action::kShowOrvekMenu)->getString("level"), "0");
  // The popup is hidden but must stay alive, since it is what turns the level chosen next into a
  // request for its seat.
  EXPECT_FALSE(popup->isVisible());
  engine::NotificationCenter::getInstance().post(notification::kOrvekSelected, level.get());
  // The same post that did nothing before now puts the computer player 606, chosen by level 3, in
  // seat 2.
  EXPECT_EQ(next(), "103,2,606");
  EXPECT_FALSE(popup);
  EXPECT_EQ(plate(2).getOptionPopUp(), nullptr);

  // A popup left waiting for a level goes when the plate opens another.
  tapPlate(3);
  app().tap("GameSettings/addorvek_button.png");
  tapPlate(3);
  // The first popup of seat 3 was only hidden while it waited, so without its removal two would
  // carry the tag here.
  EXPECT_EQ(tagged(scene(), KRMPlayerOptions::kSeatPopupTag), 1);
  app().tap("GameSettings/addGenuisOrvek_button.png");
  EXPECT_EQ(log.actions().back(), action::kAddFriendList);
}

TEST_F(SeatsTest, TheOwnerRemovesPlayersAndTheComputerPlayerAndStandsUp) {
  seat("77,88,404,0");
  name(1, "Sami");
  // The service answers none of these requests, so the room stays the same for each row. Both
  // removals send 66 with the seat, while leaving the own seat sends 64.
  const struct {
    int seat;
    int kind;
    const char* button;
    const char* sent;
  } kCases[] = {
      {1, KRMPlayerOptionsPopup::kKickPlayer, "GameSettings/kickplayer_button.png", "66,1"},
      {2, KRMPlayerOptionsPopup::kRemoveOrvek, "GameSettings/kickorvek_button.png", "66,2"},
      {0, KRMPlayerOptionsPopup::kStandUp, "GameSettings/standup_button.png", "64,0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.seat);
    tapPlate(c.seat);
    KRMPlayerOptionsPopup* popup = plate(c.seat).getPlayerPopUp();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getKind(), c.kind);
    // Only the popup of another member offers friendship; the computer player's and the player's
    // own do not.
    EXPECT_EQ(popup->getAddFriendButton() != nullptr, c.kind == KRMPlayerOptionsPopup::kKickPlayer);
    // The popup closes on this tap, so its plain pointer must not be used afterwards.
    app().tap(c.button);
    EXPECT_EQ(next(), c.sent);
    EXPECT_EQ(plate(c.seat).getPlayerPopUp(), nullptr);
  }
}

TEST_F(SeatsTest, AnotherPlayerSeesNoKickButtonButMayAddTheSeatedPlayerAsAFriend) {
  NotificationLog log;
  // This player now sits in seat 1 and member 88 holds seat 0, so the tapped plate belongs to
  // somebody this player may not remove.
  seat("88,77,0,0");
  // The description has to be set before the tap, and its line-break tags must come out as real
  // line breaks in the popup.
  state().userAt(0)->setDescription("plays<br/>every<br/>evening");
  name(0, "Rana");
  tapPlate(0);
  KRMPlayerOptionsPopup* popup = plate(0).getPlayerPopUp();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->getMainButton()->isVisible());
  EXPECT_EQ(popup->getNameLabel()->getString(), "Rana");
  EXPECT_EQ(popup->getMessageLabel()->getString(), "plays\nevery\nevening");
  app().tap("PlayerOptionsScreen/addfriend_button.png");
  ASSERT_NE(log.last(action::kSearchByNickName), nullptr);
  EXPECT_EQ(log.last(action::kSearchByNickName)->getString("nickName"), "Rana");
  // A tap beside its buttons closes the popup.
  app().tapAt({20, 20});
  EXPECT_EQ(plate(0).getPlayerPopUp(), nullptr);
  // The plate forgetting its popup is not proof enough; the scene must have let go of it too.
  EXPECT_EQ(tagged(scene(), KRMPlayerOptions::kPlayerPopupTag), 0);
}

TEST_F(SeatsTest, WhileAGestureWaitsATapOnASeatedFigureNamesItsTarget) {
  seat("77,404,0,0");
  NotificationLog targets(notification::kGestureSelectedPlayer);
  KRMCharacter& figure = *scene().getCharacter(1);
  ASSERT_TRUE(figure.isOccupied());
  // The figure's middle lies under its name plate's tap area too; while a gesture waits, the figure comes
  // first.
  engine::Ref<engine::Dictionary> gesture = engine::Dictionary::create({{"gestureID", "171"}});
  // This puts the figures into the state of waiting for a target. Without it the same tap would
  // belong to the name plate.
  engine::NotificationCenter::getInstance().post(notification::kGestureSelection, gesture.get());
  app().tap(*figure.getTapItem());
  // Exactly one post, so the tap was not handled twice, and the plate beneath opened no popup.
  ASSERT_EQ(targets.posts().size(), 1u);
  EXPECT_EQ(targets.posts()[0]->getString("rSeat"), "1");
  EXPECT_EQ(targets.posts()[0]->getString("rName"), figure.getUserName());
  EXPECT_EQ(plate(1).getPlayerPopUp(), nullptr);
}

TEST_F(SeatsTest, TheSceneDrivesTheGlowTimersBubblesAndLoadingFiguresOfItsSeats) {
  seat("77,88,0,0");
  // Lists the lit seats as digits, so \"2\" means seat 2 alone and a glow left behind on another
  // seat would show as a second digit.
  const auto glowing = [this] {
    std::string seats;
    for (int seat = 0; seat < KRMDovrinGameLayer::kSeats; ++seat)
      if (plate(seat).getGlow()->isVisible()) seats += std::to_string(seat);
    return seats;
  };
  scene().putGlowOn(2);
  EXPECT_EQ(glowing(), "2");
  scene().putGlowOn(1);
  EXPECT_EQ(glowing(), "1");
  // There is no seat 7, so no plate lights up, yet the glow on seat 1 must still go out.
  scene().putGlowOn(7);
  EXPECT_EQ(glowing(), "");

  scene().startTimer(3, 10, nullptr);
  // A seat that does not exist is ignored, and the timer just started on seat 3 keeps running.
  scene().startTimer(9, 10, nullptr);
  EXPECT_TRUE(plate(3).isTimerRunning());
  scene().stopAllTimers();
  EXPECT_FALSE(plate(3).isTimerRunning());

  scene().playerSays(1, "9");
  EXPECT_EQ(scene().getCharacter(1)->getBubbleText()->getString(), "9");
  scene().hideBubbles();
  // The bubble is hidden by shrinking it to almost nothing, so the test reads its scale and not
  // its visibility.
  EXPECT_LT(scene().getCharacter(1)->getBubble()->getScale(), 0.05f);

  scene().showAvatarLoadingAt(3, 606);
  EXPECT_EQ(scene().getCharacter(3)->getOrvekType(), 606);
  EXPECT_NE(scene().getCharacter(3)->getLoadingSprite(), nullptr);

  // One value per seat, from which each plate gets its own state and the shared count. With 1, 0,
  // 0, 0 only seat 0 reads as ready, and with four ones the count reaches 4 and the boxes go.
  scene().updateReadyStates(1, 0, 0, 0);
  EXPECT_EQ(plate(0).getWaitingLabel()->getLabel()->getString(), localizedText(TextId::Ready));
  EXPECT_EQ(plate(1).getWaitingLabel()->getLabel()->getString(), localizedText(TextId::WaitingForPlayers));
  scene().updateReadyStates(1, 1, 1, 1);
  EXPECT_FALSE(plate(2).getWaitingBox()->isVisible());
}

TEST(OfflineSeats, OfflineTheSceneNeitherGlowsNorShowsTheComputerPlayersLevels) {
  OfflineTable table;
  ASSERT_NE(table.scene(), nullptr);
  KRMDovrinGameLayer& scene = *table.scene();
  scene.putGlowOn(1);
  EXPECT_FALSE(scene.getSeatOptions(1)->getGlow()->isVisible());
  // The type already there is remembered, since the test only needs to show that 808 does not
  // replace it.
  const int before = scene.getCharacter(2)->getOrvekType();
  scene.showAvatarLoadingAt(2, 808);
  EXPECT_EQ(scene.getCharacter(2)->getOrvekType(), before);
}

TEST_F(SeatsTest, TheOwnTimerRunsOutOnTheFrameClockAndAsksTheServiceToMove) {
  seat("77,0,0,0");
  sayAndWait({"19,20", "21,0,7"});
  KRMPlayerOptions& own = plate(0);
  ASSERT_TRUE(own.isTimerRunning());
  const float full = own.getFullBar().size.width;
  // The width lost per tick: 0.2 of 20 seconds is a hundredth of the full bar.
  const float step = full * KRMPlayerOptions::kTimerTick / 20;
  float width = own.getBarWidth();
  // Frames already ran while the messages were handled. If the bar stands at 0.98 of its width,
  // two ticks have gone and counting starts at 2, so the total can still be compared with 100.
  // Rounding absorbs the float error of the division.
  int ticks = static_cast<int>(std::lround((full - width) / step));  // while the service's turn was read
  int frame = 0;
  int lastTick = -1;
  // The bound of 1800 frames is well above the 1200 that 20 seconds take at 60 frames a second, so
  // it ends the loop only if the timer fails to stop.
  while (own.isTimerRunning() && frame < 30 * 60) {
    app().step();
    ++frame;
    if (own.getBarWidth() == width) continue;
    // The last tick also stops the timer, so it is left out here and the bar is checked against 0
    // after the loop.
    if (own.isTimerRunning()) {
      EXPECT_NEAR(width - own.getBarWidth(), step, step * 1e-3f) << ticks;
    }
    // The first tick seen has no earlier one to measure from. Later ones may be a frame off the
    // usual 12.
    if (lastTick >= 0) {
      EXPECT_NEAR(frame - lastTick, kFramesPerTimerTick, 1) << ticks;
    }
    lastTick = frame;
    width = own.getBarWidth();
    ++ticks;
    // Checked on the last tick as well: the bar is empty by then, but the time-out must not have
    // happened yet.
    ASSERT_EQ(engine().getTimerKind(), 2) << "the time-out came before the bar emptied";
  }
  EXPECT_EQ(ticks, 100);
  EXPECT_EQ(own.getBarWidth(), 0);
  app().step();
  EXPECT_EQ(engine().getTimerKind(), -1) << "the time-out waits for the frame after the last tick";
  EXPECT_EQ(next(), "46,0,2");
  EXPECT_EQ(nextBeforeProbe(), "106,0,0") << "the time-out is sent once";
}

}  // namespace
}  // namespace dovrin::test
