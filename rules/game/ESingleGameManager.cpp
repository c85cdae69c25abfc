/*
 * Drives the stage machine and carries its messages to the server front. ModerateGame runs one
 * step, which queues messages in moderation_; ActOnModeratorMsgs then empties that queue, and for
 * a request to a computer seat it calls MoveForMachine, which stores a move in the front and runs
 * both methods again. The recursion ends when a step asks a person or asks nobody. The queue holds
 * one step only, so its messages have to be passed on before the next ModerateGame.
 */
#include "rules/game/ESingleGameManager.h"

#include <utility>

#include "rules/cards/EUtilities.h"
#include "rules/game/EServerFront.h"

namespace dovrin {

ESingleGameManager::ESingleGameManager() {
  // This runs in the body because history_ and contract_ are declared after players_ and are
  // constructed by now.
  for (int seat = 0; seat < kSeatCount; ++seat) players_[seat].Reset(seat, &history_, &contract_);
}

void ESingleGameManager::ModerateGame() {
  moderation_.clear();
  switch (stage_) {
    case kNewGameDue:
      // InitializeGame leaves the stage at kNewHandDue, and the deal follows in the same call, so
      // one request brings a new game as far as its first bid request.
      InitializeGame();
      InitializeFattiyyeh();
      break;
    case kNewHandDue:
      InitializeFattiyyeh();
      break;
    case kBidding:
      TakeBid();
      break;
    case kTrumpChoice:
      TakeTrump();
      break;
    case kTrickPlay:
      TakeCard();
      break;
    default:
      break;
  }
}

void ESingleGameManager::ActOnModeratorMsgs() {
  // The step's messages are walked from a buffer of their own: the machine moves below write new steps.
  std::vector<Message> messages = TakeSpareBuffer();
  // The swap leaves moderation_ empty but with the spare buffer's storage. Each nested machine
  // move holds one buffer, so the pool grows to the deepest nesting reached and is reused after
  // that.
  messages.swap(moderation_);
  for (const Message& message : messages) {
    const bool request = message.code == TableCode::Hand || message.code == TableCode::BidRequest ||
                         message.code == TableCode::PlayRequest || message.code == TableCode::TrumpRequest ||
                         message.code == TableCode::ClaimOffer;
    // The request test has to come first: messages from EmitPlain carry kNoSeat, which isHuman
    // could not look up.
    if (!request || front_->isHuman(message.seat)) {
      const bool hand = message.code == TableCode::Hand;
      front_->SendMsg(hand ? TableMessage(TableCode::Hand, message.seat, players_[message.seat].OutputHand())
                           : message.text);
      continue;
    }
    if (message.code == TableCode::Hand) continue;  // a machine's hand stays hidden
    // A computer seat's bid request is not sent, but its play, trump and claim requests are, ahead
    // of the move they cause.
    if (message.code != TableCode::BidRequest) front_->SendMsg(message.text);
    MoveForMachine(message);
    if (message.code == TableCode::ClaimOffer) break;  // the claim ends the hand: the rest is stale
  }
  messages.clear();
  spareBuffers_.push_back(std::move(messages));
}

std::vector<ESingleGameManager::Message> ESingleGameManager::TakeSpareBuffer() {
  if (spareBuffers_.empty()) return {};
  std::vector<Message> buffer = std::move(spareBuffers_.back());
  spareBuffers_.pop_back();
  return buffer;
}

// The request lives in the caller's own buffer, so it survives the ModerateGame call below, which
// clears moderation_.
void ESingleGameManager::MoveForMachine(const Message& request) {
  EPlayer& player = players_[request.seat];
  switch (request.code) {
    case TableCode::BidRequest:
      InvokeMachinePlayerAI(request.seat);
      front_->setBetInput(player.getBets().currentBid);
      front_->setBetSuit(EUtilities::ToStringSuit(player.getBets().currentBidSuit));
      break;
    case TableCode::PlayRequest:
      InvokeMachinePlayerAI(request.seat);
      front_->setCardInput(player.getCardUnderSpotLight());
      break;
    case TableCode::TrumpRequest:
      // A computer player that took over a person's contract names its own trump.
      if (player.getBets().currentBidSuit == kNoSuit) player.getBets().currentBidSuit = player.ChooseTrump();
      front_->setBetSuit(EUtilities::ToStringSuit(player.getBets().currentBidSuit));
      break;
    default:
      // Only a claim offer gets here. The stage is still kTrickPlay, so the next step enters
      // TakeCard, which sees the flag and claims.
      claim_ = true;
      break;
  }
  ModerateGame();
  ActOnModeratorMsgs();
}

// The choice is left in the player object: MoveForMachine reads a bid from getBets and a card from
// getCardUnderSpotLight. Outside bidding and trick play nothing is chosen.
void ESingleGameManager::InvokeMachinePlayerAI(int seat) {
  EPlayer& player = players_.at(seat);
  if (stage_ == kBidding) {
    const auto lastBid = [this](int other) { return players_[other].getBets().lastBid; };
    player.otlob(lastBid(player.getPartner()), lastBid(player.getLOpponent()),
                 lastBid(player.getROpponent()));
  } else if (stage_ == kTrickPlay) {
    player.PickCardToPlay();
  }
}

void ESingleGameManager::RepeatPendingRequest() {
  moderation_.clear();
  if (stage_ == kBidding) EmitBidRequest();
  if (stage_ == kTrumpChoice) Emit(TableCode::TrumpRequest, current_);
  if (stage_ == kTrickPlay) {
    // The offer goes before the play request, as in the original order of a trick's end: a
    // computer seat then claims, and the loop in ActOnModeratorMsgs drops the play request.
    if (HasClaimOffer(current_)) Emit(TableCode::ClaimOffer, current_);
    EmitPlayRequest();
  }
  ActOnModeratorMsgs();
}

bool ESingleGameManager::GameOver() const {
  // Reaching the target is enough. With a target of 50 and a total of 20, a made grand bid scores
  // 30 and lands on exactly 50.
  return scores_.getTotal(0) >= scores_.getTargetScore() || scores_.getTotal(1) >= scores_.getTargetScore();
}

void ESingleGameManager::WelcomePacket(std::string& text, bool /*flag*/) const {
  // The trick and history printers append bare values, so their codes are put in front here; the
  // two front methods write their own.
  std::string seats, trick = TableMessage(TableCode::TrickCards) + ',',
                     history = TableMessage(TableCode::ScoreHistory) + ',', ready;
  front_->generatePlayersStateMessage(seats);
  history_.getRound(history_.getCurrentIndex()).PrintCards(trick);
  scores_.PrintScoreHistory(history);
  front_->generatePlayersReadyStateMessage(ready);
  const std::string parts[] = {
      TableMessage(TableCode::Stage, stage_),
      TableMessage(TableCode::HandNumber, handNumber_),
      TableMessage(TableCode::Totals, scores_.getTotal(0), scores_.getTotal(1), scores_.getTargetScore()),
      TableMessage(TableCode::Contract, contract_.owner, contract_.value,
                   EUtilities::ToStringSuit(contract_.suit)),
      seats,
      TableMessage(TableCode::Hand, 0, players_[0].OutputHand()),
      TableMessage(TableCode::Hand, 1, players_[1].OutputHand()),
      TableMessage(TableCode::Hand, 2, players_[2].OutputHand()),
      TableMessage(TableCode::Hand, 3, players_[3].OutputHand()),
      trick,
      history,
      ready,
      TableMessage(TableCode::TurnTime, turnTime_),
      TableMessage(TableCode::Background, backgroundNumber_),
  };
  for (const std::string& part : parts) {
    // Comparing addresses recognises the first part, so separators stand only between parts.
    if (&part != parts) text += ';';
    text += part;
  }
}

}  // namespace dovrin
