// What a table client can send to the rules engines: each line of the input goes to the offline server and to
// a WiFi room's engine, seeded from the input's size so that a case replays the same game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/cards/EUtilities.h"
#include "rules/offline/EGameServer.h"
#include "rules/wifi/ELocalGameServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovrin;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  EUtilities::Seed(static_cast<long>(size));
  EGameServer offline;
  ELocalGameServer room;
  std::string reply = offline.Start(21);
  room.Start(21, 5000);
  for (size_t start = 0; start <= input.size();) {
    const size_t end = std::min(input.find('\n', start), input.size());
    const std::string line(input.substr(start, end - start));
    offline.SendMessageToExe(reply, line);
    room.SendMessageToExe(reply, line);
    start = end + 1;
  }
  return 0;
}
