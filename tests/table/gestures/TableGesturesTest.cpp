// Gestures at an online table, end to end: picked in the panel and aimed by tapping a player, a gesture
// goes out as one relay message to the human seats; a relayed gesture from the service plays its
// animation at the right seat, goes to the chat, and hides when it ends.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "foundation/settings/SettingKeys.h"
#include "rules/protocol/Escaping.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

constexpr int kOwnId = 5001;
constexpr const char* kSeats = "9001,6,5001,404,0,5002;";

int ticks(float seconds) { return static_cast<int>(std::lround(seconds / App::kFrame)); }

/// The middle of a node on screen.
engine::Vec2 worldCentre(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

/// A point on a figure's left side, clear of the name plates of its own and the next seat.
engine::Vec2 leftSideOf(const KRMCharacter& figure) {
  const engine::Node& area = *figure.getTapItem();
  const engine::Size size = area.getContentSize();
  return area.convertToWorldSpace({size.width * 0.15f, size.height * 0.6f});
}

class TableGesturesTest : public ::testing::Test {
 protected:
  TableGesturesTest() {
    App::storedSettings().setStringForKey(setting::ItemCount(171), "3");
    EXPECT_TRUE(table_.grant());
    table_.send(kSeats);
    EXPECT_TRUE(table_.waitFor([this] { return engine().getPlayingIDs()[3] == 5002; }));
  }

  KRMGameEngine& engine() { return *table_.gameEngine(); }
  KRMDovrinGameLayer& scene() { return *table_.scene(); }
  App& app() { return table_.app(); }

  OnlineTable table_{{.memberId = kOwnId, .memberName = "Ali"}};
};

TEST_F(TableGesturesTest, AGesturePickedAndAimedGoesToTheHumanSeatsAndUsesOneItem) {
  ASSERT_EQ(engine().getOwnSeat(), 0);
  NotificationLog navigation;
  app().tap("StoreScene/gestureOpen.png");
  app().advance(0.3f);
  app().tap("Face Slap");
  EXPECT_EQ(scene().getPendingGesture(), 171);
  EXPECT_TRUE(app().shows("TAP A PLAYER"));

  // The computer player's figure, which is drawn without a profile from the web service.
  KRMCharacter& target = *scene().getCharacter(1);
  ASSERT_TRUE(target.isOccupied());
  app().tapAt(leftSideOf(target));
  const std::string payload = R"({"text":"Ali [Face Slap] )" + target.getUserName() +
                              R"(","motionId":"171","target":"1","sender":"0"})";
  EXPECT_EQ(table_.nextStartingWith("-10,503,"), "-10,503,3,5001,0,5002, 0," + encode(payload));
  const engine::Ref<engine::Dictionary> consumed = navigation.last(action::kConsumeItem);
  ASSERT_TRUE(consumed);
  EXPECT_EQ(consumed->getString("ID"), "171");
  EXPECT_EQ(consumed->getString("GID"), "9001");
  EXPECT_EQ(scene().getPendingGesture(), KRMDovrinGameLayer::kNoGesture);
  EXPECT_FALSE(app().shows("TAP A PLAYER"));

  // Aimed once, sent once: a second tap on a player sends nothing more.
  app().tapAt(leftSideOf(target));
  app().advance(0.2f);
  for (const std::string& sent : table_.drain()) EXPECT_FALSE(sent.starts_with("-10,503,")) << sent;
}

TEST_F(TableGesturesTest, ACancelledGestureIsNotSent) {
  app().tap("StoreScene/gestureOpen.png");
  app().advance(0.3f);
  app().tap("Face Slap");
  app().tap("StoreScene/closeButtonWhite.png");
  EXPECT_EQ(scene().getPendingGesture(), KRMDovrinGameLayer::kNoGesture);
  EXPECT_FALSE(app().shows("TAP A PLAYER"));
  app().tapAt(leftSideOf(*scene().getCharacter(1)));
  app().advance(0.2f);
  for (const std::string& sent : table_.drain()) EXPECT_FALSE(sent.starts_with("-10,503,")) << sent;
}

struct ShowCase {
  int motionId;
  const char* picture;
  /// Where its picture stands when it starts: at a seat moved by an offset, or the table's middle.
  int seat;
  engine::Vec2 offset;
  float seconds;
};

TEST_F(TableGesturesTest, ARelayedGesturePlaysAtItsPlaceAndHidesWhenItEnds) {
  const ShowCase cases[] = {
      {171, "gestureAnimations/Slap/8.png", 2, {35, 20}, 2.25f},
      {172, "gestureAnimations/Punch/1.png", 2, {-20, 20}, 2.05f},
      {173, "gestureAnimations/Sandal/shoe.png", 1, {0, 0}, 0.8f},     // from the sender, seat 1
      {174, "gestureAnimations/Flirt/heart.png", 2, {-20, 15}, 2.0f},  // the last heart drawn
      {175, "gestureAnimations/HighFive/text.png", -1, {0, 110}, 2.25f},
      {184, "gestureAnimations/GoodPlay/hand.png", -1, {0, 0}, 1.75f},
      {185, "gestureAnimations/Clap/1.png", 2, {20, 20}, 1.25f},
  };
  for (const ShowCase& each : cases) {
    const std::string text = "Omar " + std::to_string(each.motionId);
    const std::string json = R"({"text":")" + text + R"(","motionId":")" + std::to_string(each.motionId) +
                             R"(","target":"2","sender":"1"})";
    table_.send("-10,504,5001,x,y,0," + encode(json) + ";");
    ASSERT_TRUE(table_.waitFor([&] { return app().findPicture(each.picture) != nullptr; })) << each.picture;
    const engine::Vec2 seat = each.seat < 0 ? scene().convertToWorldSpace({240, 160})
                                            : worldCentre(*scene().getCharacter(each.seat)->getAvatar());
    const engine::Vec2 shown = worldCentre(*app().findPicture(each.picture));
    EXPECT_NEAR(shown.x, seat.x + each.offset.x, 1) << each.picture;
    EXPECT_NEAR(shown.y, seat.y + each.offset.y, 1) << each.picture;
    EXPECT_EQ(scene().getChatHistory()->getLines().back().find(text) != std::string::npos, true)
        << each.picture;
    app().step(ticks(each.seconds) - 2);
    EXPECT_TRUE(app().shows(each.picture)) << each.picture << " ended early";
    app().step(4);
    EXPECT_FALSE(app().shows(each.picture)) << each.picture << " did not hide";
  }
  // A motion that is no gesture still reaches the chat, and plays nothing.
  table_.send("-10,504,5001,x,y,0," +
              encode(R"({"text":"Omar waves","motionId":"3","target":"2","sender":"1"})") + ";");
  ASSERT_TRUE(table_.waitFor(
      [&] { return scene().getChatHistory()->getLines().back().find("Omar waves") != std::string::npos; }));
  app().step();
  for (const ShowCase& each : cases) EXPECT_FALSE(app().shows(each.picture)) << each.picture;
}

}  // namespace
}  // namespace dovrin::test
