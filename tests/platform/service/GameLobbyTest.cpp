// The lobby and its tables in this process, with connections that record what they are sent: seeded play
// in which members answer their turns while random texts, most of them nothing the app would send, are
// mixed in. Whatever comes, every member sees only its own hand and the lobby goes on serving.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/service/MemberStore.h"
#include "platform/service/game/GameLobby.h"
#include "platform/service/game/MessageFields.h"
#include "platform/service/game/TableLedger.h"
#include "tests/support/TempFolder.h"

namespace dovrin::service::test {
namespace {

using game::Fields;
using game::GameLobby;

constexpr int kSteps = 4000;
constexpr unsigned kSeeds[] = {1, 7, 42};

/// A connection that keeps every message it was sent, split out of its batches.
class RecordingPeer : public GameLobby::Peer {
 public:
  void send(const std::string& text) override {
    for (const std::string& message : game::splitFields(text, ';')) received.push_back(message);
  }
  void close() override { closed = true; }

  std::vector<std::string> received;
  std::size_t seen = 0;
  bool closed = false;
};

struct Member {
  std::int64_t id = 0;
  RecordingPeer peer;
  int seat = -1;
  int foreignHands = 0;
};

class LobbyPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    store_ = std::make_unique<MemberStore>(folder_.path());
    ledger_ = std::make_unique<game::TableLedger>(store_->database());
    // Deadlines wait here; the play answers every turn itself.
    lobby_ = std::make_unique<GameLobby>(*store_, *ledger_,
                                         [](std::chrono::milliseconds, const std::function<void()>&) {});
    for (const char* name : {"alice", "bob", "carol"}) {
      auto member = std::make_unique<Member>();
      member->id =
          store_->registerMember({std::string(name) + "@example.org", name, 1, "", "pw", ""}).memberId;
      say(*member, "102," + std::to_string(member->id) + "," + name + ",2026,1,1,0,0,0,7");
      members_.push_back(std::move(member));
    }
  }

  void say(Member& member, const std::string& message) { lobby_->onMessage(member.peer, message); }

  /// Reads what had come for the member: its seat from the seat ids, its hands, and its turns answered.
  void answer(Member& member) {
    const std::string id = std::to_string(member.id);
    // What the answers bring is read on the member's next turn, so that a member whose table the computer
    // player fills plays one step at a time, not game after game.
    const std::size_t until = member.peer.received.size();
    while (member.peer.seen < until) {
      const Fields fields = game::splitFields(member.peer.received[member.peer.seen++]);
      if (fields.size() < 3 || fields[1] == "-10") continue;
      const std::string g = fields[0] + ",";
      const std::string& code = fields[1];
      if (code == "6") {
        member.seat = -1;
        for (int seat = 0; seat < 4 && 2 + std::size_t(seat) < fields.size(); ++seat)
          if (fields[2 + std::size_t(seat)] == id) member.seat = seat;
      } else if (code == "7" && fields[2] != std::to_string(member.seat)) {
        ++member.foreignHands;
      } else if ((code == "21" || code == "22" || code == "23") && fields[2] == std::to_string(member.seat)) {
        say(member, g + "46," + fields[2] + "," + (code == "21" ? "2" : code == "23" ? "3" : "4"));
      } else if (code == "47" && fields.size() == 5) {
        say(member, g +
                        (fields[3] == "2"   ? "43,"
                         : fields[3] == "3" ? "42,"
                                            : "41,") +
                        fields[2] + "," + fields[4] + ",1");
      } else if ((code == "97" || code == "93" || code == "91") && member.seat == 0) {
        say(member, g + "40,0");
      }
    }
  }

  /// Whether a text would take its sender, or another member, away from the table: the play goes on at it
  /// while the random texts come.
  static bool takesAway(const Member& member, const std::string& text) {
    const Fields fields = game::splitFields(text);
    if (fields.size() < 2) return false;
    if (fields[0] == "-10") {
      const bool ownTable = (fields[1] == "802" || fields[1] == "800") && fields.size() > 2 &&
                            fields[2] == std::to_string(member.id);
      return fields[1] == "551" || ownTable;
    }
    return fields[1] == "71" || fields[1] == "64" || fields[1] == "66";
  }

