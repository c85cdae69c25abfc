// Whole hands through the offline engine's text protocol: three computer players and a simple person at
// seat 0 who passes, names spades when it must and plays its first legal card.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "rules/cards/EUtilities.h"
#include "rules/offline/EGameServer.h"

namespace dovrin {
namespace {

/// The person at seat 0: reads each reply and writes the next move.
class SimplePerson {
 public:
  /// Reads a reply; returns the move to send next, empty when the game is over.
  std::string Answer(std::string_view batch) {
    std::string move;
    while (!batch.empty()) {
      const size_t end = std::min(batch.find(';'), batch.size());
      Read(batch.substr(0, end), move);
      batch.remove_prefix(std::min(end + 1, batch.size()));
    }
    return move;
  }
  int hands = 0;

 private:
  void Read(std::string_view message, std::string& move) {
    const size_t comma = message.find(',');
    const std::string_view code = message.substr(0, comma),
                           rest = comma == message.npos ? "" : message.substr(comma + 1);
    if (code == "98") ++hands;
    if (code == "97" || code == "93") move = "40,0";
    if (code == "91") move.clear();
    if (rest.substr(0, 2) != "0," && rest != "0") return;
    if (code == "7") hand_ = rest.substr(2);
    if (code == "21") move = "43,0,-1";
    if (code == "23") move = "42,0,S";
    if (code == "24") move = "45,0";
    if (code == "22" && move != "45,0") move = "41,0," + std::string(FirstCard(rest.substr(2)));
  }
  std::string_view FirstCard(std::string_view suit) const {
    std::string_view any;
    for (std::string_view cards = hand_; !cards.empty();) {
      const size_t end = std::min(cards.find(','), cards.size());
      const std::string_view card = cards.substr(0, end);
      cards.remove_prefix(std::min(end + 1, cards.size()));
      if (card == "00") continue;
      if (suit == "A" || card.back() == suit[0]) return card;
      if (any.empty()) any = card;
    }
    return any;
  }
  std::string hand_;
};

void OfflineHands(benchmark::State& state) {
  EUtilities::Seed(1);
  int hands = 0;
  for (auto _ : state) {
    EGameServer server;
    SimplePerson person;
    std::string move = person.Answer(server.Start(51)), reply;
    while (!move.empty()) {
      server.SendMessageToExe(reply, move);
      move = person.Answer(reply);
    }
    hands += person.hands;
  }
  state.counters["hands"] = benchmark::Counter(hands, benchmark::Counter::kIsRate);
}
BENCHMARK(OfflineHands)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovrin

BENCHMARK_MAIN();
