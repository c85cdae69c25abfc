// WiFi play between devices, each a process of its own running the whole app, meeting over real sockets
// and finding each other by discovery on the loopback interface, and played by real touches. Every test
// gives its devices ports and names of its own, so that tests run side by side never meet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/journeys/wifi/DeviceProcess.h"
#include "tests/journeys/wifi/NetworkNamespaces.h"

namespace dovrin::test {
namespace {

/// What a device's table showed: its tricks and its scores, in order.
struct Record {
  std::vector<std::string> tricks;
  std::vector<std::string> scores;
};

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

/// A device's answer to "record": "tricks=A;B;... scores=C;D;...".
Record parse(const std::string& answer) {
  Record record;
  const auto value = [&](const std::string& key) {
    const std::string::size_type at = answer.find(key + "=");
    if (at == std::string::npos) return std::string();
    const std::string::size_type from = at + key.size() + 1;
    const std::string::size_type to = answer.find(' ', from);
    return answer.substr(from, to == std::string::npos ? std::string::npos : to - from);
  };
  record.tricks = split(value("tricks"), ';');
  record.scores = split(value("scores"), ';');
  return record;
}

/// A name that no other test running now gives its devices.
std::string nameOf(const std::string& player) { return player + std::to_string(::getpid()); }

/// The test's own network, where one can be made, so that its devices meet no other test's; else the
/// loopback interface that tests running side by side share, where names and ports of each test's own
/// keep them apart.
class Room {
 public:
  DeviceProcess::Options device(const std::string& player, long seed, std::string language = "en") const {
    return {.name = nameOf(player),
            .language = std::move(language),
            .port = freeLoopbackPort(),
            .seed = seed,
            .netns = alone_.error().empty() ? alone_.first() : std::string()};
  }

