// What the game service (or a WiFi room) can send to the app's lobby: the input's first byte picks the
// lobby's mode (online, WiFi client, WiFi host), and each further line is one text as the socket delivers
// it, a batch of ";"-separated lobby and table messages. A grant in it opens a table, whose client then
// handles what reached it for a few ticks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/support/HeadlessTable.h"

namespace {

/// Ticks of the table's pump after the last text.
constexpr int kTicksAfter = 20;
constexpr int kModes = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovrin::fuzz;
  if (size == 0) return 0;
  prepare();
  srand48(static_cast<long>(size));
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  HeadlessLobby lobby(static_cast<LobbyMode>(data[0] % kModes));
  for (size_t start = 0; start <= input.size();) {
    const size_t end = std::min(input.find('\n', start), input.size());
    lobby.lobby().OnData(nullptr, std::string(input.substr(start, end - start)));
    start = end + 1;
  }
  HeadlessLobby::step(kTicksAfter);
  return 0;
}
