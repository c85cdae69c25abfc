// What the player does at the table: each action builds one table message and sends it, and most show at
// once what they did. Also the two notifications the client observes, to play again and to leave.
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/NotificationCenter.h"
#include "rules/protocol/Escaping.h"
#include "services/roster/KRMUserValueObject.h"
#include "services/roster/KRMUsersList.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/client/TableFields.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMCharacter.h"

namespace dovrin {
namespace {

constexpr const char* kFastPlayText = "+FASTPLAY";
constexpr int kFastPlayKind = 2;
constexpr const char* kReadyHint = "4";
constexpr const char* kAgree = "1";
constexpr const char* kRefuse = "0";
constexpr const char* kQuitRunningGame = "3";

}  // namespace

// Shows a loading avatar at once but leaves ownSeat_ and playSeat_ alone. On WiFi the player is
// named by userId_, otherwise by spectatorId_.
void KRMGameEngine::sitAt(int seat) {
  if (KRMDovrinGameLayer* table = scene()) table->showAvatarLoadingAt(seat);
  sendMessage({field(TableCode::TakeSeat), field(isWifi() ? userId_ : spectatorId_), field(seat)});
}

void KRMGameEngine::addOrvek(int seat) {
  if (KRMDovrinGameLayer* table = scene()) table->showAvatarLoadingAt(seat);
  sendMessage({field(TableCode::ComputerSeated), field(seat)});
}

void KRMGameEngine::addGeniusOrvek(int seat, int levelId) {
  if (KRMDovrinGameLayer* table = scene()) table->showAvatarLoadingAt(seat, levelId);
  sendMessage({field(TableCode::ComputerLevelSeated), field(seat), field(levelId)});
}

void KRMGameEngine::kickPlayer(int seat) { sendMessage({field(TableCode::RemoveFromSeat), field(seat)}); }

// The argument is ignored and the client's own seat is sent. ownSeat_ is not changed here, and an
// offline reply only waits in the queue, so ownFigure still looks up the seat being left.
void KRMGameEngine::standUp(int /*seat*/) {
  sendMessage({field(TableCode::StandUp), field(ownSeat_)});
  if (KRMCharacter* figure = ownFigure()) figure->showSheesha(KRMUserValueObject::kNoItem);
}

// The result can be null, for instance without a scene, so callers test it.
KRMCharacter* KRMGameEngine::ownFigure() const {
  KRMDovrinGameLayer* table = scene();
  return table != nullptr ? table->getCharacter(ownSeat_) : nullptr;
}

void KRMGameEngine::readyToPlay() {
  readySent_ = true;
  sendMessage({field(TableCode::SeatReady), field(ownSeat_)});
  if (ownSeat_ == 0) navigate(action::kShowHint, {{"message", kReadyHint}, {"width", "0"}, {"height", "0"}});
}

// Shared path of bids, trump and cards. A card played in seat 2 online 1.5 s after its request
// raises fastCardCount_, goes out with a fourth field of "1" and shows the fast-play text; after 3
// s it carries "0" and shows nothing.
void KRMGameEngine::sendMove(TableCode move, const std::string& value, bool countCard) {
  const bool fast = isFastMove();
  if (fast && countCard) ++fastCardCount_;
  if (KRMDovrinGameLayer* table = scene()) table->stopAllTimers();
  // Offline and on WiFi the message has no speed field and no text is shown, although a fast card
  // has already been counted above.
  if (!isOnline()) {
    sendMessage({field(move), field(ownSeat_), value});
    return;
  }
  sendMessage({field(move), field(ownSeat_), value, fast ? "1" : "0"});
  if (!fast) return;
  if (KRMDovrinGameLayer* table = scene()) table->showGLFastPlay(kFastPlayText, kFastPlayKind, ownSeat_);
}

// Bids and trump choices pass false, so they can be reported as fast but do not add to the fast
// card count.
void KRMGameEngine::sendBet(int bid) { sendMove(TableCode::BidMade, field(bid), false); }

void KRMGameEngine::sendSuitType(const std::string& suit) { sendMove(TableCode::TrumpNamed, suit, false); }

void KRMGameEngine::sendPlayedCard(const std::string& card) { sendMove(TableCode::CardPlayed, card, true); }

// Timers stop before the claim is sent, so none of them keeps running while the answer is on its
// way.
void KRMGameEngine::playAll() {
  if (KRMDovrinGameLayer* table = scene()) {
    table->stopAllTimers();
    table->showBurst(false);
  }
  sendMessage({field(TableCode::Claim), field(playSeat_)});
}

// Votes.

void KRMGameEngine::requestDraw() {
  // A vote message with only the user id puts the question; the same code with "1" or "0" behind
  // the id answers it. The refusals here come before voteKind_ changes, so a rejected request
  // leaves an earlier vote's kind in place.
  KRMDovrinGameLayer* table = scene();
  if (table == nullptr) return;
  if (ownSeat_ < 0) return table->showMessage(localizedText(TextId::OnlyForPlayers));
  if (!gameStarted_) return table->showMessage(localizedText(TextId::DrawBeforeStart));
  table->playerSays(ownSeat_, localizedText(TextId::DrawQuestion));
  voteKind_ = kDrawVote;
  sendMessage({field(TableCode::VoteDraw), field(userId_)});
}

void KRMGameEngine::requestRestartFattiyeh() {
  KRMDovrinGameLayer* table = scene();
  if (table == nullptr) return;
  if (ownSeat_ != 0) return table->showMessage(localizedText(TextId::OnlyForHost));
  if (!gameStarted_) return table->showMessage(localizedText(TextId::RestartBeforeStart));
  // The single request is used up at the moment of asking, before anybody has answered.
  if (!restartDealAvailable_) return table->showMessage(localizedText(TextId::RestartOncePerFattiyeh));
  restartDealAvailable_ = false;
  table->playerSays(ownSeat_, localizedText(TextId::RestartFattiyehQuestion));
  voteKind_ = kRestartDealVote;
  sendMessage({field(TableCode::VoteRestartHand), field(userId_)});
}

void KRMGameEngine::requestRestartGame() {
  // Restarting resets the scene and replaces the rules engine, so the client holds itself until it
  // returns.
  const engine::Ref<KRMGameEngine> keep(this);
  KRMDovrinGameLayer* table = scene();
  if (table == nullptr) return;
  // Offline there is nobody to ask, so the game restarts without a vote and without the once-only
  // limit. The view is reset first, because the restart queues the new game's opening messages,
  // which are then drawn on a clean table.
  if (isOffline()) {
    table->resetView();
    if (KRMDovrinFacade* facade = getFacade()) facade->restartOfflineGame();
    return;
  }
  if (ownSeat_ != 0) return table->showMessage(localizedText(TextId::OnlyForHost));
  if (!gameStarted_) return table->showMessage(localizedText(TextId::RestartBeforeStart));
  if (!restartGameAvailable_) return table->showMessage(localizedText(TextId::RestartOncePerFattiyeh));
  restartGameAvailable_ = false;
  table->playerSays(ownSeat_, localizedText(TextId::RestartGameQuestion));
  voteKind_ = kRestartGameVote;
  sendMessage({field(TableCode::VoteRestartGame), field(userId_)});
}

// Agreeing also records the kind of vote in voteKind_, as asking does; the refusals further down
// send "0" and leave it unchanged.
void KRMGameEngine::drawConfirmed() {
  voteKind_ = kDrawVote;
  sendMessage({field(TableCode::VoteDraw), field(userId_), kAgree});
}

void KRMGameEngine::restartFatteyehConfirmed() {
  voteKind_ = kRestartDealVote;
  sendMessage({field(TableCode::VoteRestartHand), field(userId_), kAgree});
}

void KRMGameEngine::restartGameConfirmed() {
  voteKind_ = kRestartGameVote;
  sendMessage({field(TableCode::VoteRestartGame), field(userId_), kAgree});
}

void KRMGameEngine::drawCanceled() { sendMessage({field(TableCode::VoteDraw), field(userId_), kRefuse}); }

void KRMGameEngine::restartFatteyehCanceled() {
  sendMessage({field(TableCode::VoteRestartHand), field(userId_), kRefuse});
}

void KRMGameEngine::restartGameCanceled() {
  sendMessage({field(TableCode::VoteRestartGame), field(userId_), kRefuse});
}

// Quitting, chat and the WiFi room.

void KRMGameEngine::requestQuitGame() {
  // Only a started online game brings the penalty question and the warning message; before the
  // start, offline or on WiFi the plain question appears. Nothing is left yet at this point, since
  // quitGame does the actual leaving.
  const bool losesPoints = gameStarted_ && isOnline();
  if (losesPoints) sendMessage({field(TableCode::QuitWarning), field(playSeat_), kQuitRunningGame});
  const TextId question = losesPoints ? TextId::ConfirmQuitWithPenalty : TextId::ConfirmQuitGame;
  if (KRMDovrinGameLayer* table = scene()) table->requestQuitGame(localizedText(question), true);
}

void KRMGameEngine::sendChatMessage(const std::string& text) {
  if (text.empty()) return;
  KRMDataLocator* state = locator();
  engine::Ref<KRMUserValueObject> sender;
  // A sender who is not in the users list gives an empty name, but the field is still sent, so the
  // text stays in field 2.
  if (state != nullptr) sender = state->getUsersList()->userByIdent(field(userId_));
  const std::string name = sender ? cleanField(sender->getUsername()) : std::string();
  // Name and text are both passed through cleanField, because the fields are joined with commas
  // and not escaped on the way out.
  sendMessage({field(TableCode::Chat), name, cleanField(text)});
}

void KRMGameEngine::showWifiJoinRequest(const std::string& joinMessage) {
  navigate(action::kShowWifiJoinRequestPopup, {{"joinMessage", joinMessage}});
}

void KRMGameEngine::showRejected() { navigate(action::kShowRejected); }

// The notifications.

void KRMGameEngine::observeNotifications() {
  // The callbacks stay registered until the destructor removes them, which can be after quitGame;
  // that is why both handlers test stopped_ first.
  engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
  centre.addObserver(this, std::string(notification::kPlayAgain), [this](engine::Object*) { onPlayAgain(); });
  centre.addObserver(this, std::string(notification::kLeaveTable),
                     [this](engine::Object*) { onLeaveTable(); });
}

void KRMGameEngine::onPlayAgain() {
  if (stopped_) return;
  navigate(action::kHideScoreSheet);
  readySent_ = true;
  // Cleared before the player reports ready, so the fee counts as unsettled for the next game.
  feeSettled_ = false;
  if (KRMCharacter* figure = ownFigure()) figure->removeSheesha();
  readyToPlay();
}

void KRMGameEngine::onLeaveTable() {
  if (stopped_) return;
  // forceQuit can end the table and with it the facade that owns this client, so a reference is
  // held until the call is over.
  const engine::Ref<KRMGameEngine> keep(this);
  navigate(action::kHideScoreSheet);
  if (KRMDovrinGameLayer* table = scene()) table->forceQuit();
}

}  // namespace dovrin
