// What the devices of a WiFi room can send to its server: each line of the input is one text that the lobby
// hands to the room server, the host's own ("101,-1,5000,12345*") or a joined device's behind its address
// ("/192.168.1.5,62,5001,1*"). Seeded from the input's size, so that a case replays the same game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/base/Ref.h"
#include "rules/cards/EUtilities.h"
#include "rules/room/ELocalRouter.h"

namespace {

/// The lobby's side of the room: it takes what the server sends and forgets it.
class SilentLobby : public engine::Object, public dovrin::ELocalRouterDelegate {
 public:
  bool init() { return true; }
  void onRouterError() override {}
  void onRouterConnected(dovrin::ELocalRouter*) override {}
  void onRouterData(dovrin::ELocalRouter*, const std::string& text) override { sent += text.size(); }
  void onUnicastRouterData(dovrin::ELocalRouter*, const std::string&, const std::string& text) override {
    sent += text.size();
  }
  size_t sent = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovrin;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  EUtilities::Seed(static_cast<long>(size));
  const engine::Ref<SilentLobby> lobby = engine::create<SilentLobby>();
  const engine::Ref<ELocalRouter> router = ELocalRouter::create();
  router->setScore(21);
  router->addNewPlayer("201,5000,Host,1;");
  for (size_t start = 0; start <= input.size();) {
    const size_t end = std::min(input.find('\n', start), input.size());
    router->sendData(lobby.get(), std::string(input.substr(start, end - start)));
    start = end + 1;
  }
  return 0;
}
