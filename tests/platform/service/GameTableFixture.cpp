/*
 * Members are written to the store before the service process starts on the same data folder, so
 * scripted clients can name ids it already holds. Table setup is a chain of sends and waits, in
 * which ids and seats parsed from one reply build the next message. TablePlayer instead reacts to
 * what arrives, carrying its hand and its pending request from one message to the next. It answers
 * only inside step(), so a test has to keep calling that.
 */
#include "tests/platform/service/GameTableFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/service/MemberStore.h"
#include "platform/service/game/MessageFields.h"

namespace dovrin::service::test {
namespace {

constexpr const char* kMembers[] = {"alice", "bob", "carol"};
constexpr char kPassword[] = "c0rrect-h0rse-Battery";
constexpr int kCreatorFlag = 1;

std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The move message of each kind of request: a bid, a trump, a card.
std::string moveCode(int kind) { return kind == 2 ? "43" : kind == 3 ? "42" : "41"; }

}  // namespace

// The player.

bool TablePlayer::step() {
  client_.poll();
  // seen_ outlives the call, so each message is taken once. The loop stops at the end of a game
  // and leaves later messages for the step() that follows playOn().
  const std::vector<std::string>& received = client_.received();
  while (seen_ < received.size() && !gameOver_) take(received[seen_++]);
  return gameOver_.has_value();
}

void TablePlayer::take(const std::string& message) {
  // The comma in the prefix keeps game 12 from taking messages of game 123.
  if (!message.starts_with(prefix())) return;
  const game::Fields fields = game::splitFields(message.substr(prefix().size()));
  const std::string seat = std::to_string(seat_);
  const std::string& code = fields[0];
  // A message with no second field counts as not mine, which also keeps fields[1] from being read
  // out of range.
  const bool mine = fields.size() > 1 && fields[1] == seat;
  if (code == "7") {
    if (!mine) ++foreignHands_;
    // Each hand message replaces the whole hand. Nothing here removes a played card, so the later
    // check tells that a card was dealt to this seat, not that it is still unplayed.
    if (mine) hand_.assign(fields.begin() + 2, fields.end());
  } else if (mine && (code == "21" || code == "23" || code == "22")) {
    // For seat 1 of game 12, "12,23,1" gives kind 3 and sends "12,46,1,3". An answer "12,47,1,3,X"
    // then goes back as the move "12,42,1,X,0".
    onRequest(code == "21" ? 2 : code == "23" ? 3 : 4);
  } else if (mine && (code == "41" || code == "42" || code == "43")) {
    asked_ = 0;  // the move of this turn is in
  } else if (mine && code == "47" && fields.size() == 4 && std::stoi(fields[2]) == asked_) {
    asked_ = 0;  // a turn asked for twice (its request came again) is played once
    const bool held = std::find(hand_.begin(), hand_.end(), fields[3]) != hand_.end();
    // Only kind 4 plays a card from the hand; the values of a bid or a trump are not looked up
    // there.
    EXPECT_TRUE(fields[2] != "4" || held) << message << " is not in the hand";
    client_.send(prefix() + moveCode(std::stoi(fields[2])) + "," + seat + "," + fields[3] + ",0");
    ++moves_;
  } else if (code == "16" && game::joinFields(fields) == "16,1,1,1,1" && !feeSent_) {
    // playOn() leaves this flag set, so a player sends the message once however many games it
    // plays.
    feeSent_ = true;
    client_.send(prefix() + "109," + std::to_string(memberId_) + "," + std::to_string(gameId_) + "," +
                 std::to_string(kTestBackground) + ",1");
  } else if ((code == "93" || code == "97") && seat_ == 0) {
    client_.send(prefix() + "40,0");
  } else if (code == "91") {
    gameOver_ = message;
  }
}

std::string TablePlayer::lastMessages(std::size_t count) const {
  const std::vector<std::string>& received = client_.received();
  std::string lines;
  // The smaller count keeps the unsigned subtraction from wrapping: with 3 messages and a count of
  // 10 it starts at 0.
  for (std::size_t at = received.size() - std::min(count, received.size()); at < received.size(); ++at)
    lines += received[at] + "\n";
  return lines;
}

/// The turn timer ran out: the app asks what to play.
void TablePlayer::onRequest(int kind) {
  asked_ = kind;
  client_.send(prefix() + "46," + std::to_string(seat_) + "," + std::to_string(kind));
}

// The service and its members.

void GameTables::SetUp() {
  ASSERT_FALSE(folder_.path().empty());
  {
    // The inner scope ends this store's lifetime before the service process starts on the same
    // folder.
    MemberStore store(dataDir());
    for (const char* name : kMembers) {
      const Registration made =
          store.registerMember({std::string(name) + "@example.org", name, 1, "", kPassword, ""});
      ASSERT_EQ(made.outcome, RegisterOutcome::Registered);
      members_.emplace_back(name, made.memberId);
    }
  }
  service_ = std::make_unique<ServiceProcess>(dataDir(), logFile());
  ASSERT_NE(service_->gamePort(), 0) << fileText(logFile());
}

void GameTables::TearDown() {
  // SetUp may have stopped at a failed assertion before there was a service.
  if (service_) {
    EXPECT_EQ(service_->stop(), 0) << fileText(logFile());
  }
}

std::int64_t GameTables::memberId(const std::string& name) const {
  for (const auto& [each, id] : members_) {
    if (each == name) return id;
  }
  // The failure is recorded but does not stop the test; the caller goes on with id 0.
  ADD_FAILURE() << "no member " << name;
  return 0;
}

std::unique_ptr<GameClient> GameTables::connect(const std::string& name) {
  auto client = std::make_unique<GameClient>(service_->gamePort());
  EXPECT_TRUE(client->connected());
  client->send("102," + std::to_string(memberId(name)) + "," + name + ",2026,12,29,21,0,0,7");
  // Connections are served side by side: the answer to asking for a table that does not exist shows that
  // the handshake has been taken, before another connection's message may count on it.
  client->send("-10,551,0,-1,1,0");
  EXPECT_TRUE(client->waitForPrefix("-10,551,-1,-1"));
  return client;
}

int GameTables::createTable(GameClient& owner, const std::string& name, int targetScore, int turnTime) {
  const std::string id = std::to_string(memberId(name));
  owner.send("-10,802," + id + ",1," + std::to_string(targetScore) + ",0,8062,1,0,1");
  const std::optional<std::string> grant = owner.waitForPrefix("-10,550,");
  if (!grant) return 0;
  // The game id is the last field of the grant: one that ends in ",57" gives 57.
  const int gameId = std::stoi(game::splitFields(*grant).back());
  const std::string g = std::to_string(gameId);
  owner.send(g + ",101,-1," + id + "," + g);
  EXPECT_TRUE(owner.waitForPrefix(g + ",81," + id));
  owner.send(g + ",101," + id + "," + id + "," + g + "," + std::to_string(kCreatorFlag) + "," +
             std::to_string(targetScore) + ",false,8062,3," + std::to_string(turnTime) + "," +
             std::to_string(kTestBackground) + ",1");
  // The seat is requested without waiting for a confirmation, so the caller may get the id before
  // the owner is seated.
  owner.send(g + ",62," + id + ",0");
  return gameId;
}

int GameTables::instantPlay(GameClient& client, const std::string& name, int gameId) {
  client.send("-10,800," + std::to_string(memberId(name)) + ",1,-1,0,8062,1,0,1");
  // The prefix is cut short on purpose: a "-10,551" reply also ends the wait, and the check below
  // turns it into -1.
  const std::optional<std::string> grant = client.waitForPrefix("-10,55");
  const std::string expected = "-10,553," + std::to_string(gameId) + ",Seat";
  if (!grant || !grant->starts_with(expected)) return -1;
  // For game 57 the grant "-10,553,57,Seat1" leaves "1" after the expected part.
  return std::stoi(grant->substr(expected.size()));
}

void GameTables::takeSeat(GameClient& client, const std::string& name, int gameId, int seat) {
  const std::string g = std::to_string(gameId), id = std::to_string(memberId(name));
  client.send(g + ",101,-1," + id + "," + g);
  // A failed assertion returns from this helper only; the calling code carries on.
  ASSERT_TRUE(client.waitForPrefix(g + ",81," + id));
  client.send(g + ",62," + id + "," + std::to_string(seat));
  ASSERT_TRUE(client.waitForPrefix(g + ",62," + id + "," + std::to_string(seat)));
  client.send(g + ",68," + std::to_string(seat));
}

GameTables::DealtTable GameTables::dealtTable(int turnTime) {
  DealtTable table;
  table.alice = connect("alice");
  table.bob = connect("bob");
  table.gameId = createTable(*table.alice, "alice", 21, turnTime);
  EXPECT_NE(table.gameId, 0);
  EXPECT_EQ(instantPlay(*table.bob, "bob", table.gameId), 1);
  takeSeat(*table.bob, "bob", table.gameId, 1);
  const std::string g = std::to_string(table.gameId);
  // Alice must have seen seat 1 become ready before she sends the messages that fill the table.
  EXPECT_TRUE(table.alice->waitForPrefix(g + ",68,1"));
  table.alice->send(g + ",80," + g + ",2");  // the owner's reminder of an empty seat
  table.alice->send(g + ",63,3");
  EXPECT_TRUE(table.alice->waitForPrefix(g + ",98,1"));  // the first hand is dealt
  EXPECT_TRUE(table.bob->waitForPrefix(g + ",98,1"));
  return table;
}

std::int64_t GameTables::grapeLeaves(const std::string& name) const {
  // A store opened for each call reads the data folder afresh; an unknown member gives -1.
  MemberStore store(dataDir());
  const std::optional<Member> member = store.findById(memberId(name));
  return member ? member->grapeLeaves : -1;
}

}  // namespace dovrin::service::test
