// What the lobby says to the game service and how it answers: the handshake, the creation and instant-play
// requests, a push invitation taken up on connecting, stored invitations accepted and refused, the gesture
// relay, and the report of a lost connection.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "foundation/settings/SettingKeys.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "rules/protocol/Escaping.h"
#include "services/lobby/KRMLobbyXMessageController.h"
#include "table/client/KRMDovrinFacade.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

// Drives a real lobby over a loopback game service and compares, text by text, what it sends and
// what it keeps. The fixture's next() hands over the lobby's texts in order of arrival, so a test
// must read them in the order the lobby sent them. Answers to invitations go in through the
// notification center, service messages through OnData(), and navigation comes out as posted
// actions that a NotificationLog records. A log hears what is posted after its construction, so it
// is built just before the step under test. The helpers here build the message texts and the
// answers that several tests share.
std::string joined(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& field : fields) text += (text.empty() ? "" : ",") + field;
  return text;
}

/// A relayed invitation from member 55 (Bob) to member 77 for the game.
std::string invitationFrom55(int gameId) {
  // The 7 in the fifth field marks an invitation; the lobby's replies to one carry 11 there. The
  // closing ";" lets two of these be joined into one batch.
  return "-10,504,77,-1,7," + std::to_string(gameId) + ",55,Bob," + encode(R"({"gameName":"Bob's table"})") +
         ";";
}

// Delivery happens inside post(): the tests check the lobby's state right after this returns,
// without a step of the app.
void postAnswer(const engine::Ref<engine::Dictionary>& answer) {
  engine::NotificationCenter::getInstance().post(notification::kGameInvitation, answer.get());
}

engine::Ref<engine::Dictionary> answer(const std::string& result,
                                       const engine::Ref<engine::Dictionary>& data) {
  // The initializer list takes pairs of texts, so the nested dictionary has to be set afterwards.
  engine::Ref<engine::Dictionary> dictionary = engine::Dictionary::create({{"result", result}});
  dictionary->set("data", data);
  return dictionary;
}

TEST(LobbyProtocol, TheHandshakeCarriesTheMemberAndTheLocalTime) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so 125 and 2 must go out as 2025 and 3.
  local.tm_year = 2025 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 2;
  local.tm_hour = 9;
  local.tm_min = 5;
  local.tm_sec = 3;
  EXPECT_EQ(joined(KRMLobby::handshakeFields(77, "Ali", local)), "102,77,Ali,2025,3,2,9,5,3,7");
  // A comma separates fields, and ";" or "*" ends a message. Left in a name they would shift the
  // fields behind it or cut the handshake short, so "," and ";" become a backtick and "*" becomes
  // "|".
  EXPECT_EQ(joined(KRMLobby::handshakeFields(77, "A,l;i*", local)), "102,77,A`l`i|,2025,3,2,9,5,3,7")
      << "a name adds no field and ends no message";

  // Connecting is put off so that the log exists before lobbyConnecting is posted.
  OnlineTable table({.connect = false});
  NotificationLog navigation;
  ASSERT_TRUE(table.connect());
  EXPECT_TRUE(table.handshake().starts_with("102,77,Ali,")) << table.handshake();
  EXPECT_TRUE(table.handshake().ends_with(",7")) << table.handshake();
  // Nine commas make ten fields. The date and time come from the clock here, so just the start,
  // the end and the count can be checked.
  EXPECT_EQ(std::count(table.handshake().begin(), table.handshake().end(), ','), 9);
  EXPECT_EQ(navigation.actions(), (std::vector<std::string>{"lobbyConnecting", "lobbyReady"}));
}

