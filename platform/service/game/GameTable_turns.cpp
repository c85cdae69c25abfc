// The turns of the members at a table. A member whose turn ran out on its app asks for a legal move and
// sends it as its own; a member whose app never asks (it hangs, or stopped its timer) gets its turn played
// by the table once the turn time and a grace for the app's own pacing have passed.
#include <string>

#include "platform/service/game/GameTable.h"
#include "platform/service/game/LegalMove.h"

namespace dovrin::service::game {
namespace {

/// The app starts its timer only once it has shown what came before the request, and then asks.
constexpr std::chrono::seconds kTurnGrace{8};
constexpr TableCode kMoveCodes[] = {TableCode::BidMade, TableCode::TrumpNamed, TableCode::CardPlayed,
                                    TableCode::Claimed};

std::string number(std::int64_t value) { return std::to_string(value); }

/// The kind of move the stage waits for; none outside bidding, trump choice and play.
std::optional<MoveKind> kindOf(int stage) {
  switch (stage) {
    case kBidding:
      return MoveKind::Bid;
    case kTrumpChoice:
      return MoveKind::Trump;
    case kTrickPlay:
      return MoveKind::Card;
    default:
      return std::nullopt;
  }
}

TableCode codeOf(MoveKind kind) {
  switch (kind) {
    case MoveKind::Bid:
      return TableCode::BidMade;
    case MoveKind::Trump:
      return TableCode::TrumpNamed;
    case MoveKind::Card:
      break;
  }
  return TableCode::CardPlayed;
}

}  // namespace

/// The member's turn ran out: it gets a legal move, which its app sends as its own.
void GameTable::onTurnExpired(const Participant& member, const Fields& fields) {
  const std::optional<std::int64_t> kind = numberAt(fields, 2);
  if (!ownSeat(member, fields, 1) || !kind) return;
  const int seat = seatOf(member.id);
  const std::optional<std::string> move =
      legalMove(engine_.getGameManager(), seat, static_cast<MoveKind>(*kind));
  if (move) sendTo(member.id, "47," + number(seat) + "," + number(*kind) + "," + *move);
}

void GameTable::watchTurn(const std::string& reply) {
  for (const std::string& message : splitFields(reply, ';')) {
    const std::optional<std::int64_t> code = numberAt(splitFields(message), 0);
    for (const TableCode move : kMoveCodes) moves_ += code == static_cast<int>(move);
  }
  const ESingleGameManager& game = engine_.getGameManager();
  const int seat = game.getCurrentSeat();
  const bool awaited = kindOf(game.getStage()) && seat != kNoSeat && engine_.getHandler().isHuman(seat) &&
                       engine_.getHandler().getState() == ELocalClientHandler::kPlaying;
  const Turn now = awaited ? Turn{game.getHandNumber(), game.getStage(), seat, moves_} : Turn{};
  if (now == watched_) return;
  watched_ = now;
  ++turn_;
  if (awaited) schedule_(std::chrono::seconds(turnTime_) + kTurnGrace, turn_);
}

void GameTable::onTurnDeadline(int turn) {
  if (turn != turn_ || watched_.seat == kNoSeat) return;
  const ESingleGameManager& game = engine_.getGameManager();
  const std::optional<MoveKind> kind = kindOf(game.getStage());
  const std::optional<std::string> move = kind ? legalMove(game, watched_.seat, *kind) : std::nullopt;
  if (!move) return;
  play(number(static_cast<int>(codeOf(*kind))) + "," + number(watched_.seat) + "," + *move);
}

}  // namespace dovrin::service::game