  /// A text of the table's and the lobby's codes with fields drawn from values that matter to them.
  std::string randomText(std::mt19937& random, int gameId) {
    static const std::vector<std::string> kCodes = {
        "40", "41", "42",  "43",  "44",  "45",  "46",  "62",  "63",  "64",  "66",  "68", "69",
        "71", "80", "101", "103", "109", "111", "601", "603", "604", "102", "999", ""};
    static const std::vector<std::string> kLobbyCodes = {"802", "800", "551", "504", "503", "550", "1"};
    std::vector<std::string> values = {"0", "1", "2",  "3", "-1", "4",          "AS", "10H", "S",
                                       "x", "",  " 0", "7", "13", "9999999999", "|",  "808"};
    values.push_back(std::to_string(gameId));
    for (const auto& member : members_) values.push_back(std::to_string(member->id));
    const auto pick = [&random](const std::vector<std::string>& from) {
      return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const bool lobby = random() % 4 == 0;
    std::string text = lobby ? "-10," + pick(kLobbyCodes) : pick(values) + "," + pick(kCodes);
    const int extra = static_cast<int>(random() % 9);
    for (int field = 0; field < extra; ++field) text += "," + pick(values);
    return text;
  }

  dovrin::test::TempFolder folder_;
  std::unique_ptr<MemberStore> store_;
  std::unique_ptr<game::TableLedger> ledger_;
  std::unique_ptr<GameLobby> lobby_;
  std::vector<std::unique_ptr<Member>> members_;
};

TEST_F(LobbyPlay, RandomTextsAmidPlayLeaveEveryHandWithItsOwnerAndTheLobbyServing) {
  Member& alice = *members_[0];
  Member& bob = *members_[1];
  say(alice, "-10,802," + std::to_string(alice.id) + ",1,21,0,8062,1,0,1");
  ASSERT_FALSE(alice.peer.received.empty());
  const int gameId = std::stoi(game::splitFields(alice.peer.received.back()).back());
  const std::string g = std::to_string(gameId) + ",", a = std::to_string(alice.id),
                    b = std::to_string(bob.id);
  say(alice, g + "101,-1," + a + "," + g.substr(0, g.size() - 1));
  say(bob, "-10,800," + b + ",1,-1,0,8062,1,0,1");
  say(bob, g + "101,-1," + b + "," + std::to_string(gameId));
  say(bob, g + "62," + b + ",1");
  say(bob, g + "68,1");
  say(alice, g + "63,2");
  say(alice, g + "63,3");
  for (const unsigned seed : kSeeds) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    for (int step = 0; step < kSteps; ++step) {
      Member& member = *members_[random() % members_.size()];
      if (random() % 2 == 0) {
        answer(member);
      } else if (const std::string text = randomText(random, gameId); !takesAway(member, text)) {
        say(member, text);
      }
    }
  }
  int handsEnded = 0;
  for (const auto& member : members_) {
    answer(*member);
    EXPECT_EQ(member->foreignHands, 0) << member->id;
    for (const std::string& message : member->peer.received)
      handsEnded += message == g + "97" || message == g + "93" || message.starts_with(g + "91,");
  }
  EXPECT_GT(handsEnded, 0) << "the play never finished a hand";
  // Whoever is left where, a member still gets a table of its own.
  Member& carol = *members_[2];
  carol.peer.received.clear();
  say(carol, "-10,802," + std::to_string(carol.id) + ",1,31,0,8062,1,0,1");
  ASSERT_FALSE(carol.peer.received.empty());
  EXPECT_TRUE(carol.peer.received.back().starts_with("-10,550,CreateGameGranted,"));
}

}  // namespace
}  // namespace dovrin::service::test
