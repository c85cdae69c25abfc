// The table scene's own buttons by the kind of table, and a popup that ends the game when it is closed.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/Node.h"
#include "table/client/KRMDataLocator.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

// Checks which side buttons the offline, online and WiFi tables show and where, and that closing a
// server notice asks to quit. Buttons are found by their picture's file name, so these paths must
// match the ones the scene loads.
constexpr const char* kChatButton = "Misc/Chat_button.png";
constexpr const char* kFriendsButton = "Misc/myfriends_button.png";
constexpr const char* kSettingsButton = "Misc/settings.png";

/// Where the picture's middle stands on screen, or nothing when it is not shown.
std::optional<engine::Vec2> placeOf(App& app, const char* picture) {
  // A missing picture gives nullopt, so a comparison with a place fails instead of reading a null
  // node.
  const engine::Node* node = app.findPicture(picture);
  if (node == nullptr) return std::nullopt;
  const engine::Size size = node->getContentSize();
  // The middle is taken in the node's own coordinates and then converted, which makes the result
  // independent of its anchor point.
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

TEST(SceneButtons, EachKindOfTableShowsItsOwnSideButtons) {
  {
    OfflineTable table;
    EXPECT_TRUE(table.app().shows(kSettingsButton));
    EXPECT_FALSE(table.app().shows(kChatButton)) << "offline there is nobody to chat with";
    EXPECT_FALSE(table.app().shows(kFriendsButton));
  }
  {
    OnlineTable table;
    ASSERT_NE(table.grant(), nullptr);
    EXPECT_EQ(placeOf(table.app(), kChatButton), (engine::Vec2{15, 120}));
    EXPECT_TRUE(table.app().shows(kFriendsButton));
    NotificationLog navigation;
    table.app().tap(kFriendsButton);
    EXPECT_NE(navigation.last(action::kAddFriendList), nullptr);
  }
  {
    OnlineTable table({.wifiClient = true});
    ASSERT_NE(table.grant(), nullptr);
    // Without the friends button the chat button stands at height 190 rather than 120.
    EXPECT_EQ(placeOf(table.app(), kChatButton), (engine::Vec2{15, 190}));
    EXPECT_FALSE(table.app().shows(kFriendsButton));
  }
}

TEST(SceneButtons, ClosingTheNoticeOfAServerDownQuitsTheTable) {
  OfflineTable table;
  // The opening messages are handled over several ticks, so the seat is awaited before the notice
  // is put up.
  ASSERT_TRUE(table.app().stepUntil([&] { return table.state()->getSeatNumber() == 0; }, 5));
  table.scene()->displayGenericMessage({"15", "6", "0", "0"});
  table.app().step();
  // Logging starts after the notice is up, so the quit must come from the tap.
  NotificationLog navigation;
  table.app().tapAt({240, 160});
  EXPECT_NE(navigation.last(action::kQuitGame), nullptr);
}

}  // namespace
}  // namespace dovrin::test
