// The messages that fill and empty the table: the stage, who sits where, spectators, ready states, seating,
// computer players, kicks, members leaving, mutes, the spectator id that starts the join, the WiFi room.
#include <algorithm>

#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "rules/room/ELocalRouter.h"
#include "screens/store/KRMStoreView.h"
#include "services/lobby/KRMLobby.h"
#include "services/roster/KRMUserValueObject.h"
#include "services/roster/KRMUsersList.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/client/TableFields.h"
#include "table/hand/KRMCardHolder.h"
#include "table/hand/KRMScoreBar.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMCharacter.h"

namespace dovrin {
namespace {

constexpr const char* kWifiHostId = "5000";
constexpr int kOrvekId = 404;
constexpr int kBiddingStage = 2;
constexpr int kNoMutes = -1;
constexpr const char* kJoinMaleSound = "Sounds/Dovrin_PlayerJoinTable_1.mp3";
constexpr const char* kJoinFemaleSound = "Sounds/Dovrin_PlayerJoinTableFemale_1.mp3";
constexpr const char* kOrvekSound = "Sounds/orvek.mp3";

/// The level value of each table location, by background index + 1.
constexpr int kLocationLevels[] = {0,   0,   1,   3,   4,   7,   12,   27,   30,   44,  82,
                                   124, 147, 277, 350, 520, 700, 1000, 1400, 1700, 2500};

int locationLevel(int backgroundId) {
  const int index = backgroundId + 1;
  return index >= 1 && index < int(std::size(kLocationLevels)) ? kLocationLevels[index] : 0;
}

/// A seat's ready flag of message 16: ready only when it is 1.
int readyFlag(const std::vector<std::string>& fields, int seat) {
  return numberAt(fields, seat + 1) == 1 ? 1 : 0;
}

bool containsNumber(const std::vector<std::string>& ids, const std::string& id) {
  const int value = toNumber(id);
  return std::any_of(ids.begin(), ids.end(),
                     [value](const std::string& other) { return toNumber(other) == value; });
}

}  // namespace

void KRMGameEngine::onStage(const Fields& fields) {
  KRMDovrinFacade* facade = getFacade();
  KRMLobby* lobby = facade != nullptr ? facade->getLobby() : nullptr;
  if (isWifiHost() && locator() != nullptr) {
    KRMUsersList* roster = locator()->getUsersList();
    roster->addOfflineUser(kWifiHostId, lobby->getMemberName(), settings().gender);
    if (const engine::Ref<KRMUserValueObject> host = roster->userByIdent(kWifiHostId)) {
      lobby->getRouter()->addNewPlayer("201," + lobby->getMemberID() + "," + host->getDisplayName() + "," +
                                       field(host->getGender()) + ";");
    }
  } else if (isWifi() && lobby != nullptr) {
    userId_ = toNumber(lobby->getMemberID());
  }
  KRMDovrinGameLayer* table = scene();
  if (table == nullptr) return;
  if (table->getSuitSelector() != nullptr) {
    hideSuitSelector();
    for (int seat = 0; seat < KRMDataLocator::kSeats; ++seat) table->setGameDovrinLabel("", seat);
  }
  if (KRMScoreBar* bar = table->getScoreBar()) bar->reset();
  if (KRMCardHolder* hand = table->getCardsHolder()) hand->reset();
  if (numberAt(fields, 1) == kBiddingStage) {
    table->playCounting();
  } else {
    table->pauseCounting();
  }
}

void KRMGameEngine::onSeatIds(const Fields& fields) {
  KRMDataLocator* state = locator();
  if (state == nullptr) return;
  ownSeat_ = -1;
  bool someoneSeated = false;
  for (int seat = 0; seat < KRMDataLocator::kSeats; ++seat) {
    const std::string& identity = fields[seat + 1];
    const int id = toNumber(identity);
    if (id == userId_) ownSeat_ = seat;
    playingIDs_[seat] = id;
    if (id > 0) {
      if (const engine::Ref<KRMUserValueObject> user = state->getUsersList()->addUser(identity)) {
        user->setSeatNumber(seat);
      }
      someoneSeated = true;
    } else if (KRMUserValueObject* user = state->userAt(seat)) {
      user->setSeatNumber(KRMUserValueObject::kNoSeat);
      state->getPlayingUsers()[seat] = nullptr;
      if (KRMCharacter* figure = scene() != nullptr ? scene()->getCharacter(seat) : nullptr) {
        figure->showSheesha(KRMUserValueObject::kNoItem);
      }
    }
    state->getPlayingUsersIdentifiers()[seat] = identity;
  }
  if (isOffline()) ownSeat_ = 0;
  state->setSeatNumber(ownSeat_);
  state->updatePlayingUsers();
  if (gameReadyPending_ && someoneSeated) {
    navigate(action::kGameReady, {{"seat", field(ownSeat_)}});
    gameReadyPending_ = false;
  }
  KRMDovrinGameLayer* table = scene();
  if (table == nullptr) return;
  table->drawGameRoomUsers();
  if (ownSeat_ == -1 && !isWifi() && table->getCardsHolder() != nullptr) table->getCardsHolder()->reset();
}

void KRMGameEngine::onSpectators(const Fields& fields) {
  KRMDataLocator* state = locator();
  if (state == nullptr) return;
  for (auto id = fields.begin() + 2; id != fields.end(); ++id) state->getUsersList()->addUser(*id);
}

void KRMGameEngine::onReadyFlags(const Fields& fields) {
  const int r0 = readyFlag(fields, 0), r1 = readyFlag(fields, 1), r2 = readyFlag(fields, 2),
            r3 = readyFlag(fields, 3);
  KRMDovrinGameLayer* table = scene();
  if (table != nullptr) {
    if (ownSeat_ == 0) {
      table->updateReadyStates(r0, r1, r2, r3);
    } else {
      table->updateNonHostReadyStates(r0, r1, r2, r3);
    }
  }
  gameStarted_ = r0 + r1 + r2 + r3 == KRMDataLocator::kSeats;
  if (gameStarted_) {
    allReadySeen_ = true;
  } else if (table != nullptr) {
    table->stopAllTimers();
  }
  if (ownSeat_ < 0 || readyFlag(fields, ownSeat_) == 1) {
    if (table != nullptr) table->hideReady(true);
  } else if (isWifi()) {
    if (table != nullptr) table->hideReady(false);
  } else if (!readySent_) {
    readyToPlay();
  }
  if (gameStarted_ && !itemMessagesSent_) sendWornItem();
  if (gameStarted_ && !feeSettled_) sendEntryFee();
}

void KRMGameEngine::sendWornItem() {
  itemMessagesSent_ = true;
  KRMDataLocator* state = locator();
  KRMUserValueObject* user = state != nullptr ? state->userAt(ownSeat_) : nullptr;
  if (user == nullptr || user->getSheeshaID() == KRMUserValueObject::kNoItem) return;
  const int item = user->getSheeshaID();
  engine::Settings& stored = engine::Settings::getInstance();
  const int closetId = toNumber(stored.getStringForKey("1" + field(item)));
  const GameSettings& game = settings();
  sendMessage({field(TableCode::WornItem), field(game.gameId), field(game.memberId), field(ownSeat_),
               field(closetId), user->getSheeshaAttributes()});
  KRMStoreView::deductSheeshaUsed(item);
}

void KRMGameEngine::sendEntryFee() {
  entryFee_ = 0;
  if (KRMDovrinFacade* facade = getFacade()) entryFee_ = facade->getEntryFee();
  if (ownSeat_ < 0) {
    feeSettled_ = true;
    return;
  }
  const GameSettings& game = settings();
  sendMessage({field(TableCode::EntryFee), field(game.memberId), field(game.gameId),
               field(game.backgroundId + 1), field(entryFee_)});
}

void KRMGameEngine::onStatusFlag(const Fields& fields) {
  KRMDataLocator* state = locator();
  if (state == nullptr) return;
  if (const engine::Ref<KRMUserValueObject> user = state->getUsersList()->userByIdent(fields[1])) {
    user->setAnnounceStatus(numberAt(fields, 2) == 1 ? KRMUserValueObject::kAnnounceJoin
                                                     : KRMUserValueObject::kAnnounceLeave);
  }
}

void KRMGameEngine::onTakeSeat(const Fields& fields) {
  const int seat = numberAt(fields, 2);
  KRMDovrinGameLayer* table = scene();
  if (numberAt(fields, 1) == spectatorId_ && playSeat_ == -1) {
    playSeat_ = seat;
    readySent_ = false;
    if (requestedSeat_ > 0 && table != nullptr) table->hideReady(false);
  }
  KRMDataLocator* state = locator();
  KRMUserValueObject* user = state != nullptr ? state->userAt(seat) : nullptr;
  if (!isWifi() && user != nullptr) {
    if (user->getGender() == 1) playSound(kJoinMaleSound);
    if (user->getGender() == 0) playSound(kJoinFemaleSound);
  }
  if (table != nullptr) table->stopAllTimers();
}

void KRMGameEngine::onComputerSeated(const Fields& /*fields*/) {
  if (KRMDovrinGameLayer* table = scene()) table->stopAllTimers();
  playSound(kOrvekSound);
}

std::string KRMGameEngine::rosterName(const std::string& memberId) const {
  KRMDataLocator* state = locator();
  if (state == nullptr) return {};
  const engine::Ref<KRMUserValueObject> user = state->getUsersList()->userByIdent(memberId);
  return user ? user->getDisplayName() : std::string();
}

void KRMGameEngine::onRemoveFromSeat(const Fields& fields) {
  const int seat = numberAt(fields, 1);
  if (seat == playSeat_) {
    navigate(action::kQuitGameWithMessage, {{"message", localizedText(TextId::KickedByHost)}});
    return;
  }
  KRMDataLocator* state = locator();
  if (KRMUserValueObject* user = state != nullptr ? state->userAt(seat) : nullptr) {
    addSystemLine(localizedText(TextId::HostHasKicked) + " " + user->getDisplayName() + " " +
                  localizedText(TextId::OutOfTheTable));
  }
}

void KRMGameEngine::onKickedOut(const Fields& fields) {
  const int member = numberAt(fields, 1);
  if (member == kOrvekId) return;
  if (member == userId_) {
    navigate(action::kQuitGameWithMessage, {{"message", localizedText(TextId::KickedByHost)}});
    return;
  }
  const std::string name = rosterName(fields[1]);
  if (!name.empty()) {
    addSystemLine(localizedText(TextId::HostHasKicked) + " " + name + " " +
                  localizedText(TextId::OutOfTheTable));
  }
}

void KRMGameEngine::onPlayerQuit(const Fields& fields) {
  if (!isWifi() || fields[2].rfind(kWifiHostId, 0) != 0) return;
  const engine::Ref<KRMGameEngine> keep(this);
  if (KRMDovrinGameLayer* table = scene()) table->forceQuit();
  navigate(action::kWifiHostQuitGame);
}

void KRMGameEngine::onMuted(const Fields& fields) {
  const std::vector<std::string> before = std::move(mutedIds_);
  mutedIds_.clear();
  if (numberAt(fields, 1) != kNoMutes) mutedIds_.assign(fields.begin() + 1, fields.end());
  const auto announce = [this](const std::string& id, TextId own, TextId other) {
    if (toNumber(id) == userId_) {
      addSystemLine(localizedText(own));
      return;
    }
    const std::string name = rosterName(id);
    if (!name.empty()) addSystemLine(localizedText(other) + " " + name);
  };
  for (const std::string& id : mutedIds_) {
    if (!containsNumber(before, id)) announce(id, TextId::MutedByHost, TextId::HostHasMuted);
  }
  for (const std::string& id : before) {
    if (!containsNumber(mutedIds_, id)) announce(id, TextId::UnmutedByHost, TextId::HostHasUnmuted);
  }
}

void KRMGameEngine::onJoinedAsSpectator(const Fields& fields) {
  restartGameAvailable_ = restartDealAvailable_ = true;
  spectatorId_ = numberAt(fields, 1);
  if (firstJoinPending_) {
    firstJoinPending_ = false;
    const GameSettings& game = settings();
    locationLevel_ = locationLevel(game.backgroundId);
    feeSettled_ = itemMessagesSent_ = false;
    sendMessage({field(TableCode::Hello), field(spectatorId_), field(userId_), field(gameId_),
                 field(creatorFlag_), field(scoreToWin_), "false", password_, field(locationLevel_),
                 field(game.turnTime), field(game.backgroundId + 1), "1"});
  } else {
    playSeat_ = -1;
  }
  if (requestedSeat_ < 0) {
    if (KRMDovrinGameLayer* table = scene()) table->hideReady(true);
    return;
  }
  sendMessage({field(TableCode::TakeSeat), field(spectatorId_), field(requestedSeat_)});
  playSeat_ = requestedSeat_;
  requestedSeat_ = -1;
}

void KRMGameEngine::onAssignedId(const Fields& fields) {
  if (!isWifi()) return;
  userId_ = spectatorId_ = numberAt(fields, 1);
}

void KRMGameEngine::onPlayerRecord(const Fields& fields) {
  if (!isWifi() || locator() == nullptr) return;
  locator()->getUsersList()->addOfflineUser(fields[1], fields[2], numberAt(fields, 3));
}

void KRMGameEngine::onJoinDeclined(const Fields& /*fields*/) {
  if (isWifi()) showRejected();
}

}  // namespace dovrin
