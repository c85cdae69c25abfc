// The client of the game service's lobby, and the owner of what one connection (or one offline game) needs:
// the socket, the invitation store, on the WiFi host the room server, and the table of the current game. It
// speaks the lobby protocol on the same connection as the table protocol, creates and joins tables, answers
// invitations and hands the table's messages to the table client.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/LayerColor.h"
#include "rules/room/ELocalRouterDelegate.h"
#include "services/lobby/GameSettings.h"
#include "services/socket/KRMEFSocketDelegate.h"

namespace dovrin {

class ELocalRouter;
class KRMDovrinFacade;
class KRMEFSocket;
class KRMLobbyXMessageController;

class KRMLobby : public engine::Object, public KRMEFSocketDelegate, public ELocalRouterDelegate {
 public:
  static engine::Ref<KRMLobby> create() { return engine::create<KRMLobby>(); }
  KRMLobby();
  bool init() { return true; }
  ~KRMLobby() override;

  // Set-up, by the root object; the mode is set before `initWithHost` or `initOfflineLobby`.
  void setupOnlineMode();
  void setupOfflineMode();
  /// WiFi: creates the room server and becomes its delegate; a WiFi client then clears it with `setRouter`.
  void setupLocalMode();
  bool initWithHost(const std::string& host, int port, int memberId, const std::string& memberName,
                    engine::LayerColor* viewPort, bool isGuest, int gender, int orvekLevel);
  void connect();
  /// Builds the offline table at once.
  void initOfflineLobby(int score, const std::string& name, int gender, engine::LayerColor* viewPort);
  void createGame(int score, int turnTime, const std::string& password, const std::string& friends,
                  int backgroundId, int gameTypeId);
  void instantPlay(int score, int turnTime, const std::string& minPrestige, const std::string& friends,
                   int gameTypeId);
  /// Ends the current game, if any.
  void quitGame();

  // Queries.
  GameSettings getGameSettings() const { return settings_; }
  std::string getMemberID() const;
  void setMemberId(const std::string& id);
  std::string getMemberName() const { return memberName_; }
  const engine::Ref<engine::Dictionary>& invitations() const;
  ELocalRouter* getRouter() const { return router_.get(); }
  /// Does not retain: the root object decides who releases the room server.
  void setRouter(ELocalRouter* router);
  KRMDovrinFacade* getFacade() const { return facade_.get(); }
  KRMEFSocket* getSocket() const { return socket_.get(); }
  void parsePushNotification(const engine::Ref<engine::Dictionary>& notification);

  // Sending, for the table and the root object.
  /// Joins the fields with "," and ends them with "*".
  void sendMessage(const std::vector<std::string>& fields);
  void sendStringMessage(const std::string& text);
  /// The room server on the WiFi host, the socket elsewhere.
  void sendLocalMessage(const std::string& text);

  // Received text: routing to the lobby or the table, and the lobby's own messages.
  void parseMessage(const std::string& piece);
  void parseForGameEngine(const std::string& piece, const std::vector<std::string>* fields);
  void executeMessage(const std::vector<std::string>& fields);

  // Room-server delegate.
  void onRouterError() override;
  void onRouterConnected(ELocalRouter* router) override;
  void onRouterData(ELocalRouter* router, const std::string& text) override;
  void onUnicastRouterData(ELocalRouter* router, const std::string& peer, const std::string& text) override;
  // Socket delegate.
  void OnError() override;
  void OnConnected(KRMEFSocket* socket) override;
  void OnData(KRMEFSocket* socket, const std::string& text) override;

  virtual int getOrvekLevel() const { return orvekLevel_; }
  virtual void setOrvekLevel(int level) { orvekLevel_ = level; }
  virtual engine::LayerColor* getViewPort() const { return viewPort_.get(); }
  virtual void setViewPort(engine::LayerColor* viewPort) { viewPort_ = viewPort; }
  virtual bool getIsGuestAccount() const { return isGuestAccount_; }
  virtual void setIsGuestAccount(bool guest) { isGuestAccount_ = guest; }

 private:
  engine::Ref<KRMEFSocket> socket_;
  int memberId_ = 0;
  std::string memberName_;
  GameSettings settings_;
  engine::Ref<KRMDovrinFacade> facade_;
  bool creationArmed_ = false;
  engine::Ref<KRMLobbyXMessageController> invitationStore_;
  engine::Ref<ELocalRouter> router_;
  bool pendingUserId_ = false;
  std::string inviterId_;
  bool isGuestAccount_ = false;
  int orvekLevel_ = 0;
  engine::Ref<engine::LayerColor> viewPort_;
};

}  // namespace dovrin