TEST(LobbyProtocol, CreationAndInstantPlaySendTheirRequestsAndSettings) {
  struct Case {
    const char* password;
    const char* request;
    bool isPrivate;
  };
  // 8062 is the password of an open game: it goes out with the private flag 0, while the other two
  // set it to 1. A password that is no number, such as "abc", is sent as 0, yet the settings keep
  // it as typed.
  const Case cases[] = {
      {"8062", "-10,802,77,1,31,0,8062,1,0,4", false},
      {"1234", "-10,802,77,1,31,1,1234,1,0,4", true},
      {"abc", "-10,802,77,1,31,1,0,1,0,4", true},
  };
  OnlineTable table;
  for (const Case& c : cases) {
    table.lobby().createGame(31, 15, c.password, "friends are not sent", 3, 4);
    EXPECT_EQ(table.next(), c.request);
    // The turn time 15 and the background 3 do not appear in the request; the lobby's settings are
    // where they are kept until the table is built.
    const GameSettings settings = table.lobby().getGameSettings();
    EXPECT_EQ(settings.isPrivate, c.isPrivate) << c.password;
    EXPECT_EQ(settings.password, c.password);
    EXPECT_EQ(settings.turnTime, 15);
    EXPECT_EQ(settings.scoreToWin, 31);
    EXPECT_EQ(settings.backgroundId, 3);
    EXPECT_EQ(settings.memberId, 77);
  }
  // The 99 shows up nowhere: it is not in the request, and the turn time becomes 20. The "500"
  // follows the score, and 8062 fills the password's place as it does for an open game.
  table.lobby().instantPlay(21, 99, "500", "", 2);
  EXPECT_EQ(table.next(), "-10,800,77,1,21,500,8062,1,0,2");
  const GameSettings settings = table.lobby().getGameSettings();
  EXPECT_EQ(settings.turnTime, 20);
  EXPECT_EQ(settings.scoreToWin, 21);
  EXPECT_EQ(settings.password, "");
  EXPECT_FALSE(settings.isPrivate);

  // Three ways out share one connection and keep their order. sendMessage() joins its fields with
  // commas; the other two take a finished text, whose closing "*" is not part of what next()
  // returns.
  table.lobby().sendMessage({"-10", "503", "x"});
  table.lobby().sendStringMessage("as it stands*");
  table.lobby().sendLocalMessage("through the socket*");
  EXPECT_EQ(table.next(), "-10,503,x");
  EXPECT_EQ(table.next(), "as it stands");
  EXPECT_EQ(table.next(), "through the socket");
}

TEST(LobbyProtocol, APushInvitationIsAcceptedOnceTheLobbyIsConnected) {
  OnlineTable table({.connect = false});
  // Stored as the splash does when a push notification opened the app (it has run by now).
  table.app().step();
  // Both ids are needed: the game id names the table to join, the member id the inviter who gets
  // the reply.
  App::storedSettings().setIntegerForKey(setting::kGameIdPush, 9001);
  App::storedSettings().setIntegerForKey(setting::kMemberIdPush, 55);
  NotificationLog navigation;
  ASSERT_TRUE(table.connect());
  EXPECT_EQ(table.next(), "-10,551,9001,-1,1,0");
  // Here the inviter is told at once, behind the join request and before any grant. An invitation
  // accepted from the store waits for the grant instead.
  EXPECT_EQ(table.next(), "-10,504,55,-1,11,9001,77,Ali,1");
  EXPECT_EQ(navigation.actions(),
            (std::vector<std::string>{"lobbyConnecting", "lobbyReady", "showGameAfterInvitationAccept"}));
  // Resetting the id to -1 uses the invitation up; otherwise the next connection would take it for
  // a new one.
  EXPECT_EQ(App::storedSettings().getIntegerForKey(setting::kGameIdPush), -1);
  const GameSettings settings = table.lobby().getGameSettings();
  EXPECT_EQ(settings.gameId, 9001);
  // No seat has been granted yet, hence -1. The push stored two ids and no game settings, so the
  // score of 31 and the turn time of 0 do not come from the invitation.
  EXPECT_EQ(settings.seat, -1);
  EXPECT_EQ(settings.scoreToWin, 31);
  EXPECT_EQ(settings.turnTime, 0);
}

