// What describes one table: the lobby keeps one and hands copies to the table facade and the root object.
#pragma once

#include <cstdint>
#include <string>

namespace dovrin {

struct GameSettings {
  /// The value of a table password that means none.
  static constexpr int kNoPassword = 8062;

  /// Set by the grants and by accepting an invitation; 0 until then.
  int32_t gameId = 0;
  /// The seat to request: 0 when this player made the table, -1 when none was given.
  int32_t seat = -1;
  /// The player's member id (5000 for the WiFi host).
  int32_t memberId = 0;
  int32_t gender = 0;
  int32_t scoreToWin = 0;
  /// Seconds per turn; message 19 replaces it in the table's copy.
  int32_t turnTime = 0;
  std::string password;
  bool isOffline = false;
  bool isWifi = false;
  std::string offlineName;
  /// The table background (location), 0..19.
  int32_t backgroundId = 0;
  bool isPrivate = false;

  void setPassword(std::string text) { password = std::move(text); }
  /// Neither offline nor WiFi: the remote game service.
  bool isOnline() const { return !isOffline && !isWifi; }
};

}  // namespace dovrin
