// The client of the game service's lobby, and the owner of what one connection (or one offline game) needs:
// the socket, the invitation store, on the WiFi host the room server, and the table of the current game. It
// speaks the lobby protocol on the same connection as the table protocol, creates and joins tables, answers
// invitations and hands the table's messages to the table client.
#pragma once

#include <ctime>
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
class KRMGameEngine;
class KRMLobbyXMessageController;
class KRMModel;

class KRMLobby : public engine::Object, public KRMEFSocketDelegate, public ELocalRouterDelegate {
 public:
  /// The mark of a lobby message, as a rule its first field.
  static constexpr std::string_view kLobbyMark = "-10";
  /// The handshake that opens every connection; it carries no lobby mark.
  static constexpr int kHandshake = 102;
  /// The core code under which a push notification's invitation reaches the invitation store.
  static constexpr int kPushInvitationCore = 8;
  /// Seconds within which a grant must answer `createGame` (online, WiFi) and a WiFi `instantPlay`.
  static constexpr float kOnlineCreationTimeOut = 5.0f;
  static constexpr float kWifiCreationTimeOut = 10.0f;

  /// The handshake's fields for this member at this local time.
  static std::vector<std::string> handshakeFields(int memberId, const std::string& memberName,
                                                  const std::tm& local);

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
  /// Ends the current game, if any; so does releasing the lobby.
  void quitGame();

  // Queries.
  GameSettings getGameSettings() const { return settings_; }
  std::string getMemberID() const;
  void setMemberId(const std::string& id);
  std::string getMemberName() const { return memberName_; }
  /// Sender's member id -> game id -> invitation entry; null before `initWithHost`.
  engine::Ref<engine::Dictionary> invitations() const;
  KRMLobbyXMessageController* getInvitationStore() const { return invitationStore_.get(); }
  ELocalRouter* getRouter() const { return router_.get(); }
  /// The root object drops the room server with null when this device turns out to be a WiFi client.
  void setRouter(ELocalRouter* router);
  /// Whether the game-creation time-out is armed.
  bool isCreationTimeOutArmed() const { return creationArmed_; }
  KRMDovrinFacade* getFacade() const { return facade_.get(); }
  /// The app's model, which each table of this lobby is given (it reads the entry fee there).
  void setModel(KRMModel* model);
  KRMEFSocket* getSocket() const { return socket_.get(); }
  void parsePushNotification(const engine::Ref<engine::Dictionary>& notification);

  // Sending, for the table and the root object.
  /// Joins the fields with "," and ends them with "*".
  void sendMessage(const std::vector<std::string>& fields);
  void sendStringMessage(const std::string& text);
  /// The room server on the WiFi host, the socket elsewhere.
  virtual void sendLocalMessage(const std::string& text);

  // Received text: routing to the lobby or the table, and the lobby's own messages.
  /// One piece of a received batch. Virtual, like `sendLocalMessage`, so that what the routing hands on can
  /// be watched.
  virtual void parseMessage(const std::string& piece);
  void parseForGameEngine(const std::string& piece, const std::vector<std::string>* fields);
  void executeMessage(const std::vector<std::string>& fields);
  /// The time-out of `createGame` and of a WiFi `instantPlay`: "gameCreationError".
  void gameCreationFailed();
  /// An answer to an invitation: "result" is "yes" (from a push), "join" or "ignore" (a stored one).
  void gameInvitationHandler(engine::Dictionary* answer);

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
  virtual void setViewPort(engine::LayerColor* viewPort) {
    viewPort_ = engine::Ref<engine::LayerColor>(viewPort);
  }
  virtual bool getIsGuestAccount() const { return isGuestAccount_; }
  virtual void setIsGuestAccount(bool guest) { isGuestAccount_ = guest; }

 private:
  /// Quits the table without holding the lobby, which may be going.
  void endTable();
  using Fields = std::vector<std::string>;

  /// A new facade for the current settings, which builds the table.
  void openTable();
  void armCreationTimeOut(float seconds);
  void cancelCreationTimeOut();
  /// The grant's game id and seat, true when the message is a grant that can be used.
  bool decodeGrant(const Fields& fields, int& code, int& gameId, int& seat);
  void logGrant(int code) const;
  void relayGesture(const Fields& fields);
  /// The settings of a table joined by invitation, then its join request.
  void joinInvitedGame(const std::string& gameId);
  /// 504 core 11: this player's answer to the member who invited it.
  void answerInvitation(const std::string& inviterId, const std::string& gameId, bool accept);
  /// The WiFi filter before a text is split into pieces; false when the text stops there.
  bool filterWifiText(std::string& text);
  bool isWifiHost() const { return settings_.isWifi && router_; }
  bool isWifiClient() const { return settings_.isWifi && !router_; }
  KRMGameEngine* gameEngine() const;

  engine::Ref<KRMEFSocket> socket_;
  int memberId_ = 0;
  std::string memberName_;
  GameSettings settings_;
  engine::Ref<KRMDovrinFacade> facade_;
  engine::Ref<KRMModel> model_;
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