TEST(LobbyProtocol, AStoredInvitationIsJoinedAndTheInviterToldOnTheGrant) {
  OnlineTable table;
  ASSERT_NE(table.grant(9100), nullptr);  // the table that the player leaves for the invitation
  // Two invitations in one batch from the same member: the store keys them by member and then by
  // game, so the second does not replace the first.
  table.lobby().OnData(nullptr, invitationFrom55(9001) + invitationFrom55(9002));
  KRMLobbyXMessageController* store = table.lobby().getInvitationStore();
  ASSERT_EQ(store->getInvitationsCount(), 2);
  const engine::Ref<engine::Dictionary> entry =
      table.lobby().invitations()->getDictionary("55")->getDictionary("9001");
  ASSERT_TRUE(entry);
  entry->set("selectedBackground", R"({"selectedBackground":"images/castle_comp_thumb.jpg"})");

  NotificationLog navigation;
  // One answer sets off a fixed order: the open table is left, with a 71 for game 9100, then the
  // join request for 9001 goes out. The accepted entry leaves the store and 9002 stays.
  postAnswer(answer("join", entry));
  EXPECT_EQ(table.facade(), nullptr);
  EXPECT_EQ(store->getInvitationsCount(), 1);
  EXPECT_TRUE(table.nextStartingWith("9100,71,"));
  EXPECT_EQ(table.next(), "-10,551,9001,-1,1,0");
  EXPECT_EQ(navigation.actions().back(), "showGameAfterInvitationAccept");
  EXPECT_EQ(table.lobby().getGameSettings().backgroundId, 19);

  // The grant is what builds the new table and releases the reply to the inviter. Seat 2 comes
  // from "Seat2", while background 19 was remembered from the invitation across the wait.
  table.lobby().OnData(nullptr, "-10,551,1,9001,Seat2;");
  EXPECT_EQ(table.next(), "-10,504,55,-1,11,9001,77,Ali,1");
  ASSERT_NE(table.facade(), nullptr);
  EXPECT_EQ(table.facade()->getGameSettings().seat, 2);
  EXPECT_EQ(table.facade()->getGameSettings().backgroundId, 19);
}

TEST(LobbyProtocol, TheInvitationsBackgroundNamesItsIndexOrKeepsThePreviousOne) {
  struct Case {
    const char* background;  // null: the invitation names none
    int index;
  };
  // The order of the rows matters, since they run on one lobby and some depend on the row before.
  // An unknown picture keeps 19 and a missing entry keeps 5, but a value that is no text, or text
  // that is no JSON, sets 0.
  const Case cases[] = {
      {R"({"selectedBackground":"images/castle_comp_thumb.jpg"})", 19},
      {R"({"selectedBackground":"images/unknown.jpg"})", 19},
      {R"({"selectedBackground":"images/alley_comp_thumb.jpg"})", 0},
      {R"({"selectedBackground":"images/sheesha_comp_thumb.jpg"})", 5},
      {nullptr, 5},
      {R"({"selectedBackground":true})", 0},
      {R"({"selectedBackground":"images/f1_comp_thumb.jpg"})", 12},
      {"not json", 0},
  };
  OnlineTable table;
  for (const Case& c : cases) {
    const engine::Ref<engine::Dictionary> data =
        engine::Dictionary::create({{"memberID", "55"}, {"gameID", "9001"}});
    if (c.background) data->set("selectedBackground", c.background);
    engine::Ref<engine::Dictionary> join = answer("join", data);
    join->set("justJoinGame", "true");
    postAnswer(join);
    EXPECT_EQ(table.lobby().getGameSettings().backgroundId, c.index)
        << (c.background ? c.background : "none");
  }
}

TEST(LobbyProtocol, ARefusedInvitationIsForgottenAndTheInviterTold) {
  OnlineTable table;
  table.lobby().OnData(nullptr, invitationFrom55(9001));
  KRMLobbyXMessageController* store = table.lobby().getInvitationStore();
  ASSERT_EQ(store->getInvitationsCount(), 1);
  NotificationLog navigation;
  // The answer is a fresh dictionary with two ids, not the stored entry, so the ids alone must be
  // enough to find what to forget.
  postAnswer(answer("ignore", engine::Dictionary::create({{"memberID", "55"}, {"gameID", "9001"}})));
  EXPECT_EQ(store->getInvitationsCount(), 0);
  // The last field is 0 for a refusal and 1 for an acceptance. As this is the first text to
  // arrive, no join request went out ahead of it.
  EXPECT_EQ(table.next(), "-10,504,55,-1,11,9001,77,Ali,0");
  EXPECT_EQ(navigation.actions(), (std::vector<std::string>{"refreshInvitations"}));
  EXPECT_EQ(table.facade(), nullptr);
}

