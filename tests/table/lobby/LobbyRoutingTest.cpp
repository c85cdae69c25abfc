// How the lobby routes what its socket delivers: the WiFi filters of host and client, the split of a batch
// into pieces, table messages against lobby messages and the game id online, the member id that a WiFi
// client learns from the room server, and the WiFi host's own table, granted through its room server.

#include <gtest/gtest.h>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "rules/room/ELocalRouter.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {
namespace {

using Texts = std::vector<std::string>;

/// A lobby that records the pieces it routes and what it hands to the room server.
class RecordingLobby : public CountingLobby {
 public:
  void parseMessage(const std::string& piece) override {
    pieces.push_back(piece);
    KRMLobby::parseMessage(piece);
  }
  void sendLocalMessage(const std::string& text) override {
    toRoom.push_back(text);
    if (forwardToRoom) KRMLobby::sendLocalMessage(text);
  }

  Texts pieces;
  Texts toRoom;
  bool forwardToRoom = false;
};

enum class Mode { Online, WifiHost, WifiClient };

engine::Ref<RecordingLobby> lobbyIn(Mode mode) {
  engine::Ref<RecordingLobby> lobby = engine::create<RecordingLobby>();
  if (mode == Mode::Online) {
    lobby->setupOnlineMode();
  } else {
    lobby->setupLocalMode();
    if (mode == Mode::WifiClient) lobby->setRouter(nullptr);
  }
  return lobby;
}

/// The messages waiting in the table client's queue, oldest first.
const Texts& queued(TableBase& table) { return table.gameEngine()->getMessageQueue(); }

TEST(LobbyRouting, TheWifiFiltersOfHostAndClientWithoutATable) {
  struct Case {
    Mode mode;
    const char* text;
    Texts pieces;
    Texts toRoom;
  };
  const Case cases[] = {
      {Mode::WifiHost, "/192.168.1.5,62,5001,2*", {}, {"/192.168.1.5,62,5001,2*"}},
      {Mode::WifiHost, "/192.168.1.5,71,7,5001", {}, {"/192.168.1.5,71,7,5001"}},
      {Mode::WifiHost, "/127.0.0.1,71,12345,5000;", {}, {}},
      {Mode::WifiHost, "/192.168.1.5,69,Bob,hi;71,12345,5000*", {}, {}},  // a field never holds ";"
      {Mode::WifiHost, "/192.168.1.5,200,Bob,1", {}, {}},                 // nobody to ask without a table
      {Mode::WifiHost, "62,5001,2*", {"62,5001,2*"}, {}},
      {Mode::WifiClient, "62,5001,2*", {}, {}},
      {Mode::WifiClient, "-10,553,-1", {}, {}},
      {Mode::WifiClient, "-10,550,CreateGameGranted,12345;", {}, {}},
      {Mode::WifiClient, "/192.168.1.5,62,5001,2", {}, {}},
      {Mode::WifiClient, "/192.168.1.5,71,12345,5000;", {}, {}},
      {Mode::WifiClient, "/192.168.1.5,71,12345,5002;", {}, {}},
      {Mode::WifiClient, "201,5000,Host,1;201,5001,Bob,2;", {"201,5000,Host,1", "201,5001,Bob,2"}, {}},
      {Mode::WifiClient, "x", {"x"}, {}},
      {Mode::Online, "62,5001,2*;9001,23,3", {"62,5001,2*", "9001,23,3"}, {}},
      {Mode::Online, "/192.168.1.5,62,5001,2*", {"/192.168.1.5,62,5001,2*"}, {}},
  };
  App app;
  for (const Case& c : cases) {
    const engine::Ref<RecordingLobby> lobby = lobbyIn(c.mode);
    NotificationLog navigation;
    lobby->OnData(nullptr, c.text);
    EXPECT_EQ(lobby->pieces, c.pieces) << c.text;
    EXPECT_EQ(lobby->toRoom, c.toRoom) << c.text;
    EXPECT_EQ(lobby->getFacade(), nullptr) << c.text;
    EXPECT_EQ(navigation.last(action::kQuitGame), nullptr) << c.text;
  }
}

TEST(LobbyRouting, OnlineTheGameIdPicksTheTablesMessagesOfABatch) {
  OnlineTable table;
  ASSERT_NE(table.grant(), nullptr);
  const std::size_t before = queued(table).size();
  table.lobby().OnData(nullptr, "9001,41,2,AS;9002,41,2,AS;9001,23,3;9001;41,2,AS;9001,,7;");
  const Texts added(queued(table).begin() + static_cast<std::ptrdiff_t>(before), queued(table).end());
  EXPECT_EQ(added, (Texts{"41,2,AS", "23,3", ",7"}));
}

TEST(LobbyRouting, AWifiClientLearnsItsIdFromTheRoomServerAndLeavesWhenTheHostDoes) {
  OnlineTable table({.gender = 2, .wifiClient = true});
  EXPECT_TRUE(table.handshake().starts_with("102,77,Ali,"));
  table.lobby().instantPlay(31, 0, "0", "", 1);
  EXPECT_EQ(table.next(), "200,Ali,2");  // the join request, which has no "*"
  EXPECT_EQ(table.next(), "-10,800,77,1,31,0,8062,1,0,1");
  ASSERT_TRUE(table.deliver("-10,553,12345,Seat1;200,5001,12345;"));
  ASSERT_NE(table.facade(), nullptr);
  EXPECT_EQ(table.lobby().getMemberID(), "5001");
  EXPECT_EQ(table.gameEngine()->getUserId(), 5001);
  const GameSettings settings = table.facade()->getGameSettings();
  EXPECT_EQ(settings.gameId, 12345);
  EXPECT_EQ(settings.seat, 1);
  EXPECT_TRUE(settings.isWifi);

  // On WiFi the table's messages carry no game id and reach the table client whole.
  const std::size_t before = queued(table).size();
  // A -10 among a WiFi table message's values is a value: the score message below stays the table's.
  table.lobby().OnData(nullptr, "6,1,5000,0,0,0,0;16,1,0,0,0;3,-10,5,31;");
  EXPECT_EQ(Texts(queued(table).begin() + static_cast<std::ptrdiff_t>(before), queued(table).end()),
            (Texts{"6,1,5000,0,0,0,0", "16,1,0,0,0", "3,-10,5,31"}));

  NotificationLog navigation;
  ASSERT_TRUE(table.deliver("/192.168.1.5,71,12345,5000;"));
  EXPECT_NE(navigation.last(action::kQuitGame), nullptr);
}

TEST(LobbyRouting, AWifiClientKeepsAnIdThatCameBeforeItsTable) {
  OnlineTable table({.connect = false, .wifiClient = true});
  table.lobby().OnData(nullptr, "200,5002,12345;");
  EXPECT_EQ(table.lobby().getMemberID(), "5002");
  table.lobby().OnData(nullptr, "-10,553,12345,Seat2;");
  ASSERT_NE(table.facade(), nullptr);
  EXPECT_EQ(table.facade()->getGameSettings().seat, 2);
  table.lobby().OnData(nullptr, "200,5002,12345;");
  EXPECT_EQ(table.gameEngine()->getUserId(), 5002);
}

TEST(LobbyRouting, TheWifiHostsRoomServerGrantsItsTableAndHearsItsPeers) {
  const engine::Ref<RecordingLobby> lobby = engine::create<RecordingLobby>();
  lobby->forwardToRoom = true;
  WifiHostTable table({.lobby = lobby});
  ASSERT_NE(table.grant(), nullptr);
  EXPECT_EQ(lobby->toRoom.front(), "-10,550*");
  const GameSettings settings = table.facade()->getGameSettings();
  EXPECT_EQ(settings.gameId, 12345);
  EXPECT_EQ(settings.seat, 0);
  EXPECT_EQ(settings.memberId, ELocalRouter::kHostId);
  EXPECT_EQ(table.lobby().getRouter()->getBackgroundId(), 3);

  NotificationLog navigation;
  lobby->pieces.clear();
  table.lobby().OnData(nullptr, "/local#1,200,Bob,1");
  const engine::Ref<engine::Dictionary> request = navigation.last(action::kShowWifiJoinRequestPopup);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->getString("joinMessage"), "/local#1,200,Bob,1");
  EXPECT_EQ(lobby->pieces, Texts{"/local#1,200,Bob,1"});

