// Pictures of the gesture panel at an online table, open with its buy button out, and of each gesture in
// the middle of its play there, in both languages, saved for a person to look at; the test checks that
// each was drawn.

#include <gtest/gtest.h>

#include <string>

#include "foundation/settings/SettingKeys.h"
#include "rules/protocol/Escaping.h"
#include "table/client/KRMGameEngine.h"
#include "table/gestures/Gestures.h"
#include "table/gestures/KRMGesturesView.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"
#include "tests/table/gestures/GestureStage.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

class GestureScreenshotTest : public ::testing::TestWithParam<const char*> {
 protected:
  GestureScreenshotTest() {
    App::storedSettings().setStringForKey(setting::ItemCount(171), "12");
    App::storedSettings().setStringForKey(setting::ItemCount(174), "0");
    App::storedSettings().setStringForKey(setting::Price(174), "150");
    EXPECT_TRUE(table_.grant());
    table_.send("9001,6,5001,404,0,5002;");
    EXPECT_TRUE(table_.waitFor([this] { return table_.gameEngine()->getPlayingIDs()[3] == 5002; }));
  }
  void shoot(const std::string& name) {
    GestureStage::saveScreenshot(table_.app(), "gesture_" + name + "_" + GetParam());
  }
  const std::vector<std::string>& chat() { return table_.scene()->getChatHistory()->getLines(); }

  OnlineTable table_{{.language = GetParam(), .memberId = 5001, .memberName = "Ali"}};
};

TEST_P(GestureScreenshotTest, ThePanelOpenWithItsBuyButton) {
  table_.app().tap("StoreScene/gestureOpen.png");
  table_.app().advance(0.3f);
  table_.app().tap("Flirt");
  table_.app().advance(0.3f);
  ASSERT_TRUE(table_.app().shows("BUY"));
  shoot("panel");
  table_.app().tap("Face Slap");
  table_.app().advance(0.3f);
  ASSERT_TRUE(table_.app().shows("TAP A PLAYER"));
  shoot("prompt");
}

/// How far into each gesture's play its picture is taken.
struct Shot {
  int id;
  float seconds;
};

TEST_P(GestureScreenshotTest, EachGestureInMidPlay) {
  const Shot shots[] = {{171, 0.3f}, {172, 0.3f}, {173, 0.3f}, {174, 0.6f},
                        {175, 1.2f}, {184, 0.6f}, {185, 0.45f}};
  for (const Shot& shot : shots) {
    const std::string json = R"({"text":"Omar )" + std::string(findGesture(shot.id)->name) +
                             R"( Ali","motionId":")" + std::to_string(shot.id) +
                             R"(","target":"2","sender":"1"})";
    table_.send("-10,504,5001,x,y,0," + encode(json) + ";");
    const std::size_t lines = chat().size();
    ASSERT_TRUE(table_.waitFor([&] { return chat().size() > lines; })) << shot.id;
    table_.app().advance(shot.seconds);
    shoot(std::to_string(shot.id));
    table_.app().advance(2.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GestureScreenshotTest, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
