// The front of a WiFi room's rules engine. People join as spectators, take seats, stand up and declare
// themselves ready; the host adds computer players. The game deals once four seats are ready, and waits
// whenever a seat is lost, to go on where it stopped once four are ready again.
#pragma once

#include <string>
#include <vector>

#include "rules/game/EServerFront.h"

namespace dovrin {

class ELocalClientHandler : public EServerFront {
 public:
  enum State : int32_t { kWaitingForPlayers = 1, kPlaying = 2 };

  ELocalClientHandler() : EServerFront({"LocalClubs", "LocalDiamonds", "LocalHearts", "LocalSpades"}) {}

  /// Handles one input, which may hold several messages each ended by "*", and returns the reply batch.
  std::string ServerModerator(const std::string& input);
  std::string CheckAndRouteClientsMsgs(const std::string& input);
  int getNumberOfReadyPlayers() const;
  /// The spectator count, then their member ids.
  void PrintFlashSpectatorsIds(std::string& text) const;
  int getState() const { return state_; }

 private:
  void ActOnCoreMsg(const std::vector<std::string>& fields);
  void ActOnFlashMsg(const std::vector<std::string>& fields, const std::string& message);
  // Room messages: each answers whether its message is to be echoed.
  bool onSpectatorJoined(const std::vector<std::string>& fields);
  bool onTakeSeat(const std::vector<std::string>& fields);
  bool onStandUp(const std::vector<std::string>& fields);
  bool onComputerSeated(const std::vector<std::string>& fields);
  bool onRemoveFromSeat(const std::vector<std::string>& fields);
  bool onSeatReady(const std::vector<std::string>& fields);
  bool onChat(const std::vector<std::string>& fields);
  bool onPlayerQuit(const std::vector<std::string>& fields);
  void SendSpectators();
  /// One step of the game, its messages appended to the reply.
  void RunStep(std::string& reply);
  /// Four seats are ready again: a waiting move is played, or else the pending request is repeated.
  void Resume(std::string& reply);

  int32_t state_ = kWaitingForPlayers;
  std::vector<EClient> spectators_;
  bool coreFlag_ = false;
  bool movePending_ = false;  // a move was accepted while the table waited for players
  bool interrupted_ = false;  // the hand in play lost a ready seat
};

}  // namespace dovrin
