// A running dovrin-service with members registered before it started, and the steps that bring apps to a
// table: the handshake, creating a table, instant play, taking the granted seat and filling the rest with
// the computer player. A `TablePlayer` then plays a seat as the app does when its turn timer runs out each
// time: it asks for the legal move and sends it, and it asks for the next hand from seat 0.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/service/GameClient.h"
#include "tests/platform/service/ServiceProcess.h"
#include "tests/support/TempFolder.h"

namespace dovrin::service::test {

using dovrin::test::TempFolder;

/// The location a created table names: its entry fee and winnings are the service's for it.
constexpr int kTestBackground = 3;
constexpr int kTestTurnTime = 15;

class TablePlayer {
 public:
  TablePlayer(GameClient& client, int gameId, int seat, std::int64_t memberId)
      : client_(client), gameId_(gameId), seat_(seat), memberId_(memberId) {}

  /// Answers what has come for this seat; true once it has seen the end of a game.
  bool step();
  /// Whether every hand this seat was shown was its own.
  bool sawOnlyOwnHands() const { return foreignHands_ == 0; }
  /// The end of the game, once seen.
  const std::optional<std::string>& gameOver() const { return gameOver_; }
  /// Goes on to the next game after the end of one.
  void playOn() { gameOver_.reset(); }
  int movesMade() const { return moves_; }
  /// Whether the service still holds this seat's connection.
  bool connected() const { return client_.connected(); }
  /// What came for this seat, the last `count` messages, a line each.
  std::string lastMessages(std::size_t count) const;

 private:
  void take(const std::string& message);
  void onRequest(int kind);
  std::string prefix() const { return std::to_string(gameId_) + ","; }

  GameClient& client_;
  int gameId_;
  int seat_;
  std::int64_t memberId_;
  std::vector<std::string> hand_;
  std::size_t seen_ = 0;
  int foreignHands_ = 0;
  int moves_ = 0;
  bool feeSent_ = false;
  /// The kind of the move asked for and not yet played; 0 for none.
  int asked_ = 0;
  std::optional<std::string> gameOver_;
};

class GameTables : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The member registered under that name before the service started.
  std::int64_t memberId(const std::string& name) const;
  /// A connected app whose handshake the service has taken.
  std::unique_ptr<GameClient> connect(const std::string& name);
  /// Creates a table from `owner` (to 21) and brings the owner to seat 0; the game id, or 0.
  int createTable(GameClient& owner, const std::string& name, int targetScore = 21,
                  int turnTime = kTestTurnTime);
  /// Instant play for `name`; the seat granted at `gameId`, or -1.
  int instantPlay(GameClient& client, const std::string& name, int gameId);
  /// Brings a granted member to the table and its seat, ready.
  void takeSeat(GameClient& client, const std::string& name, int gameId, int seat);
  /// A dealt game: alice owns it at seat 0, bob sits at seat 1, the computer at 2 and 3.
  struct DealtTable {
    std::unique_ptr<GameClient> alice, bob;
    int gameId = 0;
  };
  DealtTable dealtTable(int turnTime = kTestTurnTime);
  /// The member's grape leaves as the store holds them now.
  std::int64_t grapeLeaves(const std::string& name) const;

  std::string dataDir() const { return folder_.path() + "/data"; }
  std::string logFile() const { return folder_.path() + "/service.log"; }

  TempFolder folder_;
  std::unique_ptr<ServiceProcess> service_;
  std::vector<std::pair<std::string, std::int64_t>> members_;
};

}  // namespace dovrin::service::test
