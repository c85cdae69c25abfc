/*
 * Ties the game manager and the client handler together and forwards calls to the handler.
 */
#include "rules/offline/EGameServer.h"

namespace dovrin {

EGameServer::EGameServer() {
  // `StartGame` uses the manager at once, so this link must exist first.
  handler_.setGameManager(&manager_);
  manager_.setFlashHandlerRef(&handler_);
}

std::string EGameServer::Start(int targetScore) {
  std::string reply;
  handler_.StartGame(reply, targetScore);
  return reply;
}

void EGameServer::SendMessageToExe(std::string& reply, const std::string& message) {
  handler_.ActOnCoreMsg(reply, message);
}

}  // namespace dovrin
