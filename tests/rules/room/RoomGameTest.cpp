// Whole WiFi games through the room server: the host's and the joined devices' messages go in, and every
// broadcast reaches the table client, which checks the game by the rules.
#include <gtest/gtest.h>

#include "rules/cards/EUtilities.h"
#include "rules/room/ELocalRouter.h"
#include "tests/rules/support/TablePlayer.h"

namespace dovrin {
namespace {

/// The lobby on the host: what the room server broadcasts, in order, joined into one batch.
class FanOut : public engine::Object, public ELocalRouterDelegate {
 public:
  bool init() { return true; }
  void onRouterError() override {}
  void onRouterConnected(ELocalRouter*) override {}
  void onRouterData(ELocalRouter*, const std::string& text) override { broadcast += text + ";"; }
  void onUnicastRouterData(ELocalRouter*, const std::string& peer, const std::string&) override {
    peers.insert(peer);
  }
  std::string broadcast;
  std::set<std::string> peers;
};

struct RoomCase {
  unsigned seed;
  bool people;  // joined people at seats 1 to 3, else computer players
};

class RoomGames : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomGames, PlayToTheEndThroughTheRoomServer) {
  const RoomCase room = GetParam();
  EUtilities::Seed(room.seed);
  const auto lobby = engine::create<FanOut>();
  const auto router = ELocalRouter::create();
  const auto send = [&](const std::string& text) {
    lobby->broadcast.clear();
    router->sendData(lobby.get(), text);
    return lobby->broadcast;
  };
  // A move of a joined person's seat comes from that person's device.
  const auto move = [&](const std::string& text) {
    const size_t comma = text.find(',');
    const char seat = comma == std::string::npos ? '0' : text[comma + 1];
    const bool joined = room.people && seat >= '1' && seat <= '3';
    return send(joined ? "/peer" + std::string(1, seat) + "," + text : text);
  };
  testing::TablePlayer player(move, room.people ? std::set<int>{0, 1, 2, 3} : std::set<int>{0}, room.seed,
                              /*wifi=*/true);
  router->setScore(31);
  player.Read(send("101,-1,5000,12345*"));
  for (int seat = 1; seat < 4; ++seat) {
    const std::string id = std::to_string(5000 + seat), place = std::to_string(seat);
    if (room.people) {
      send("/peer" + place + ",200,Player" + place + ",1");
      send("/peer" + place + ",62," + id + "," + place + "*");
      player.Read(send("/peer" + place + ",68," + place + "*"));
    } else {
      player.Read(send("63," + place + "*"));
    }
  }
  EXPECT_EQ(router->getSeatMap().size(), 4u);
  player.PlayUntilGameOver(200, /*hostileRate=*/0.2);
  EXPECT_TRUE(player.gameOver());
  EXPECT_EQ(lobby->peers.size(), room.people ? 3u : 0u) << "each joined device was answered";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoomGames,
                         ::testing::Values(RoomCase{21, false}, RoomCase{22, true}, RoomCase{23, true}));

}  // namespace
}  // namespace dovrin
