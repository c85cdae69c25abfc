// The room server and its joined devices: a device acts only as the member it was let in as, so that what
// it sends beyond that reaches nobody; and a device that drops hands its seat, with its hand, to a computer
// player, and the computer player to the next person who takes the seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "rules/cards/EUtilities.h"
#include "rules/room/ELocalRouter.h"
#include "tests/rules/support/TablePlayer.h"

namespace dovrin {
namespace {

using Texts = std::vector<std::string>;
using testing::Fields;
using testing::ParseBatch;

/// The lobby on the host: the broadcasts and the unicasts, each in order.
class Wire : public engine::Object, public ELocalRouterDelegate {
 public:
  bool init() { return true; }
  void onRouterError() override {}
  void onRouterConnected(ELocalRouter*) override {}
  void onRouterData(ELocalRouter*, const std::string& text) override { all.push_back(text); }
  void onUnicastRouterData(ELocalRouter*, const std::string& peer, const std::string& text) override {
    unicast.push_back(peer + ": " + text);
  }
  Texts all, unicast;
};

constexpr const char* kAli = "/a#1";  // seat 1
constexpr const char* kBen = "/b#2";  // seat 2
constexpr const char* kCem = "/c#3";  // seat 3
constexpr const char* kStranger = "/z#9";

/// A room whose first hand is dealt: the host at seat 0 and Ali, Ben and Cem from their devices at 1 to 3.
/// It follows the game from what goes out to everybody, and plays whoever's move is asked for.
class DealtRoom {
 public:
  explicit DealtRoom(long seed) {
    EUtilities::Seed(seed);
    Send("", "101,-1,5000,12345*");
    const char* peers[] = {kAli, kBen, kCem};
    for (int seat = 1; seat <= 3; ++seat) {
      const std::string peer = peers[seat - 1], id = std::to_string(5000 + seat),
                        place = std::to_string(seat);
      Send("", peer + ",200,P" + place + ",1");
      Send(peer, "62," + id + "," + place + "*");
      Send(peer, "68," + place + "*");
    }
  }

  /// A text from a device (its address) or, with none, from the host; returns what everybody got.
  Texts Send(const std::string& peer, const std::string& text) {
    wire->all.clear();
    wire->unicast.clear();
    router->sendData(wire.get(), peer.empty() ? text : peer + "," + text);
    for (const std::string& batch : wire->all) Track(batch);
    return wire->all;
  }

  std::string PeerOf(int seat) const { return seat == 0 ? "" : peerOfSeat.at(seat); }

  /// Answers the move asked for: the first bid is 7, later ones pass, trump is spades, and a card follows
  /// suit when it can.
  Texts Play() {
    const int seat = awaited;
    std::string move;
    if (request == "21") move = "43," + std::to_string(seat) + (bidMade ? ",-1" : ",7");
    if (request == "23") move = "42," + std::to_string(seat) + ",S";
    if (request == "22") move = "41," + std::to_string(seat) + "," + Card(seat);
    bidMade = true;
    return Send(PeerOf(seat), move + "*");
  }

  std::string Card(int seat) const {
    const Texts& hand = hands.at(seat);
    const auto follows = std::find_if(hand.begin(), hand.end(), [this](const std::string& card) {
      return suitToFollow == "A" || card.back() == suitToFollow[0];
    });
    return follows != hand.end() ? *follows : hand.front();
  }

  engine::Ref<Wire> wire = engine::create<Wire>();
  engine::Ref<ELocalRouter> router = ELocalRouter::create();
  std::map<int, std::string> peerOfSeat{{1, kAli}, {2, kBen}, {3, kCem}};
  std::map<int, Texts> hands;         // as the latest hand messages showed them, less the cards played
  std::multiset<std::string> played;  // the cards of the hand in play
  std::vector<std::pair<int, std::string>> plays;
  int awaited = -1;
  std::string request, suitToFollow = "A";
  bool bidMade = false;