  lobby->forwardToRoom = false;
  lobby->toRoom.clear();
  table.lobby().OnData(nullptr, "/local#1,62,5001,2*");
  table.lobby().OnData(nullptr, "/local#1,71,12345,5001*");
  EXPECT_EQ(lobby->toRoom, (Texts{"/local#1,62,5001,2*", "/local#1,71,12345,5001*"}))
      << "the room server hears which device speaks";
}

TEST(LobbyRouting, AJoiningDeviceIsPutToTheHostAndOfferedASeat) {
  WifiHostTable table;
  ASSERT_NE(table.grant(), nullptr);
  LoopbackGameService peer(LoopbackGameService::Peer{table.port()});
  ASSERT_TRUE(peer.connected());
  NotificationLog navigation;
  peer.send("200,Bob,1");
  ASSERT_TRUE(table.waitFor([&] { return navigation.last(action::kShowWifiJoinRequestPopup) != nullptr; }));
  const std::string join = navigation.last(action::kShowWifiJoinRequestPopup)->getString("joinMessage");
  EXPECT_TRUE(join.starts_with("/") && join.ends_with(",200,Bob,1")) << join;

  table.lobby().sendLocalMessage(join);  // the host's player lets the device in
  // The room server unicasts the offer, the device's id and the players' records, a text each.
  std::string heard;
  const auto hears = [&](const std::string& text) { return heard.find(text) != std::string::npos; };
  EXPECT_TRUE(table.waitFor([&] {
    peer.poll();
    for (auto text = peer.take(); text; text = peer.take()) heard += *text;
    return hears("201,5001,Bob,1;") && hears("-10,553,12345,Seat1;") && hears("200,5001,12345;");
  })) << heard;
  EXPECT_LT(heard.find("-10,553,12345,Seat1;"), heard.find("200,5001,12345;")) << heard;
}

}  // namespace
}  // namespace dovrin::test
