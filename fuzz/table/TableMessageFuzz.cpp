// What the game service or the WiFi room can send to the app's table client, behind the game id that the
// lobby strips: the input's first byte picks an online table or a WiFi client's, and each further line is a
// batch of ";"-separated messages that the client queues and handles, one a tick, with the scene built.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/support/HeadlessTable.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"

namespace {

/// The most ticks a batch is given to be handled: the client's own sleeps between moves reach 34 ticks.
constexpr int kTicksPerBatch = 40;
constexpr int kModes = 2;

bool waiting(dovrin::fuzz::HeadlessLobby& lobby) {
  const dovrin::KRMDovrinFacade* facade = lobby.lobby().getFacade();
  return facade && !facade->getGameEngine()->getMessageQueue().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovrin;
  using namespace dovrin::fuzz;
  if (size == 0) return 0;
  prepare();
  srand48(static_cast<long>(size));
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  HeadlessLobby lobby(static_cast<LobbyMode>(data[0] % kModes));
  if (!lobby.openTable()) return 0;
  for (size_t start = 0; start <= input.size();) {
    const size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view batch = input.substr(start, end - start);
    for (size_t piece = 0; piece <= batch.size();) {
      const size_t stop = std::min(batch.find(';', piece), batch.size());
      // The table may have been left by an earlier message.
      if (KRMDovrinFacade* facade = lobby.lobby().getFacade(); facade && stop > piece) {
        facade->getGameEngine()->addMessageToQueue(std::string(batch.substr(piece, stop - piece)));
      }
      piece = stop + 1;
    }
    for (int tick = 0; tick < kTicksPerBatch && waiting(lobby); ++tick) HeadlessLobby::step(1);
    start = end + 1;
  }
  return 0;
}