TEST(LobbyProtocol, APushNotificationsInvitationIsStoredWithoutGameData) {
  OnlineTable table({.connect = false});
  // The push names its keys differently from the store: displayName is kept as memberName. It
  // brings no encoded game data, so readers of an entry must cope without gameData.
  table.lobby().parsePushNotification(
      engine::Dictionary::create({{"displayName", "Bob"}, {"memberId", "55"}, {"gameId", "9001"}}));
  const engine::Ref<engine::Dictionary> entry =
      table.lobby().invitations()->getDictionary("55")->getDictionary("9001");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->getString("memberName"), "Bob");
  EXPECT_FALSE(entry->has("gameData"));
}

TEST(LobbyProtocol, AGestureForThePlayerAtAnOpenTableIsShown) {
  // The JSON has commas of its own, so it is encoded to travel as one field.
  const std::string gesture = encode(R"({"text":"Bravo","motionId":"3","target":"2","sender":"1"})");
  struct Case {
    std::string text;
    bool shown;
  };
  // Compared with the first row, each other row changes one thing: the addressee is 78 instead of
  // 77, the field before the payload is 7 instead of 0, the payload has no text, or there is no
  // payload.
  const Case cases[] = {
      {"-10,504,77,x,y,0," + gesture + ";", true},
      {"-10,504,78,x,y,0," + gesture + ";", false},
      {"-10,504,77,x,y,7," + gesture + ";", false},
      {"-10,504,77,x,y,0," + encode(R"({"motionId":"3"})") + ";", false},
      {"-10,504,77,x,y,0;", false},
  };
  OnlineTable table;
  NotificationLog shown(notification::kShowGesture);
  // The same message that is shown at an open table must be dropped without one.
  table.lobby().OnData(nullptr, cases[0].text);
  EXPECT_TRUE(shown.posts().empty()) << "no table is open";
  ASSERT_NE(table.grant(), nullptr);
  for (const Case& c : cases) {
    shown.clear();
    table.lobby().OnData(nullptr, c.text);
    ASSERT_EQ(shown.posts().size(), c.shown ? 1u : 0u) << c.text;
    if (c.shown) {
      EXPECT_EQ(shown.posts()[0]->getString("text"), "Bravo");
    }
  }
}

/// The lobby tells of every ended connection, at a table or not, and leaves the next attempt to the
/// player: a service that is down is not asked again and again.
TEST(LobbyProtocol, ALostConnectionIsReportedOnceAndMadeAgainOnlyWhenAsked) {
  for (const bool atTable : {false, true}) {
    SCOPED_TRACE(atTable ? "at a table" : "no table open");
    OnlineTable table;
    if (atTable) {
      ASSERT_NE(table.grant(), nullptr);
    }
    NotificationLog navigation;
    const auto reports = [&] {
      // The named copy gives begin() and end() the same vector to work on.
      const std::vector<std::string> actions = navigation.actions();
      return std::count(actions.begin(), actions.end(), action::kLobbyDisconnection);
    };
    // The drop travels through the socket, so the report has to be waited for; OnError() below is
    // called directly and counts at once.
    table.service().dropClient();
    ASSERT_TRUE(table.waitFor([&] { return reports() == 1; }));
    EXPECT_EQ(table.facade() != nullptr, atTable) << "the root object, not the lobby, leaves the table";

    ASSERT_TRUE(table.connect()) << "the player's Reconnect";
    // Still one: neither the drop nor the new connection may add a second report.
    EXPECT_EQ(reports(), 1);
    table.lobby().OnError();
    EXPECT_EQ(reports(), 2);
    EXPECT_TRUE(table.deliver("-10,999;")) << "the report started no attempt in place of the connection";
  }
}

}  // namespace
}  // namespace dovrin::test
