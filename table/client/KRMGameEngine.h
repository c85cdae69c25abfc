// The client of the table protocol for one game. It keeps a queue of incoming message texts and handles
// exactly one of them every 0.02 s, paces the table by putting client-only sleeps in front of its own queue,
// builds every outgoing table message and sends it to the offline rules engine, the WiFi room or the game
// service, runs the request for computer players and starts the seats' turn timers. The handling of each
// message code is spread over source files by subject: room and seating, the hand, the score.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Node.h"
#include "rules/protocol/TableCode.h"
#include "rules/protocol/TableMessage.h"
#include "services/lobby/GameSettings.h"

namespace dovrin {

class KRMDovrinFacade;
class KRMDovrinGameLayer;
class KRMDataLocator;
class KRMCardHolder;
class KRMCharacter;
class KRMScoreSheet;
class KRMTabView;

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

  using engine::Node::init;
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
  /// Drops every waiting message, so that nothing of an old game plays into a new one.
  void clearMessageQueue() { messageQueue_.clear(); }
  /// A text split on ",", empty fields kept: "27,1," gives "27", "1" and "".
  static Fields splitFields(const std::string& text);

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
  int getHandNumber() const { return handNumber_; }
  int getRedBid() const { return redBid_; }
  int getBlueBid() const { return blueBid_; }
  int getVoteKind() const { return voteKind_; }
  int getFastCardCount() const { return fastCardCount_; }
  KRMDovrinFacade* getFacade() const { return facade_.get(); }

  /// The vote this client asked for or answered.
  enum Vote : int { kNoVote = 0, kDrawVote = 1, kRestartDealVote = 2, kRestartGameVote = 3 };

  /// Messages that exist only inside the queue: the pacing of the table.
  enum class Pacing : int {
    Sleep = 402,
    ResetTallies = 407,
    SleepTick = 408,
    TrickWinner = 409,
    ClearIndicators = 410,
    PickSuit = 10001,
    ShowBid = 10002,
    ShowCard = 10003,
  };
  using Handle = void (KRMGameEngine::*)(const Fields&);
  /// Which field of a message must be a seat 0..3 (`OwnerSeat`: field 1 may also be -1, nobody).
  enum class Seat { None, Field1, Field2, OwnerSeat };
  /// What the door checks before a handler runs: the fields after the code, the seat field, and for the
  /// counted messages (the spectators, the score rows) how many fields each counted entry takes after the
  /// count in field 1.
  struct Handler {
    constexpr Handler(TableCode code, int fields, Seat seat, Handle handle, int perCount = 0)
        : code(static_cast<int>(code)), fields(fields), seat(seat), handle(handle), perCount(perCount) {}
    constexpr Handler(Pacing code, int fields, Seat seat, Handle handle)
        : Handler(static_cast<TableCode>(code), fields, seat, handle) {}

    int code;
    int fields;
    Seat seat;
    Handle handle;
    int perCount;
  };

 private:
  static const Handler* findHandler(int code);
  KRMDovrinGameLayer* scene() const;
  KRMDataLocator* locator() const;
  const GameSettings& settings() const;
  bool isOffline() const;
  bool isWifi() const;
  bool isOnline() const;
  bool isWifiHost() const;
  /// Whether the door lets the message through to its handler.
  static bool admits(const Handler& handler, const Fields& fields);
  void pushFront(const std::string& text);
  /// A pacing entry: its code and fields, as a message text.
  template <class... Values>
  static std::string pacing(Pacing code, const Values&... values) {
    return TableMessage(static_cast<TableCode>(code), values...);
  }
  void sleepRandom(int base);
  void playSound(const std::string& path);
  void addSystemLine(const std::string& text);
  std::string rosterName(const std::string& memberId) const;
  /// A request to bid, to name the trump or to play: the answer to it is timed on the frame clock from now.
  void startTurnClock();
  /// Whether the move answered now counts as fast: within two seconds of its request.
  bool isFastMove() const;
  void sendMove(TableCode code, const std::string& value, bool countCard);
  void finishOwnMove();
  void observeNotifications();
  void onPlayAgain();
  void onLeaveTable();
  void sendWornItem();
  void sendEntryFee();
  KRMCardHolder* hand() const;
  KRMCharacter* ownFigure() const;
  KRMScoreSheet* scoreSheet() const;
  KRMTabView* tabView() const;
  /// Stops the trump selector's slide and hides it.
  void hideSuitSelector();

