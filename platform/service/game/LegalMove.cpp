#include "platform/service/game/LegalMove.h"

#include "rules/cards/EUtilities.h"

namespace dovrin::service::game {
namespace {

constexpr int kPassBid = -1;

/// The stage in which a move of that kind is awaited.
int stageOf(MoveKind kind) {
  switch (kind) {
    case MoveKind::Bid:
      return kBidding;
    case MoveKind::Trump:
      return kTrumpChoice;
    case MoveKind::Card:
      return kTrickPlay;
  }
  return kNewGameDue;
}

/// The computer player's choice when it is legal, else the first card of the hand that is.
ECard legalCard(const EPlayer& player) {
  const ECard chosen = player.PickCardToPlayAI();
  if (!chosen.IsEmpty() && player.getHand().IsCardInHand(chosen) && player.CardToPlayIsLegal(chosen))
    return chosen;
  for (int slot = 0; slot < kHandSize; ++slot) {
    const ECard& card = player.getHand().getCard(slot);
    if (!card.IsEmpty() && player.CardToPlayIsLegal(card)) return card;
  }
  return ECard();
}

}  // namespace

std::optional<std::string> legalMove(const ESingleGameManager& game, int seat, MoveKind kind) {
  if (seat < 0 || seat >= kSeatCount || game.getCurrentSeat() != seat || game.getStage() != stageOf(kind))
    return std::nullopt;
  const EPlayer& player = game.getPlayer(seat);
  switch (kind) {
    case MoveKind::Bid:
      return std::to_string(kPassBid);
    case MoveKind::Trump:
      return std::string(EUtilities::ToStringSuit(player.ChooseTrump()));
    case MoveKind::Card: {
      const ECard card = legalCard(player);
      if (card.IsEmpty()) return std::nullopt;
      return card.ToStringCard();
    }
  }
  return std::nullopt;
}

}  // namespace dovrin::service::game
