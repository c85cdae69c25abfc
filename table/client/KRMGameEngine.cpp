/*
 * Feeds queued message texts one at a time through a lookup and a check to their handlers, and
 * joins outgoing fields into a text for whichever server the table uses. Incoming texts wait at
 * the back of messageQueue_, while pauses and delayed drawing go in at the front, so a pause holds
 * back everything behind it. Replies of the offline engine join the same queue instead of being
 * handled inside the send. The scene and the table state are looked up through the weak facade_ at
 * each use and may be null. Once quitGame has set stopped_, the pump and executeMessage return at
 * once.
 */
#include "table/client/KRMGameEngine.h"

#include <cstdlib>
#include <iterator>

#include "foundation/navigation/Navigation.h"
#include "foundation/sound/KRMSoundManager.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "services/lobby/KRMLobby.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/TableFields.h"
#include "table/scene/KRMDovrinGameLayer.h"

namespace dovrin {
namespace {

// initWithFacade and createBotTimer schedule under these two keys, and stopPoller must name the
// same ones to end both callbacks.
constexpr const char* kPumpKey = "checkMessages";
constexpr const char* kBotKey = "sendBotMessages";
constexpr const char* kWinHandSound = "Sounds/Dovrin_WinHand_1.mp3";
// A seat whose entry in playingIDs_ holds this id gets no turn timer in checkTimers.
constexpr int kBasicOrvek = 404;
// The search for an empty seat starts here, because the client that asks for computer players sits
// in seat 0 itself.
constexpr int kFirstFilledSeat = 1;
/// The settings' requested seat when the grant named none.
constexpr int kNoSeatGiven = -1;
/// A random sleep of this many ticks, counted from its base.
constexpr long kRandomSleepSpread = 20;

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

// Reverses splitFields: "27", "1" and "" become "27,1,". Nothing is escaped, so a comma inside a
// value would be read back as the start of another field.
std::string join(const KRMGameEngine::Fields& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ',';
    text += fields[i];
  }
  return text;
}

// A seat taken from a message or an argument must pass this before it may index a per-seat array
// such as playingIDs_.
bool isSeat(int seat) { return seat >= 0 && seat < KRMDataLocator::kSeats; }

/// The queue's own pacing entries, which only the client itself puts in front: a server that sent one could
/// hold the table for as long as it liked. 407 is no pacing and is handled if it comes.
bool isOwnPacing(const std::string& text) {
  // Pacing has int as its underlying type, so the cast is defined for every code; one that is not
  // listed matches no case and ends at the false below.
  switch (static_cast<KRMGameEngine::Pacing>(toNumber(text))) {
    case KRMGameEngine::Pacing::Sleep:
    case KRMGameEngine::Pacing::SleepTick:
    case KRMGameEngine::Pacing::TrickWinner:
    case KRMGameEngine::Pacing::ClearIndicators:
    case KRMGameEngine::Pacing::PickSuit:
    case KRMGameEngine::Pacing::ShowBid:
    case KRMGameEngine::Pacing::ShowCard:
      return true;
    case KRMGameEngine::Pacing::ResetTallies:
      break;
  }
  return false;
}

}  // namespace

// The observers hold a bare pointer to this client, so a notification posted after its destruction
// would call into freed memory if they stayed registered.
KRMGameEngine::~KRMGameEngine() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool KRMGameEngine::initWithFacade(KRMDovrinFacade* facade) {
  if (!Node::init() || facade == nullptr) return false;
  facade_ = facade;
  const GameSettings game = facade->getGameSettings();
  userId_ = game.memberId;
  gameId_ = game.gameId;
  scoreToWin_ = game.scoreToWin;
  password_ = game.password;
  // A table granted without a seat asks for seat 0; any other seat, a negative one too, is kept.
  requestedSeat_ = game.seat == kNoSeatGiven ? 0 : game.seat;
  // Set for the player granted seat 0 and for every offline game; otherwise the flag keeps its
  // initial -1.
  if (game.seat == 0 || game.isOffline) creatorFlag_ = 1;
  // Offline the player has seat 0 from the start, without waiting for a message to assign it.
  if (game.isOffline) ownSeat_ = playSeat_ = 0;
  if (KRMDataLocator* state = locator()) {
    state->setUserID(userId_);
    state->setScoreToWin(scoreToWin_);
  }
  scheduler().schedule(
      this, kPumpKey, [this](float) { checkMessages(); }, kPumpInterval);
  createBotTimer();
  observeNotifications();
  return true;
}

