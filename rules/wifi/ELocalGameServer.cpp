/*
 * Joins a game manager and a message handler by giving each a reference to the other, then passes
 * every input through the handler and hands back its reply.
 */
#include "rules/wifi/ELocalGameServer.h"

namespace dovrin {

ELocalGameServer::ELocalGameServer() {
  handler_.setGameManager(&manager_);
  manager_.setFlashHandlerRef(&handler_);
}

std::string ELocalGameServer::Start(int targetScore, int hostId) {
  manager_.getScoreKeeper().setTargetScore(targetScore);
  // The host gets the seat directly, without first being a spectator.
  handler_.getFlashPlayer(0) = EClient(hostId);
  handler_.getFlashPlayer(0).ready = true;
  std::string welcome;
  manager_.WelcomePacket(welcome);
  handler_.SendMsg(welcome);
  return handler_.TakeBatch();
}

void ELocalGameServer::SendMessageToExe(std::string& reply, const std::string& input) {
  reply = handler_.ServerModerator(input);
}

}  // namespace dovrin
