// The rules engine of an offline game. `Start` opens the game; every client message (without "*" and without
// game id) then goes into `SendMessageToExe`, which answers at once with the batch for the table client.
#pragma once

#include <string>

#include "rules/game/ESingleGameManager.h"
#include "rules/offline/EClientHandler.h"

namespace dovrin {

class EGameServer {
 public:
  EGameServer();
  EGameServer(const EGameServer&) = delete;
  EGameServer& operator=(const EGameServer&) = delete;

  /// The opening batch: the welcome packet, the first deal and every computer bid up to the person's turn.
  std::string Start(int targetScore);
  /// Always overwrites `reply`.
  void SendMessageToExe(std::string& reply, const std::string& message);
  /// The game as the rules engine keeps it: its scores, hands and stage.
  const ESingleGameManager& getManager() const { return manager_; }

 private:
  ESingleGameManager manager_;
  EClientHandler handler_;
};

}  // namespace dovrin
