/*
 * Builds the parts of one table, links them and takes them down again. Each part gets this facade
 * and reaches the others through it, so the order of creation decides what a part can already
 * find. Offline, a local game server stands in for the online service: its opening message goes
 * into the game engine's queue, and later messages to it are answered directly. quitGame releases
 * the parts, after which the relaying methods do nothing or return an empty reply.
 */
#include "table/client/KRMDovrinFacade.h"

#include "rules/offline/EGameServer.h"
#include "services/lobby/KRMLobby.h"
#include "services/model/KRMModel.h"
#include "services/roster/KRMUsersList.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMGameEngine.h"
#include "table/client/TableFields.h"
#include "table/scene/KRMDovrinGameLayer.h"

namespace dovrin {
namespace {

constexpr const char* kEntryFeeKey = "EntryGL";

}  // namespace

KRMDovrinFacade::KRMDovrinFacade() = default;

KRMDovrinFacade::~KRMDovrinFacade() = default;

bool KRMDovrinFacade::initWithGameSettings(const GameSettings& settings, KRMLobby* lobby) {
  gameSettings_ = settings;
  setLobby(lobby);
  dataLocator_ = KRMDataLocator::create(this);
  if (!dataLocator_) return false;
  // The offline player's name is in the roster before the scene is created.
  if (settings.isOffline) dataLocator_->getUsersList()->setOfflineName(settings.offlineName, settings.gender);
  dovrinGame_ = KRMDovrinGameLayer::create(this);
  if (!dovrinGame_) return false;
  if (lobby != nullptr && lobby->getViewPort() != nullptr)
    lobby->getViewPort()->addChild(dovrinGame_, 0, kSceneTag);
  gameEngine_ = KRMGameEngine::create(this);
  if (!gameEngine_) return false;
  if (lobby != nullptr && lobby->getIsGuestAccount()) {
    dataLocator_->getUsersList()->addOfflineUser(lobby->getMemberID(), lobby->getMemberName(),
                                                 settings.gender);
  }
  // Last, because the opening message of the offline server is queued in the game engine and would
  // be lost without one.
  if (settings.isOffline) {
    startOfflineServer();
  } else {
    gameEngine_->initGame();
  }
  return true;
}

void KRMDovrinFacade::setDovrinGame(KRMDovrinGameLayer* game) { dovrinGame_ = engine::Ref(game); }
void KRMDovrinFacade::setGameEngine(KRMGameEngine* engine) { gameEngine_ = engine::Ref(engine); }
void KRMDovrinFacade::setDataLocator(KRMDataLocator* locator) { dataLocator_ = engine::Ref(locator); }
void KRMDovrinFacade::setLobby(KRMLobby* lobby) { lobby_ = lobby; }

void KRMDovrinFacade::setGameTimer(int seconds) { gameSettings_.turnTime = seconds; }

int KRMDovrinFacade::getEntryFee() const {
  // The fee is 0 as long as no model, user model or selected location is set.
  if (!model_ || !model_->getuserModel()) return 0;
  const engine::Ref<engine::Dictionary>& location = model_->getuserModel()->getSelectedLocation();
  return location ? toNumber(location->getString(kEntryFeeKey)) : 0;
}

void KRMDovrinFacade::setModel(KRMModel* model) { model_ = engine::Ref(model); }

std::string KRMDovrinFacade::sendLocalServerMessage(const std::string& text) {
  std::string reply;
  // With no offline server, as in an online game or after quitGame, the reply stays empty.
  if (offlineServer_) offlineServer_->SendMessageToExe(reply, text);
  return reply;
}

void KRMDovrinFacade::startOfflineServer() {
  offlineServer_ = std::make_unique<EGameServer>();
  const std::string opening = offlineServer_->Start(gameSettings_.scoreToWin);
  if (gameEngine_) gameEngine_->addOfflineQueueMessage(opening);
}

void KRMDovrinFacade::restartOfflineGame() {
  if (!gameSettings_.isOffline) return;
  // The queue is cleared before the new server starts: old messages must not play ahead of the new
  // game, and clearing later would throw away the new opening message.
  if (gameEngine_) gameEngine_->clearMessageQueue();
  offlineServer_.reset();
  startOfflineServer();
}

void KRMDovrinFacade::sendAddGeniusOrvek(int seat, int levelId) {
  if (gameEngine_) gameEngine_->addGeniusOrvek(seat, levelId);
}

void KRMDovrinFacade::quitGame() {
  // Keeps this object alive to the end of the method, since releasing the parts could drop the
  // last reference to it.
  const engine::Ref<KRMDovrinFacade> keep(this);
  if (const engine::Ref<KRMGameEngine> engine = gameEngine_) {
    // The engine quits while the locator and the scene are still reachable through the facade. The
    // local reference keeps it alive during the call, and a second quitGame finds null and skips
    // this step.
    engine->quitGame();
    gameEngine_ = nullptr;
  }
  dataLocator_ = nullptr;
  if (const engine::Ref<KRMDovrinGameLayer> game = dovrinGame_) {
    // Cleared before the removal, so that code run while the scene is being removed no longer
    // finds it through the facade.
    dovrinGame_ = nullptr;
    game->removeFromParent(true);
  }
  lobby_ = nullptr;
  offlineServer_.reset();
}

}  // namespace dovrin
