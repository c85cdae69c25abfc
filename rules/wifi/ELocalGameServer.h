// The rules engine of a WiFi room, run by the room server on the hosting device.
#pragma once

#include <string>

#include "rules/game/ESingleGameManager.h"
#include "rules/wifi/ELocalClientHandler.h"

namespace dovrin {

class ELocalGameServer {
 public:
  ELocalGameServer();
  ELocalGameServer(const ELocalGameServer&) = delete;
  ELocalGameServer& operator=(const ELocalGameServer&) = delete;

  /// Seats the host at seat 0, ready, and returns the welcome packet; runs no game step.
  std::string Start(int targetScore, int hostId);
  /// One input of one or more messages, each ended by "*"; always overwrites `reply`.
  void SendMessageToExe(std::string& reply, const std::string& input);

  const ELocalClientHandler& getHandler() const { return handler_; }
  /// For a server that runs the room's game by itself: restarts, votes and moves chosen for a seat.
  ELocalClientHandler& getHandler() { return handler_; }
  ESingleGameManager& getGameManager() { return manager_; }
  const ESingleGameManager& getGameManager() const { return manager_; }

 private:
  ESingleGameManager manager_;
  ELocalClientHandler handler_;
};

}  // namespace dovrin