  // Room and seating (KRMGameEngine_room.cpp).
  void onStage(const Fields& fields);
  void onSeatIds(const Fields& fields);
  void onSpectators(const Fields& fields);
  void onReadyFlags(const Fields& fields);
  void onStatusFlag(const Fields& fields);
  void onTakeSeat(const Fields& fields);
  void onComputerSeated(const Fields& fields);
  void onRemoveFromSeat(const Fields& fields);
  void onKickedOut(const Fields& fields);
  void onPlayerQuit(const Fields& fields);
  void onMuted(const Fields& fields);
  void onJoinedAsSpectator(const Fields& fields);
  void onAssignedId(const Fields& fields);
  void onPlayerRecord(const Fields& fields);
  void onJoinDeclined(const Fields& fields);

  // The hand (KRMGameEngine_play.cpp).
  void onContract(const Fields& fields);
  void onHand(const Fields& fields);
  void onTrickWinner(const Fields& fields);
  void onTricksTaken(const Fields& fields);
  void onBidRequest(const Fields& fields);
  void onPlayRequest(const Fields& fields);
  void onTrumpRequest(const Fields& fields);
  void onClaimOffer(const Fields& fields);
  void onDealRequest(const Fields& fields);
  void onClaimed(const Fields& fields);
  void onCardPlayed(const Fields& fields);
  void onTrumpNamed(const Fields& fields);
  void onBidMade(const Fields& fields);
  void onTimedOutMove(const Fields& fields);

  // The score, the end of a hand and of the game, texts (KRMGameEngine_score.cpp).
  void onHandNumber(const Fields& fields);
  void onTotals(const Fields& fields);
  void onSuddenDeath(const Fields& fields);
  void onScoreHistory(const Fields& fields);
  void onInGameMessage(const Fields& fields);
  void onTurnTime(const Fields& fields);
  void onBackground(const Fields& fields);
  void onChat(const Fields& fields);
  void onQuitWarning(const Fields& fields);
  void onGameOver(const Fields& fields);
  void onAllPassed(const Fields& fields);
  void onHandOver(const Fields& fields);
  void onNewGame(const Fields& fields);
  void onStopTimers(const Fields& fields);
  void onFastPlayQuery(const Fields& fields);
  void onWinnings(const Fields& fields);
  void onWinningsAgain(const Fields& fields);
  void onFastPlayNotice(const Fields& fields);
  void playRoundSound();
  void playMatchSound(bool redWon);
  void countGameOver();

  // Pacing (KRMGameEngine.cpp).
  void onSleep(const Fields& fields);
  void onSleepTick(const Fields& fields);
  void onPacedTrickWinner(const Fields& fields);
  void onPacedClearIndicators(const Fields& fields);
  void onResetTallies(const Fields& fields);
  void onPacedPickSuit(const Fields& fields);
  void onPacedBid(const Fields& fields);
  void onPacedCard(const Fields& fields);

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
  int voteKind_ = kNoVote;
  bool restartGameAvailable_ = true;
  bool restartDealAvailable_ = true;
  int timerKind_ = -1;
  bool gameReadyPending_ = true;
  bool readySent_ = false;
  int trickWinnerSeat_ = 0;
  std::vector<std::string> mutedIds_;
  /// The frame clock's reading at the last request to move; before the first one no move counts as fast.
  double turnClock_ = -std::numeric_limits<double>::infinity();
  int gameOverCount_ = 0;
  int lastRowRed_ = 0;
  int lastRowBlue_ = 0;
  int entryFee_ = 0;
  bool feeSettled_ = false;
  bool itemMessagesSent_ = false;
  bool allReadySeen_ = false;
  bool gameStarted_ = false;
  /// Not retained: the facade owns this client. Weak, so that nothing reaches it once the table is gone.
  engine::WeakRef<KRMDovrinFacade> facade_;
  bool stopped_ = false;
};

}  // namespace dovrin
