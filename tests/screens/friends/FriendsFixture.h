// The running app's online main menu with its friends strip, fed by a loopback stand-in whose friends reply
// a test writes, or by the real web service; and the friend dialogs that the strip and the root object open.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "screens/friends/KRMFriendsList.h"
#include "screens/friends/KRMFriendsListItemPopUp.h"
#include "tests/screens/mainmenu/OnlineMenuFixture.h"

namespace dovrin::test {

/// One friend of a friends reply.
struct Buddy {
  std::string id;
  std::string name;
  bool online = false;
  int level = 0;
  /// More keys of the entry, as JSON members ("\"InGame\":true").
  std::string more;
};

/// A friends reply of these friends, in this order.
std::string friendsReply(const std::vector<Buddy>& buddies);

class FriendsTest : public OnlineMenuTest {
 protected:
  static constexpr char kMe[] = "7001";

  explicit FriendsTest(const std::string& language = "en") : OnlineMenuTest(language), language_(language) {}

  /// The path of the member's friends request.
  static std::string friendsPath();
  /// The online menu as the stand-in's friends reply fills its strip; more replies by path beside it.
  KRMFriendsList& showStrip(const std::string& reply, std::map<std::string, std::string> more = {});
  /// A later friends reply, as the controller hands one to the root object.
  void deliver(const std::string& reply);
  KRMFriendsList& strip();
  /// The names on the tiles, left to right.
  static std::vector<std::string> tileNames(const KRMFriendsList& strip);
  /// Saves what is drawn as "friends_<language>_<name>".
  void picture(const std::string& name);
  /// A real touch in the middle of the tile as it is drawn.
  void tapTile(const KRMFriendsListItem& tile);

  std::string language_;
};

}  // namespace dovrin::test