// The queue.

void KRMGameEngine::addMessageToQueue(const std::string& text) {
  if (!isOwnPacing(text)) messageQueue_.push_back(text);
}

// Cuts the reply at each ";" and skips empty pieces: "27,1;;19,30;" queues "27,1" and then
// "19,30". The last piece needs no ";" after it, and an empty reply queues nothing. Each piece
// goes through addMessageToQueue, so the pacing filter applies offline too.
void KRMGameEngine::addOfflineQueueMessage(const std::string& reply) {
  std::size_t start = 0;
  while (start <= reply.size()) {
    std::size_t end = reply.find(';', start);
    if (end == std::string::npos) end = reply.size();
    if (end > start) addMessageToQueue(reply.substr(start, end - start));
    start = end + 1;
  }
}

// The entry pushed last is handled first, so a run of entries has to be pushed in reverse: the
// drawing step first, then the sleep that should come before it.
void KRMGameEngine::pushFront(const std::string& text) { messageQueue_.insert(messageQueue_.begin(), text); }

void KRMGameEngine::addSleepFor(int ticks) { pushFront(pacing(Pacing::Sleep, ticks)); }

// lrand48 gives no negative numbers, so the result lies between base and base + 19 ticks.
void KRMGameEngine::sleepRandom(int base) { addSleepFor(int(lrand48() % kRandomSleepSpread) + base); }

