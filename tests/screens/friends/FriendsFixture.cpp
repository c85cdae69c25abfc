/*
 * Builds friends replies as JSON text and gets them to the running menu in two ways. showStrip
 * serves the first reply over the loopback service and waits until the strip's loading label is
 * hidden; deliver writes a later one straight into the member's model and then navigates to
 * refresh the list. The remaining helpers read, draw or touch the tiles that result.
 */
#include "tests/screens/friends/FriendsFixture.h"

#include "foundation/navigation/Navigation.h"
#include "services/model/KRMModel.h"
#include "services/rest/JsonReader.h"

namespace dovrin::test {

std::string friendsReply(const std::vector<Buddy>& buddies) {
  std::string items;
  for (const Buddy& buddy : buddies) {
    if (!items.empty()) items += ",";
    // Level and online flag go out as JSON strings, and no text is escaped, so a name must hold no
    // quote or backslash. {"21", "Lina", true, 3} gives
    // {"Member":{"Id":"21","Level":"3","OnlineStatus":"1"},"ScreenName":"Lina"}.
    items += R"({"Member":{"Id":")" + buddy.id + R"(","Level":")" + std::to_string(buddy.level) +
             R"(","OnlineStatus":")" + (buddy.online ? "1" : "0") + R"("},"ScreenName":")" + buddy.name +
             "\"" + (buddy.more.empty() ? "" : "," + buddy.more) + "}";
  }
  return R"({"Items":[)" + items + R"(],"Total":")" + std::to_string(buddies.size()) + "\"}";
}

std::string FriendsTest::friendsPath() { return std::string("/v0.1/members/") + kMe + "/androidfriends"; }

KRMFriendsList& FriendsTest::showStrip(const std::string& reply, std::map<std::string, std::string> more) {
  // emplace keeps an existing entry, so a reply for friendsPath() already in `more` wins over
  // `reply`.
  more.emplace(friendsPath(), reply);
  serve(std::move(more));
  KRMMainMenuView& menu = showMenuAs(kMe, "Samir");
  KRMFriendsList* shown = menu.getFriendsList();
  EXPECT_NE(shown, nullptr);
  EXPECT_TRUE(drainUntil([&] { return !shown->getLoadingLabel()->isVisible(); })) << "no friends reply came";
  return *shown;
}

void FriendsTest::deliver(const std::string& reply) {
  // The action carries no reply, so the model must hold the new one before navigating.
  member().setFriendsInfo(readJsonObject(reply));
  navigate(action::kUpdateFriendList);
}

KRMFriendsList& FriendsTest::strip() { return *controller().getMenuView()->getFriendsList(); }

std::vector<std::string> FriendsTest::tileNames(const KRMFriendsList& strip) {
  std::vector<std::string> names;
  for (const engine::Ref<KRMFriendsListItem>& tile : strip.getFriendListItems())
    names.push_back(tile->getNameLabel()->getString());
  return names;
}

void FriendsTest::picture(const std::string& name) {
  app_.advance(1);
  EXPECT_TRUE(app_.saveScreenshot("friends_" + language_ + "_" + name));
}

void FriendsTest::tapTile(const KRMFriendsListItem& tile) {
  const engine::Rect box = worldBox(tile);
  app_.tapAt({box.midX(), box.midY()});
}

}  // namespace dovrin::test
