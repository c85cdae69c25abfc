// The client of the table protocol for one game. It keeps a queue of incoming message texts and handles
// exactly one of them every 0.02 s, paces the table by putting client-only sleeps in front of its own queue,
// builds every outgoing table message and sends it to the offline rules engine, the WiFi room or the game
// service, runs the request for computer players and starts the seats' turn timers. The handling of each
// message code is spread over source files by subject: room and seating, the hand, the score.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/scene/Node.h"

namespace dovrin {

class KRMDovrinFacade;
class KRMDovrinGameLayer;
class KRMDataLocator;

class KRMGameEngine : public engine::Node {
 public:
  using Fields = std::vector<std::string>;
  static constexpr float kPumpInterval = 0.02f;
  static constexpr float kBotInterval = 30.0f;
  /// A move made within this many seconds of the turn counts as fast.
  static constexpr float kFastPlaySeconds = 2.0f;

  static engine::Ref<KRMGameEngine> create(KRMDovrinFacade* facade) {
    return engine::create<KRMGameEngine>(facade);
  }
  ~KRMGameEngine() override;

  bool init(KRMDovrinFacade* facade) { return initWithFacade(facade); }
  /// Reads the table's settings, starts the pump and the bot timer, observes "playAgain" and "leaveTable".
  bool initWithFacade(KRMDovrinFacade* facade);

  // The queue.
  /// A table message from the lobby, at the end of the queue.
  void addMessageToQueue(const std::string& text);
  /// The offline rules engine's reply: every non-empty piece between ";" at the end of the queue.
  void addOfflineQueueMessage(const std::string& reply);
  /// Holds everything behind it for `ticks` + 1 ticks.
  void addSleepFor(int ticks);
  /// The 0.02 s tick: handles the first message of the queue, if any.
  void checkMessages();
  void executeMessage(const Fields& fields);
  /// Joins the fields, marks and routes one outgoing message.
  void sendMessage(const Fields& fields);
  const std::vector<std::string>& getMessageQueue() const { return messageQueue_; }

  // The game.
  /// Shows the score board and sends the first join message.
  void initGame();
  void createBotTimer();
  void sendBotMessages();
  void checkTimers(int seat, int kind);
  /// The own turn timer ran out.
  void onTimerEnd();
  void showThePlayedCard(const std::string& card);
  void deal(int count);
  void initNewFattiyeh();
  void clearBetting(int seat);
  void setUserId(int id) { userId_ = id; }
  const std::array<int, 4>& getPlayingIDs() const { return playingIDs_; }
  void stopPoller();
  void quitGame();

  // The player's actions.
  void sitAt(int seat);
  void addOrvek(int seat);
  void addGeniusOrvek(int seat, int levelId);
  void kickPlayer(int seat);
  void standUp(int seat);
  void readyToPlay();
  void sendBet(int bid);
  void sendSuitType(const std::string& suit);
  void sendPlayedCard(const std::string& card);
  void playAll();
  void requestDraw();
  void requestRestartFattiyeh();
  void requestRestartGame();
  void drawConfirmed();
  void restartFatteyehConfirmed();
  void restartGameConfirmed();
  void drawCanceled();
  void restartFatteyehCanceled();
  void restartGameCanceled();
  void requestQuitGame();
  void sendChatMessage(const std::string& text);
  void showWifiJoinRequest(const std::string& joinMessage);
  void showRejected();

  // What the widgets read.
  int getUserId() const { return userId_; }
  int getGameId() const { return gameId_; }
  int getOwnSeat() const { return ownSeat_; }
  int getPlaySeat() const { return playSeat_; }
  int getSpectatorId() const { return spectatorId_; }
  int getTimerKind() const { return timerKind_; }
  bool isGameStarted() const { return gameStarted_; }
  const std::vector<std::string>& getMutedIds() const { return mutedIds_; }
  KRMDovrinFacade* getFacade() const { return facade_; }

 private:
  KRMDovrinGameLayer* scene() const;
  KRMDataLocator* locator() const;

  bool firstJoinPending_ = true;
  int userId_ = 0;
  int gameId_ = 0;
  int ownSeat_ = -1;
  int scoreToWin_ = 0;
  int requestedSeat_ = -1;
  int locationLevel_ = 0;
  int handNumber_ = 0;
  int redTally_ = 0;
  int blueTally_ = 0;
  int redBid_ = -1;
  int blueBid_ = -1;
  int targetScore_ = 0;
  int spectatorId_ = 0;
  std::string password_;
  std::array<int, 4> playingIDs_{};
  int playSeat_ = -1;
  int fastCardCount_ = 0;
  bool ownsContract_ = false;
  int creatorFlag_ = -1;
  std::vector<std::string> messageQueue_;
  int voteKind_ = 0;
  bool restartGameAvailable_ = true;
  bool restartDealAvailable_ = true;
  int timerKind_ = -1;
  bool gameReadyPending_ = true;
  bool readySent_ = false;
  int trickWinnerSeat_ = 0;
  std::vector<std::string> mutedIds_;
  /// The frame clock's reading at the last turn to play.
  double turnClock_ = 0;
  int gameOverCount_ = 0;
  int lastRowRed_ = 0;
  int lastRowBlue_ = 0;
  int entryFee_ = 0;
  bool feeSettled_ = false;
  bool itemMessagesSent_ = false;
  bool allReadySeen_ = false;
  bool gameStarted_ = false;
  KRMDovrinFacade* facade_ = nullptr;
};

}  // namespace dovrin
