/*
 * Both entry points end alike: the manager moderates the game and acts on its messages, then the
 * collected batch becomes the reply.
 */
#include "rules/offline/EClientHandler.h"

#include <iostream>
#include <vector>

#include "rules/cards/EUtilities.h"
#include "rules/game/ESingleGameManager.h"

namespace dovrin {

void EClientHandler::StartGame(std::string& reply, int targetScore) {
  manager().getScoreKeeper().setTargetScore(targetScore);
  getFlashPlayer(0) = EClient(kOfflineHumanId);
  getFlashPlayer(0).ready = true;
  for (int seat = 1; seat < kSeatCount; ++seat) getFlashPlayer(seat).type = EClient::kMachine;
  std::string welcome;
  manager().WelcomePacket(welcome);
  // Sent before the game is moderated, so the welcome comes ahead of the deal in the batch.
  SendMsg(welcome);
  manager().ModerateGame();
  manager().ActOnModeratorMsgs();
  TakeBatch(reply);
}

void EClientHandler::ActOnCoreMsg(std::string& reply, const std::string& message) {
  std::vector<std::string> fields;
  EUtilities::Split(message, fields, ",");
  if (fields.empty()) {
    std::cout << "Zero Arguments!" << std::endl;
    reply = kArgumentError;
    return;
  }
  // Only an accepted move reaches the moderation below; bad arguments answer with the error text,
  // an ignored message with an empty reply.
  switch (AcceptMove(fields)) {
    case Verdict::BadArguments:
      reply = kArgumentError;
      return;
    case Verdict::Ignored:
      reply.clear();
      return;
    case Verdict::Accepted:
      break;
  }
  manager().ModerateGame();
  manager().ActOnModeratorMsgs();
  TakeBatch(reply);
}

}  // namespace dovrin
