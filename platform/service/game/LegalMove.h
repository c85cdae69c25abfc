// The move the service makes for a seat whose turn ran out: a pass in the bidding, the suit that would take
// the most tricks as trump, and the card the computer player would choose, always one the rules accept.
#pragma once

#include <optional>
#include <string>

#include "rules/game/ESingleGameManager.h"
#include "rules/protocol/TableCode.h"

namespace dovrin::service::game {

/// The value of a move of that kind for the seat, as its message carries it ("-1", "S", "10H"); none unless
/// that seat is on turn for a move of that kind.
std::optional<std::string> legalMove(const ESingleGameManager& game, int seat, MoveKind kind);

}  // namespace dovrin::service::game
