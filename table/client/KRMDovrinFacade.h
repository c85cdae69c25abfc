// Ties one game together: a copy of the table's settings, and for as long as the player stays at the table
// the table state, the table scene, the table client and, offline, the rules engine in this process. Every
// table widget reaches the rest of the table through it.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/base/Ref.h"
#include "services/lobby/GameSettings.h"

namespace dovrin {

class EGameServer;
class KRMDataLocator;
class KRMDovrinGameLayer;
class KRMGameEngine;
class KRMLobby;
class KRMModel;

class KRMDovrinFacade : public engine::Object {
 public:
  /// The scene's tag in the lobby's view port.
  static constexpr int kSceneTag = 88;

  static engine::Ref<KRMDovrinFacade> create() { return engine::create<KRMDovrinFacade>(); }
  KRMDovrinFacade();
  bool init() { return true; }
  ~KRMDovrinFacade() override;

  /// Builds the table: state, scene, client, and offline the rules engine, whose opening batch it queues.
  bool initWithGameSettings(const GameSettings& settings, KRMLobby* lobby);

  KRMDovrinGameLayer* getDovrinGame() const { return dovrinGame_.get(); }
  KRMGameEngine* getGameEngine() const { return gameEngine_.get(); }
  KRMDataLocator* getDataLocator() const { return dataLocator_.get(); }
  KRMLobby* getLobby() const { return lobby_; }
  void setDovrinGame(KRMDovrinGameLayer* game);
  void setGameEngine(KRMGameEngine* engine);
  void setDataLocator(KRMDataLocator* locator);
  void setLobby(KRMLobby* lobby);

  virtual GameSettings getGameSettings() const { return gameSettings_; }
  /// The settings without a copy, for the table's own many reads.
  const GameSettings& settings() const { return gameSettings_; }
  virtual void setGameSettings(const GameSettings& settings) { gameSettings_ = settings; }
  /// The turn time of message 19.
  void setGameTimer(int seconds);

  /// Offline: the rules engine's reply to one message.
  std::string sendLocalServerMessage(const std::string& text);
  /// Offline: empties the client's queue, so that nothing of the old game plays into the new one, then a
  /// new rules engine starts a new game with the same score to win.
  void restartOfflineGame();
  /// Offline: the rules engine in this process; null online and on WiFi.
  const EGameServer* getOfflineServer() const { return offlineServer_.get(); }
  void sendAddGeniusOrvek(int seat, int levelId);
  /// Ends the table; safe to call from inside the table's own tick or a widget's handler.
  void quitGame();

  /// The signed-in member's model, whose selected location gives the table's entry fee.
  void setModel(KRMModel* model);
  KRMModel* getModel() const { return model_.get(); }
  /// The "EntryGL" number of the selected location; 0 when there is no model, location or fee.
  int getEntryFee() const;

 private:
  /// A new rules engine, started with the score to win; its opening batch goes to the client's queue.
  void startOfflineServer();

  engine::Ref<KRMDovrinGameLayer> dovrinGame_;
  engine::Ref<KRMGameEngine> gameEngine_;
  engine::Ref<KRMDataLocator> dataLocator_;
  /// Not retained: the lobby owns this facade and quits its table before it goes.
  KRMLobby* lobby_ = nullptr;
  std::unique_ptr<EGameServer> offlineServer_;
  GameSettings gameSettings_;
  engine::Ref<KRMModel> model_;
};

}  // namespace dovrin
