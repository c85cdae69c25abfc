// The messages of one hand: the contract, the dealt cards, the turns, bids, the trump, played cards, the
// trick counts and winner, the claim and the moves the server makes for a seat.
#include <algorithm>
#include <cstdio>

#include "foundation/navigation/Navigation.h"
#include "platform/engine/scene/Director.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/client/TableFields.h"
#include "table/hand/KRMCardHolder.h"
#include "table/hand/KRMSuitSelector.h"
#include "table/scene/KRMDovrinGameLayer.h"

namespace dovrin {
namespace {

constexpr const char* kSelectSuitSound = "Sounds/Dovrin_SelectSuit_1.mp3";
constexpr int kTrickSleep = 40;
constexpr int kTrumpSleep = 20;
constexpr int kClaimSleep = 20;
constexpr int kFastBidSleep = 5;
constexpr int kSlowCardSleep = 15;
constexpr int kDealCount = 30;
constexpr std::ptrdiff_t kHandSlots = 13;
constexpr int kPass = -1;
constexpr int kFullBid = 13;
constexpr int kOrvekGender = 2;
constexpr int kMaleGender = 1;
constexpr int kFemaleGender = 0;
constexpr const char* kPlayHint = "6";
constexpr const char* kBidHint = "7";

/// The computer player's identities: its basic level and its four higher ones.
bool isOrvek(int identity) {
  return identity == 404 || identity == 505 || identity == 606 || identity == 707 || identity == 808;
}

/// The two lower levels think longer before their card lands.
bool isSlowOrvek(int identity) { return identity == 404 || identity == 505; }

void showHint(const char* message) {
  navigate(action::kShowHint, {{"message", message}, {"width", "0"}, {"height", "0"}});
}

std::string bidVoice(int gender, int bid) {
  const char* voice = bid == kFullBid           ? "F"
                      : gender == kOrvekGender  ? "OV"
                      : gender == kMaleGender   ? "M"
                      : gender == kFemaleGender ? "F"
                                                : nullptr;
  if (voice == nullptr) return {};
  if (bid == kPass) return std::string("Sounds/Dovrin_Bet_") + voice + "-Pass.mp3";
  char path[64];
  std::snprintf(path, sizeof path, "Sounds/Dovrin_Bet_%s-%d.mp3", voice, bid);
  return path;
}

}  // namespace

void KRMGameEngine::onContract(const Fields& fields) {
  const int owner = numberAt(fields, 1);
  const int bid = numberAt(fields, 2);
  KRMDovrinGameLayer* table = scene();
  if (owner != -1) {
    (isRedSeat(owner) ? redBid_ : blueBid_) = bid;
    if (table != nullptr) {
      for (int seat = 0; seat < KRMDataLocator::kSeats; ++seat) table->setGameDovrinLabel("", seat);
      table->setGameDovrinLabel(fields[3], owner);
    }
  }
  ownsContract_ = (isRedSeat(ownSeat_) && isRedSeat(owner)) || (isBlueSeat(ownSeat_) && isBlueSeat(owner));
  if (table != nullptr) table->drawDovrinScoreBar(owner, bid, fields[3]);
}

void KRMGameEngine::onHand(const Fields& fields) {
  playSeat_ = isWifiHost() ? 0 : ownSeat_;
  if (numberAt(fields, 1) != playSeat_) return;
  if (KRMDovrinGameLayer* table = scene()) table->drawCardsHolder({fields.begin() + 2, fields.begin() + 15});
}

void KRMGameEngine::onTrickWinner(const Fields& fields) {
  trickWinnerSeat_ = numberAt(fields, 1);
  pushFront(pacing(Pacing::TrickWinner));
  addSleepFor(kTrickSleep);
}

void KRMGameEngine::onTricksTaken(const Fields& fields) {
  redTally_ = numberAt(fields, 1);
  blueTally_ = numberAt(fields, 2);
  const bool redFirst = ownsContract_ ? isRedSeat(ownSeat_) : !isRedSeat(ownSeat_);
  KRMDovrinGameLayer* table = scene();
  if (table == nullptr) return;
  if (redFirst) {
    table->drawScoreBarWithBottomScore(redTally_, 0, blueTally_, 1);
  } else {
    table->drawScoreBarWithBottomScore(blueTally_, 1, redTally_, 0);
  }
}

void KRMGameEngine::onBidRequest(const Fields& fields) {
  const int seat = numberAt(fields, 1);
  startTurnClock();
  checkTimers(seat, int(MoveKind::Bid));
  if (KRMDovrinGameLayer* table = scene()) table->drawTurnToBet(seat, numberAt(fields, 2), seat == ownSeat_);
  if (seat == ownSeat_ && isOnline() && ownSeat_ == 0) showHint(kBidHint);
}

void KRMGameEngine::onPlayRequest(const Fields& fields) {
  const int seat = numberAt(fields, 1);
  startTurnClock();
  checkTimers(seat, int(MoveKind::Card));
  if (KRMDovrinGameLayer* table = scene()) table->drawDovrinPlayCard(seat, fields[2], seat == ownSeat_);
  if (seat == ownSeat_ && ownSeat_ == 0) showHint(kPlayHint);
}

void KRMGameEngine::onTrumpRequest(const Fields& fields) {
  const int seat = numberAt(fields, 1);
  checkTimers(seat, int(MoveKind::Trump));
  clearBetting(seat);
  pushFront(pacing(Pacing::PickSuit, seat));
  pushFront(pacing(Pacing::ClearIndicators));
  addSleepFor(kTrickSleep);
}

void KRMGameEngine::onClaimOffer(const Fields& fields) {
  if (numberAt(fields, 1) != playSeat_) return;
  if (KRMDovrinGameLayer* table = scene()) table->showBurst(true);
}

void KRMGameEngine::onDealRequest(const Fields& fields) {
  if (numberAt(fields, 1) == playSeat_) deal(kDealCount);
}

void KRMGameEngine::onClaimed(const Fields& fields) {
  addSleepFor(kClaimSleep);
  // A hand has thirteen slots: whatever a message carries past them is no card of it.
  const auto end = fields.begin() + std::min<std::ptrdiff_t>(fields.size(), kHandSlots + 2);
  std::vector<std::string> cards;
  std::copy_if(fields.begin() + 2, end, std::back_inserter(cards),
               [](const std::string& code) { return code != "0" && code != "00"; });
  if (KRMDovrinGameLayer* table = scene()) table->displayBurstRoutine(cards);
}

void KRMGameEngine::onCardPlayed(const Fields& fields) {
  const int seat = numberAt(fields, 1);
  if (seat == playSeat_) showThePlayedCard(fields[2]);
  KRMDataLocator* state = locator();
  if (state == nullptr || state->userAt(seat) == nullptr) {
    pushFront(pacing(Pacing::ShowCard, seat, fields[2]));
    return;
  }
  const int identity = playingIDs_[seat];
  if (isOrvek(identity)) sleepRandom(kFastBidSleep);
  pushFront(pacing(Pacing::ShowCard, seat, fields[2]));
  if (isSlowOrvek(identity)) sleepRandom(kSlowCardSleep);
}

void KRMGameEngine::onTrumpNamed(const Fields& fields) {
  const int seat = numberAt(fields, 1);
  playSound(kSelectSuitSound);
  if (seat != playSeat_) clearBetting(seat);
  addSleepFor(kTrumpSleep);
}

void KRMGameEngine::onBidMade(const Fields& fields) {
  const int seat = numberAt(fields, 1);
  pushFront(pacing(Pacing::ShowBid, seat, numberAt(fields, 2)));
  if (isOrvek(playingIDs_[seat])) sleepRandom(kFastBidSleep);
}

void KRMGameEngine::onPacedBid(const Fields& fields) {
  const int seat = numberAt(fields, 1);
  const int bid = numberAt(fields, 2);
  KRMDataLocator* state = locator();
  if (KRMUserValueObject* user = state != nullptr ? state->userAt(seat) : nullptr) {
    const std::string voice = bidVoice(user->getGender(), bid);
    if (!voice.empty()) playSound(voice);
  }
  if (bid != kPass) {
    int& side = isRedSeat(seat) ? redBid_ : blueBid_;
    side = std::max(side, bid);
  }
  if (KRMDovrinGameLayer* table = scene()) table->drawBetAt(seat, bid);
}

void KRMGameEngine::onTimedOutMove(const Fields& fields) {
  if (numberAt(fields, 1) != playSeat_) return;
  const std::string& value = fields[3];
  switch (static_cast<MoveKind>(numberAt(fields, 2))) {
    case MoveKind::Bid:
      sendBet(toNumber(value));
      if (KRMDovrinGameLayer* table = scene()) table->removeBetting();
      break;
    case MoveKind::Trump:
      sendSuitType(value);
      if (KRMDovrinGameLayer* table = scene()) table->removePickingSuit();
      break;
    case MoveKind::Card:
      if (KRMCardHolder* hand = this->hand()) hand->drawCardWithData(value);
      sendPlayedCard(value);
      if (KRMCardHolder* hand = this->hand()) hand->confirmCardHandler();
      finishOwnMove();
      break;
  }
}

void KRMGameEngine::showThePlayedCard(const std::string& card) {
  if (KRMCardHolder* hand = this->hand()) hand->drawCardWithData(card);
  if (KRMDovrinGameLayer* table = scene()) {
    table->removeBetAndCardConfirmation();
    table->disableCardPlaying();
  }
  timerKind_ = -1;
}

void KRMGameEngine::deal(int count) { sendMessage({field(TableCode::Deal), field(playSeat_), field(count)}); }

void KRMGameEngine::initNewFattiyeh() {
  redTally_ = blueTally_ = 0;
  redBid_ = blueBid_ = -1;
  if (ownSeat_ == 0) sendMessage({field(TableCode::NextHand), "0"});
  KRMDovrinGameLayer* table = scene();
  if (table == nullptr) return;
  table->showBurst(false);
  table->drawNewFattiyeh();
  hideSuitSelector();
  for (int seat = 0; seat < KRMDataLocator::kSeats; ++seat) table->setGameDovrinLabel("", seat);
}

void KRMGameEngine::clearBetting(int seat) {
  if (seat < 0) return;
  (isRedSeat(seat) ? blueBid_ : redBid_) = 0;
}

void KRMGameEngine::onTimerEnd() {
  if (timerKind_ < 0) return;
  KRMCardHolder* cards = hand();
  if (cards != nullptr && cards->getSelectedCard() != nullptr) {
    cards->confirmCardHandler();
  } else {
    sendMessage({field(TableCode::TurnExpired), field(playSeat_), field(timerKind_)});
  }
  finishOwnMove();
}

KRMCardHolder* KRMGameEngine::hand() const {
  KRMDovrinGameLayer* table = scene();
  return table != nullptr ? table->getCardsHolder() : nullptr;
}

void KRMGameEngine::hideSuitSelector() {
  KRMDovrinGameLayer* table = scene();
  if (KRMSuitSelector* selector = table != nullptr ? table->getSuitSelector() : nullptr) {
    selector->stopAllActions();
    selector->hide();
  }
}

void KRMGameEngine::startTurnClock() { turnClock_ = engine::Director::getInstance().getTotalTime(); }

bool KRMGameEngine::isFastMove() const {
  return engine::Director::getInstance().getTotalTime() - turnClock_ <= kFastPlaySeconds;
}

}  // namespace dovrin
