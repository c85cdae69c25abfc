// The game's lobby and table in a fuzz target, with no window, no Java side and no network: the engine runs
// without drawing (pictures are decoded but never uploaded), its frame clock is stepped by hand, and what
// the lobby would send goes to a socket that was never connected. `prepare` sets the engine up once; a
// `HeadlessLobby` is one lobby in one mode, whose view port is on the running scene.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/LayerColor.h"
#include "services/lobby/KRMLobby.h"

namespace dovrin::fuzz {

/// The assets, the search paths and the design size; a scene to run. Called once per process.
void prepare();

enum class LobbyMode : uint8_t { Online, WifiClient, WifiHost };

class HeadlessLobby {
 public:
  static constexpr int kMemberId = 77;
  static constexpr int kGameId = 9001;

  explicit HeadlessLobby(LobbyMode mode);
  ~HeadlessLobby();
  HeadlessLobby(const HeadlessLobby&) = delete;
  HeadlessLobby& operator=(const HeadlessLobby&) = delete;

  KRMLobby& lobby() { return *lobby_; }
  /// Asks for a table and grants it, as the service (or on WiFi the host) would; false when no table opened.
  bool openTable();
  /// Steps the frame clock by `frames` ticks of the table's pump.
  static void step(int frames);

 private:
  LobbyMode mode_;
  engine::Ref<engine::LayerColor> viewPort_;
  engine::Ref<KRMLobby> lobby_;
};

}  // namespace dovrin::fuzz