 private:
  void Track(const std::string& batch) {
    for (const Fields& m : ParseBatch(batch)) {
      const std::string& code = m[0];
      if (code == "21" || code == "22" || code == "23") {
        awaited = std::stoi(m[1]);
        request = code;
        if (code == "22") suitToFollow = m.size() > 2 ? m[2] : "A";
      }
      if (code == "7") {
        Texts& hand = hands[std::stoi(m[1])];
        hand.clear();
        std::copy_if(m.begin() + 2, m.end(), std::back_inserter(hand),
                     [](const std::string& card) { return card != "00"; });
      }
      if (code == "41") {
        const int seat = std::stoi(m[1]);
        played.insert(m[2]);
        plays.emplace_back(seat, m[2]);
        std::erase(hands[seat], m[2]);
      }
    }
  }
};

/// What the other players would see next: the seats and what the awaited move brings to everybody.
Texts ViewAfter(DealtRoom& room) {
  Texts view = {room.router->getCurrentPlayerState()};
  for (const auto& [seat, id] : room.router->getSeatMap())
    view.push_back(std::to_string(seat) + ":" + std::to_string(id));
  const Texts next = room.Play();
  view.insert(view.end(), next.begin(), next.end());
  return view;
}

constexpr long kSeed = 11;

TEST(RoomPeers, HostilePeerMessagesChangeNothingForTheOtherPlayers) {
  DealtRoom control(kSeed);
  ASSERT_EQ(control.request, "21") << "the first hand is dealt and a bid is asked for";
  const int awaited = control.awaited;
  // Somebody who does not hold the seat whose move is awaited, and a seat that is not theirs.
  const int impostorSeat = awaited == 1 ? 2 : 1;
  const std::string impostor = control.PeerOf(impostorSeat), own = std::to_string(impostorSeat);
  const std::string other = std::to_string(awaited),
                    otherId = std::to_string(5000 + (awaited == 0 ? 3 : awaited));
  const std::string name = "P" + own, spoofed = awaited == 0 ? "" : control.PeerOf(awaited) + ",";
  const Texts expected = ViewAfter(control);

  struct Case {
    std::string peer, text;
    Texts broadcast;  // what everybody gets at once
  };
  const Case cases[] = {
      {impostor, "43," + other + ",7*", {}},        // a bid for the awaited seat
      {impostor, "41," + other + ",AS*", {}},       // a card for it
      {impostor, "45," + other + "*", {}},          // a claim for it
      {impostor, "64," + other + "*", {}},          // standing another player up
      {impostor, "68,3*", {}},                      // readiness for another seat
      {impostor, "62," + otherId + ",3*", {}},      // taking a seat as another member
      {impostor, "71,12345,5000*", {}},             // closing the room as the host
      {impostor, "71,12345," + otherId + "*", {}},  // quitting for another member
      {impostor, "x,71,12345,5000*", {}},           // the host's own quit behind a field
      {impostor, "63,3*", {}},                      // the host's computer players
      {impostor, "66,3*", {}},
      {impostor, "103,3,505*", {}},
      {impostor, "40,0*", {}},                              // the next hand
      {impostor, "-10,550,CreateGame,31*", {}},             // the host's game creation
      {impostor, "69," + name + ",hi;71,12345,5000*", {}},  // a server message smuggled behind ";"
      {impostor, "69," + name + ",hi*66,3*", {}},           // a second message behind the first
      {impostor, spoofed + "43," + other + ",7*", {}},      // behind the awaited device's address
      {impostor, "200,Eve,1", {}},                          // joining twice
      {kStranger, "x,200,Eve,1", {}},                       // admitting itself
      {kStranger, "69,Eve,hi*", {}},                        // a stranger's chat
      {kStranger, "101,-1,0,12345*", {}},
      {impostor, "69," + name + ",62," + otherId + ",3*", {}},  // a chat line with more fields than a chat
      {impostor, "69," + name + ",62 is my seat*", {"69," + name + ",62 is my seat"}},
      {impostor, "69,P0,I am the host*", {"69," + name + ",I am the host"}},  // chat goes under one's name
  };
  for (const Case& c : cases) {
    DealtRoom room(kSeed);
    EXPECT_EQ(room.Send(c.peer, c.text), c.broadcast) << c.peer << " " << c.text;
    EXPECT_TRUE(room.wire->unicast.empty()) << c.peer << " " << c.text;
    EXPECT_EQ(ViewAfter(room), expected) << c.peer << " " << c.text;
  }

  // Join requests that the host's player accepted, but that hold a separator, go nowhere either.
  DealtRoom room(kSeed);
  EXPECT_TRUE(room.Send("", "/e#5,200,Eve;71,12345,5000").empty());
  EXPECT_TRUE(room.Send("", "/e#5,200,Ev*e,1").empty()) << "a name that ends a message";
  EXPECT_FALSE(room.router->isMember("/e#5"));
  room.Send("/e#5", "71*");
  EXPECT_TRUE(room.Send("", "/e#5,200,Eve,1").empty()) << "a device that went before it was let in";
  EXPECT_EQ(ViewAfter(room), expected);
}

/// Plays until `done` holds, at most a hand's worth of moves.
template <typename Done>
void PlayUntil(DealtRoom& room, Done done) {
  for (int move = 0; move < 60 && !done(); ++move) room.Play();
  ASSERT_TRUE(done());
}

TEST(RoomPeers, ADroppedPlayersHandGoesToAComputerPlayerAndThenToTheNextJoiner) {
  DealtRoom room(kSeed);
  PlayUntil(room, [&] { return room.played.size() >= 5 && room.awaited != 1; });
  const Texts heldAtDrop = room.hands[1];
  ASSERT_LT(heldAtDrop.size(), 13u);

  // Ali's connection drops: a computer player takes seat 1 and plays on from that hand.
  const Texts dropped = room.Send(kAli, "71*");
  EXPECT_EQ(room.router->getSeatMap().at(1), ELocalRouter::kComputerSeat);
  EXPECT_FALSE(room.router->isMember(kAli));
  EXPECT_TRUE(std::any_of(dropped.begin(), dropped.end(),
                          [](const std::string& text) { return text.starts_with("6,5000,404,5002,5003;"); }));
  room.peerOfSeat.erase(1);
  const std::size_t before = room.plays.size();
  PlayUntil(room, [&] {
    return std::count_if(room.plays.begin() + std::ptrdiff_t(before), room.plays.end(),
                         [](const auto& play) { return play.first == 1; }) >= 2 &&
           room.awaited != 1;
  });
  for (std::size_t index = before; index < room.plays.size(); ++index) {
    const auto& [seat, card] = room.plays[index];
    if (seat != 1) continue;
    EXPECT_NE(std::find(heldAtDrop.begin(), heldAtDrop.end(), card), heldAtDrop.end()) << card;
  }

  // Dan joins and is offered that seat; taking it, he gets the hand as it stands, with no card played, and
  // the game goes on without waiting for him to be ready.
  const Texts joined = room.Send("", "/d#4,200,Dan,1");
  ASSERT_FALSE(joined.empty());
  EXPECT_EQ(joined.front(), "201,5004,Dan,1;");
  ASSERT_FALSE(room.wire->unicast.empty());
  EXPECT_EQ(room.wire->unicast.front(), "/d#4: -10,553,12345,Seat1;");
  const Texts remaining = room.hands[1];
  const std::string owed = room.request + "," + std::to_string(room.awaited);
  room.request.clear();
  room.Send("/d#4", "62,5004,1*");
  EXPECT_EQ(room.request + "," + std::to_string(room.awaited), owed) << "the move owed is asked again";
  room.peerOfSeat[1] = "/d#4";
  EXPECT_EQ(room.router->getSeatMap().at(1), 5004);
  EXPECT_EQ(room.hands[1], remaining) << "the hand as the computer player left it";
  for (const std::string& card : room.hands[1]) EXPECT_FALSE(room.played.contains(card)) << card;

  // The hand plays out with Dan, and no card shows twice.
  PlayUntil(room, [&] { return room.played.size() == 52; });
  EXPECT_EQ(std::set<std::string>(room.played.begin(), room.played.end()).size(), 52u);
}

}  // namespace
}  // namespace dovrin