 private:
  NetworkNamespaces alone_{NetworkNamespaces::Layout::kOneAlone};
};

/// The free seats of the host's table once `taken` are seated, for the computer players.
std::vector<int> freeSeats(const std::set<int>& taken) {
  std::vector<int> seats;
  for (int seat = 1; seat < 4; ++seat) {
    if (!taken.contains(seat)) seats.push_back(seat);
  }
  return seats;
}

/// The host opens a room and lets `joiner` in, who sits down at seat 2; that seat.
int hostAndAdmit(DeviceProcess& host, DeviceProcess& joiner) {
  openRoomAndLetIn(host, joiner);
  EXPECT_EQ(joiner.ask("seat"), "-1") << "a newcomer watches until it sits down";
  joiner.ask("sit 2");
  return 2;
}

/// No card lies on the table twice in one hand.
void expectEachCardOncePerHand(const Record& record) {
  std::set<std::string> hand;
  for (const std::string& trick : record.tricks) {
    if (trick == "end") {
      hand.clear();
      continue;
    }
    for (const std::string& play : split(trick, ',')) {
      const std::string card = play.substr(play.find(':') + 1);
      EXPECT_TRUE(hand.insert(card).second) << card << " came twice in one hand, in " << trick;
    }
  }
}

/// Every table of the room saw the same game: the same tricks and the same scores, in the same order.
void expectOneGame(const std::string& record, const std::string& other, const std::string& who) {
  EXPECT_EQ(other, record) << who << " saw another game";
  const Record seen = parse(record);
  EXPECT_FALSE(seen.tricks.empty()) << record;
  expectEachCardOncePerHand(seen);
  EXPECT_GE(seen.scores.size(), 3u) << "a game has hands, each with its score: " << record;
}

TEST(WifiJourney, AHostAJoinerAndTwoComputerPlayersFinishAGameAndAgreeOnEveryTrick) {
  const Room room;
  DeviceProcess host(room.device("Rami", 11));
  DeviceProcess joiner(room.device("Lina", 12));
  const int seat = hostAndAdmit(host, joiner);
  ASSERT_FALSE(HasFailure()) << "no table for the joiner";
  for (int free : freeSeats({seat})) host.ask("robot " + std::to_string(free));
  joiner.ask("ready");
  host.ask("play");
  joiner.ask("play");
  const std::string winner = host.ask("await-over");
  EXPECT_EQ(joiner.ask("await-over"), winner);
  expectOneGame(host.ask("record"), joiner.ask("record"), joiner.name());
}

TEST(WifiJourney, TheHostDeclinesANewcomerWhoIsToldSo) {
  const Room room;
  DeviceProcess host(room.device("Omar", 21));
  DeviceProcess joiner(room.device("Huda", 22));
  host.ask("start");
  joiner.ask("start");
  host.ask("host");
  host.send("admit no " + joiner.name());
  EXPECT_EQ(joiner.ask("join " + host.name()), "refused");
  host.answer();
}

/// Chat crosses the room in both scripts, and a fifth device, with the seats full, watches the game that
/// the others play.
TEST(WifiJourney, ChatCrossesTheRoomAndAFifthDeviceWatchesTheGame) {
  const Room room;
  DeviceProcess host(room.device("Sami", 31));
  DeviceProcess joiner(room.device("Rana", 32, "ar"));
  const int seat = hostAndAdmit(host, joiner);
  ASSERT_FALSE(HasFailure()) << "no table for the joiner";
  for (int free : freeSeats({seat})) host.ask("robot " + std::to_string(free));
  // Short enough to travel whole: a longer line is cut and marked.
  const std::string arabic = "\u0623\u0647\u0644\u0627 \u0648\u0633\u0647\u0644\u0627";
  joiner.ask("chat " + arabic);
  host.ask("await-chat " + arabic);
  host.ask("chat hello from the host");
  joiner.ask("await-chat hello from the host");

  DeviceProcess watcher(room.device("Nour", 33));
  watcher.ask("start");
  host.send("admit yes " + watcher.name());
  EXPECT_EQ(watcher.ask("join " + host.name()), "table");
  host.answer();
  EXPECT_EQ(watcher.ask("seat"), "-1") << "every seat is taken";
  host.ask("chat welcome");
  watcher.ask("await-chat welcome");

  joiner.ask("ready");
  host.ask("play");
  joiner.ask("play");
  const std::string winner = host.ask("await-over");
  // Each table is asked for its record once it has seen the game end too.
  EXPECT_EQ(joiner.ask("await-over"), winner);
  EXPECT_EQ(watcher.ask("await-over"), winner);
  const std::string record = host.ask("record");
  expectOneGame(record, joiner.ask("record"), joiner.name());
  expectOneGame(record, watcher.ask("record"), watcher.name());
}

/// A joiner's device goes off in the middle of a hand: the computer player takes its seat with its cards,
/// and a newcomer sits down there and plays the game to its end, with no card shown twice.
TEST(WifiJourney, AJoinerKilledMidHandIsReplaced) {
  const Room room;
  DeviceProcess host(room.device("Adel", 41));
  auto joiner = std::make_unique<DeviceProcess>(room.device("Maha", 42));
  const int seat = hostAndAdmit(host, *joiner);
  ASSERT_FALSE(HasFailure()) << "no table for the joiner";
  for (int free : freeSeats({seat})) host.ask("robot " + std::to_string(free));
  joiner->ask("ready");
  host.ask("play");
  joiner->ask("play");
  joiner->ask("await-cards 3");
  EXPECT_TRUE(joiner->kill());
  const std::size_t before = parse(host.ask("record")).tricks.size();
  host.ask("await-tricks " + std::to_string(before + 2));

  DeviceProcess newcomer(room.device("Ziad", 43));
  newcomer.ask("start");
  host.send("admit yes " + newcomer.name());
  EXPECT_EQ(newcomer.ask("join " + host.name()), "table");
  host.answer();
  newcomer.ask("sit " + std::to_string(seat));
  newcomer.ask("play");
  const std::string winner = host.ask("await-over");
  EXPECT_EQ(newcomer.ask("await-over"), winner);
  const Record all = parse(host.ask("record"));
  const Record later = parse(newcomer.ask("record"));
  expectEachCardOncePerHand(all);
  expectEachCardOncePerHand(later);
  ASSERT_FALSE(later.tricks.empty());
  ASSERT_LE(later.tricks.size(), all.tricks.size());
  const std::vector<std::string> tail(all.tricks.end() - static_cast<long>(later.tricks.size()),
                                      all.tricks.end());
  EXPECT_EQ(later.tricks, tail) << "the newcomer saw the room's last tricks, each once";
}

/// The host's device goes off mid-game: the others read that the room is gone and have working menus.
TEST(WifiJourney, WhenTheHostIsKilledTheOthersAreToldAndKeepWorkingMenus) {
  const Room room;
  auto host = std::make_unique<DeviceProcess>(room.device("Fadi", 51));
  DeviceProcess joiner(room.device("Dana", 52));
  const int seat = hostAndAdmit(*host, joiner);
  ASSERT_FALSE(HasFailure()) << "no table for the joiner";
  for (int free : freeSeats({seat})) host->ask("robot " + std::to_string(free));
  joiner.ask("ready");
  host->ask("play");
  joiner.ask("play");
  joiner.ask("await-tricks 2");
  EXPECT_TRUE(host->kill());
  const std::string told = joiner.ask("await-lost");
  EXPECT_TRUE(told.rfind("295", 0) == 0 || told.rfind("126", 0) == 0) << told;
}

}  // namespace
}  // namespace dovrin::test
