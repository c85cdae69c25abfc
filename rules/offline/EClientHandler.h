// The front of the offline rules engine: one person at seat 0 against the computer player at seats 1 to 3.
// It reads each client message, stores the move and runs one step of the game.
#pragma once

#include <string>

#include "rules/game/EServerFront.h"

namespace dovrin {

/// The member id that the offline engine reports for its person.
constexpr int kOfflineHumanId = 1;

class EClientHandler : public EServerFront {
 public:
  EClientHandler() : EServerFront({"Clubs", "Diamonds", "Hearts", "Spades"}) {}

  void StartGame(std::string& reply, int targetScore);
  void ActOnCoreMsg(std::string& reply, const std::string& message);
};

}  // namespace dovrin