// The result holds at least one field, since an empty text gives one empty field.
KRMGameEngine::Fields KRMGameEngine::splitFields(const std::string& text) {
  Fields fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(',', start);
    fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

void KRMGameEngine::checkMessages() {
  if (stopped_ || messageQueue_.empty()) return;
  // A handler may lead to the table being torn down, so the client holds itself until the handler
  // has returned.
  const engine::Ref<KRMGameEngine> keep(this);
  // The text is taken out and its entry erased before the handler runs. A handler may push to the
  // front of the queue, and erasing afterwards would remove that new entry instead of this one.
  const std::string text = std::move(messageQueue_.front());
  messageQueue_.erase(messageQueue_.begin());
  executeMessage(splitFields(text));
}

// The door: one table of every code the client handles, with what a message of it must hold.

const KRMGameEngine::Handler* KRMGameEngine::findHandler(int code) {
  using E = KRMGameEngine;
  using C = TableCode;
  using P = Pacing;
  // A new message code needs a row here, because executeMessage drops whatever has none. The field
  // count is a minimum that handlers rely on when they index fields directly, so it must cover the
  // highest field they read without a check.
  static constexpr Handler kHandlers[] = {
      {C::Stage, /*fields=*/1, Seat::None, &E::onStage},
      {C::HandNumber, 1, Seat::None, &E::onHandNumber},
      {C::Totals, 3, Seat::None, &E::onTotals},
      {C::SuddenDeath, 1, Seat::None, &E::onSuddenDeath},
      {C::Contract, 3, Seat::OwnerSeat, &E::onContract},
      {C::SeatIds, 4, Seat::None, &E::onSeatIds},
      {C::Hand, 14, Seat::Field1, &E::onHand},
      {C::TrickWinner, 1, Seat::Field1, &E::onTrickWinner},
      {C::Spectators, 1, Seat::None, &E::onSpectators, /*perCount=*/1},
      {C::ScoreHistory, 1, Seat::None, &E::onScoreHistory, /*perCount=*/4},
      {C::InGameMessage, 1, Seat::None, &E::onInGameMessage},
      {C::ReadyFlags, 4, Seat::None, &E::onReadyFlags},
      {C::TricksTaken, 2, Seat::None, &E::onTricksTaken},
      {C::TurnTime, 1, Seat::None, &E::onTurnTime},
      {C::Background, 1, Seat::None, &E::onBackground},
      {C::BidRequest, 2, Seat::Field1, &E::onBidRequest},
      {C::PlayRequest, 2, Seat::Field1, &E::onPlayRequest},
      {C::TrumpRequest, 1, Seat::Field1, &E::onTrumpRequest},
      {C::ClaimOffer, 1, Seat::Field1, &E::onClaimOffer},
      {C::DealRequest, 1, Seat::Field1, &E::onDealRequest},
      {C::Claimed, 1, Seat::Field1, &E::onClaimed},
      {C::StatusFlag, 2, Seat::None, &E::onStatusFlag},
      {C::CardPlayed, 2, Seat::Field1, &E::onCardPlayed},
      {C::TrumpNamed, 2, Seat::Field1, &E::onTrumpNamed},
      {C::BidMade, 2, Seat::Field1, &E::onBidMade},
      {C::TimedOutMove, 3, Seat::Field1, &E::onTimedOutMove},
      {C::TakeSeat, 2, Seat::Field2, &E::onTakeSeat},
      {C::ComputerSeated, 1, Seat::Field1, &E::onComputerSeated},
      {C::RemoveFromSeat, 1, Seat::Field1, &E::onRemoveFromSeat},
      {C::KickedOut, 1, Seat::None, &E::onKickedOut},
      {C::Chat, 2, Seat::None, &E::onChat},
      {C::PlayerQuit, 2, Seat::None, &E::onPlayerQuit},
      {C::QuitWarning, 2, Seat::None, &E::onQuitWarning},
      {C::Muted, 1, Seat::None, &E::onMuted},
      {C::JoinedAsSpectator, 1, Seat::None, &E::onJoinedAsSpectator},
      {C::GameOver, 5, Seat::None, &E::onGameOver},
      {C::AllPassed, 0, Seat::None, &E::onAllPassed},
      {C::HandOver, 0, Seat::None, &E::onHandOver},
      {C::NewGame, 0, Seat::None, &E::onNewGame},
      {C::StopTimers, 0, Seat::None, &E::onStopTimers},
      {C::FastPlayQuery, 0, Seat::None, &E::onFastPlayQuery},
      {C::Winnings, 7, Seat::None, &E::onWinnings},
      {C::FastPlayNotice, 3, Seat::None, &E::onFastPlayNotice},
      {C::WinningsAgain, 7, Seat::None, &E::onWinningsAgain},
      {C::AssignedId, 1, Seat::None, &E::onAssignedId},
      {C::PlayerRecord, 3, Seat::None, &E::onPlayerRecord},
      {C::JoinDeclined, 0, Seat::None, &E::onJoinDeclined},
      {P::Sleep, 1, Seat::None, &E::onSleep},
      {P::ResetTallies, 0, Seat::None, &E::onResetTallies},
      {P::SleepTick, 1, Seat::None, &E::onSleepTick},
      {P::TrickWinner, 0, Seat::None, &E::onPacedTrickWinner},
      {P::ClearIndicators, 0, Seat::None, &E::onPacedClearIndicators},
      {P::PickSuit, 1, Seat::Field1, &E::onPacedPickSuit},
      {P::ShowBid, 2, Seat::Field1, &E::onPacedBid},
      {P::ShowCard, 2, Seat::Field1, &E::onPacedCard},
  };
  // The rows hold plain int codes, so table codes and pacing codes share one search; if two rows
  // had the same code, the first would win.
  for (const Handler& handler : kHandlers) {
    if (handler.code == code) return &handler;
  }
  return nullptr;
}

bool KRMGameEngine::admits(const Handler& handler, const Fields& fields) {
  // The code itself is field 0, hence the + 1: a Hand message with its 14 fields needs at least 15
  // entries. Surplus fields are accepted.
  if (fields.size() < std::size_t(handler.fields) + 1) return false;
  switch (handler.seat) {
    case Seat::None:
      break;
    case Seat::Field1:
      if (!isSeat(numberAt(fields, 1))) return false;
      break;
    case Seat::Field2:
      if (!isSeat(numberAt(fields, 2))) return false;
      break;
    case Seat::OwnerSeat:
      if (numberAt(fields, 1) != -1 && !isSeat(numberAt(fields, 1))) return false;
      break;
  }
  if (handler.perCount == 0) return true;
  // The product is formed in 64 bits, since a count of 1,000,000,000 with four fields per entry
  // would overflow an int and could slip past the comparison.
  const long long count = numberAt(fields, 1);
  // The 2 stands for the code and the count: three score rows of four fields need 3 * 4 + 2 = 14
  // entries.
  return count >= 0 && count * handler.perCount + 2 <= static_cast<long long>(fields.size());
}

void KRMGameEngine::executeMessage(const Fields& fields) {
  if (fields.empty() || stopped_) return;
  const Handler* handler = findHandler(numberAt(fields, 0));
  if (handler == nullptr || !admits(*handler, fields)) return;
  (this->*handler->handle)(fields);
}

// Pacing.

void KRMGameEngine::onSleep(const Fields& fields) {
  pushFront(pacing(Pacing::SleepTick, numberAt(fields, 1)));
}

// Counts down by putting itself back with one tick less. A sleep of 3 passes through Sleep 3,
// SleepTick 3, SleepTick 2 and SleepTick 1, which is four ticks of the pump; the last one puts
// nothing back and frees the queue.
void KRMGameEngine::onSleepTick(const Fields& fields) {
  const int ticks = numberAt(fields, 1);
  if (ticks >= 2) pushFront(pacing(Pacing::SleepTick, ticks - 1));
}

// The entry carries no seat, so trickWinnerSeat_ must already be set when it reaches the front of
// the queue.
void KRMGameEngine::onPacedTrickWinner(const Fields& /*fields*/) {
  if (KRMDovrinGameLayer* table = scene()) table->drawRoundWinner(trickWinnerSeat_);
  playSound(kWinHandSound);
}

void KRMGameEngine::onPacedClearIndicators(const Fields& /*fields*/) {
  if (KRMDovrinGameLayer* table = scene()) table->clearIndicators();
}

// Puts both sides back to the values a new client starts with; a bid of -1 differs from every bid
// that counts from 0.
void KRMGameEngine::onResetTallies(const Fields& /*fields*/) {
  redTally_ = blueTally_ = 0;
  redBid_ = blueBid_ = -1;
}

void KRMGameEngine::onPacedPickSuit(const Fields& fields) {
  const int seat = numberAt(fields, 1);
  // The trump is asked for when the picker shows, after the pause that follows the request.
  startTurnClock();
  if (KRMDovrinGameLayer* table = scene()) table->drawPickSuit(seat, seat == ownSeat_);
}

void KRMGameEngine::onPacedCard(const Fields& fields) {
  // Field 2 can be indexed directly because the handler's row demands two fields after the code.
  if (KRMDovrinGameLayer* table = scene()) table->drawPlayerPlayedCard(numberAt(fields, 1), fields[2]);
}

// Sending.

void KRMGameEngine::sendMessage(const Fields& fields) {
  // The same fields 27 and 1 leave as "27,1" offline, as "27,1*" on WiFi, and as "7,27,1*" online
  // in game 7. Without a facade, or without a lobby when not offline, the message is dropped.
  KRMDovrinFacade* facade = getFacade();
  if (facade == nullptr) return;
  std::string text = join(fields);
  const GameSettings& game = settings();
  if (!game.isOffline) text += '*';
  if (game.isOnline()) text = field(gameId_) + "," + text;
  if (game.isOffline) {
    // The facade runs the rules engine inside this call, so it is held until the reply has been
    // queued.
    const engine::Ref<KRMDovrinFacade> keep(facade);
    const std::string reply = facade->sendLocalServerMessage(text);
    if (getFacade() != nullptr) addOfflineQueueMessage(reply);
  } else if (KRMLobby* lobby = facade->getLobby()) {
    if (game.isWifi) {
      lobby->sendLocalMessage(text);
    } else {
      lobby->sendStringMessage(text);
    }
  }
}

// The game.

void KRMGameEngine::initGame() {
  if (KRMDovrinGameLayer* table = scene()) table->drawScores(field(targetScore_), "0", "0");
  sendMessage({field(TableCode::Hello), "-1", field(userId_), field(gameId_)});
}

void KRMGameEngine::createBotTimer() {
  const GameSettings& game = settings();
  if (game.isOffline || game.isPrivate) return;
  // Removing the old entry first leaves one timer under this key however often the function is
  // called.
  scheduler().unschedule(this, kBotKey);
  scheduler().schedule(
      this, kBotKey, [this](float) { sendBotMessages(); }, kBotInterval);
}

void KRMGameEngine::sendBotMessages() {
  // Once everybody has been seen ready, or the client has stopped, the timer ends and is not set
  // again.
  if (allReadySeen_ || settings().isOffline || stopped_) {
    scheduler().unschedule(this, kBotKey);
    return;
  }
  KRMDataLocator* state = locator();
  // Only the client playing in seat 0 asks, so several clients at one table do not request the
  // same seat. Each round asks for the first empty seat alone: with seats 2 and 3 free it names 2,
  // and 3 has to wait for a later round.
  if (playSeat_ == 0 && state != nullptr) {
    for (int seat = kFirstFilledSeat; seat < KRMDataLocator::kSeats; ++seat) {
      if (state->userAt(seat) != nullptr) continue;
      sendMessage({field(TableCode::BotMessage), field(gameId_), field(seat)});
      break;
    }
  }
  createBotTimer();
}

// Moves the turn clock to one seat. On WiFi it returns before touching anything, so timerKind_
// keeps its old value there.
void KRMGameEngine::checkTimers(int seat, int kind) {
  if (settings().isWifi) return;
  timerKind_ = kind;
  KRMDovrinGameLayer* table = scene();
  if (table == nullptr) return;
  // Stopping comes before the checks below, so the previous player's timer ends even when the new
  // seat gets none.
  table->stopAllTimers();
  // The seat test must stay first, as it keeps an invalid seat from indexing playingIDs_.
  if (!isSeat(seat) || playingIDs_[seat] == kBasicOrvek) return;
  const int seconds = settings().turnTime;
  if (seconds < 0) return;
  // The client is handed over only for its own play seat; timers of other seats run for display
  // without it.
  table->startTimer(seat, float(seconds), seat == playSeat_ ? this : nullptr);
}

void KRMGameEngine::finishOwnMove() {
  if (KRMDovrinGameLayer* table = scene()) {
    table->removeBetAndCardConfirmation();
    table->disableCardPlaying();
  }
  timerKind_ = -1;
}

void KRMGameEngine::stopPoller() {
  scheduler().unschedule(this, kPumpKey);
  scheduler().unschedule(this, kBotKey);
}

// The farewell is sent before the queue is cleared, because offline the send itself queues a
// reply, which must not remain. With stopped_ set, the two notification handlers do nothing
// either.
void KRMGameEngine::quitGame() {
  stopPoller();
  sendMessage({field(TableCode::PlayerQuit), field(gameId_), field(userId_)});
  stopped_ = true;
  messageQueue_.clear();
}

// Shared helpers.

KRMDovrinGameLayer* KRMGameEngine::scene() const {
  KRMDovrinFacade* facade = getFacade();
  return facade != nullptr ? facade->getDovrinGame() : nullptr;
}

KRMDataLocator* KRMGameEngine::locator() const {
  KRMDovrinFacade* facade = getFacade();
  return facade != nullptr ? facade->getDataLocator() : nullptr;
}

const GameSettings& KRMGameEngine::settings() const {
  // Callers get a reference, so the defaults used without a facade must outlive the call.
  static const GameSettings kNone;
  KRMDovrinFacade* facade = getFacade();
  return facade != nullptr ? facade->settings() : kNone;
}

bool KRMGameEngine::isOffline() const { return settings().isOffline; }
bool KRMGameEngine::isWifi() const { return settings().isWifi; }
bool KRMGameEngine::isOnline() const { return settings().isOnline(); }

bool KRMGameEngine::isWifiHost() const {
  KRMDovrinFacade* facade = getFacade();
  return isWifi() && facade != nullptr && facade->getLobby() != nullptr &&
         facade->getLobby()->getRouter() != nullptr;
}

void KRMGameEngine::playSound(const std::string& path) { KRMSoundManager::getInstance()->playEffect(path); }

void KRMGameEngine::addSystemLine(const std::string& text) {
  if (KRMDovrinGameLayer* table = scene()) table->addSystemMessage(text);
}

}  // namespace dovrin
