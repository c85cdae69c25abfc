// The table scene of one game: every table widget, placed over a tilting background. The table client and
// the table state call its operations to show what happens at the table, and each forwards to the widget
// that shows it. It is spread over source files by subject: the seats, the hand and bidding, the
// indicators, the score sheet and messages, the side buttons, the gestures.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/KRMAbstractView.h"
#include "foundation/kit/KRMBasePopup.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMBurstIndicator;
class KRMButton;
class KRMCardHolder;
class KRMCharacter;
class KRMChatHistory;
class KRMClapAnimation;
class KRMFlirtAnimation;
class KRMGameEngine;
class KRMGestureAnimation;
class KRMGenericMessagePopup;
class KRMGesturesView;
class KRMGoodPlayAnimation;
class KRMHistoryTab;
class KRMPlayAllView;
class KRMPlayerOptions;
class KRMPunchAnimation;
class KRMReadyButton;
class KRMSandalAnimation;
class KRMScoreBar;
class KRMScoreInfo;
class KRMScoreSheetHolder;
class KRMSuddenDeathView;
class KRMSuitIndicator;
class KRMSuitSelector;
class KRMTable;
class KRMTableIndicators;
class KRMUILayer;
class KRMUILayersContainer;
class KrmHighFiveAnimation;
class KrmSlapAnimation;

class KRMDovrinGameLayer : public KRMAbstractView {
 public:
  static constexpr int kSeats = 4;
  static constexpr int kNoGesture = -1;

  static engine::Ref<KRMDovrinGameLayer> create(KRMDovrinFacade* facade) {
    return engine::create<KRMDovrinGameLayer>(facade);
  }
  /// Out of line, where every widget's class is complete.
  KRMDovrinGameLayer();
  ~KRMDovrinGameLayer() override;

  using KRMAbstractView::init;
  bool init(KRMDovrinFacade* facade) { return initWithFacade(facade); }
  /// Builds every widget, in drawing order.
  bool initWithFacade(KRMDovrinFacade* facade);

  virtual void setInAppPurchasePopup(engine::Node* popup);
  virtual KRMSuitSelector* getSuitSelector() const { return suitSelector_.get(); }
  virtual void setSuitSelector(KRMSuitSelector* selector);
  virtual KRMScoreBar* getScoreBar() const { return scoreBar_.get(); }
  virtual void setScoreBar(KRMScoreBar* bar);
  virtual KRMCardHolder* getCardsHolder() const { return cardsHolder_.get(); }
  virtual void setCardsHolder(KRMCardHolder* holder);

  // Seats and players (KRMDovrinGameLayer_seats.cpp).
  void drawGameRoomUsers();
  void updateReadyStates(int r0, int r1, int r2, int r3);
  void updateNonHostReadyStates(int r0, int r1, int r2, int r3);
  void showAvatarLoadingAt(int seat);
  void showAvatarLoadingAt(int seat, int levelId);
  void putGlowOn(int seat);
  void playerSays(int seat, const std::string& text);
  void hideBubbles();
  void setGameDovrinLabel(const std::string& text, int seat);
  void showGLFastPlay(const std::string& text, int kind, int seat);
  void stopAllTimers();
  /// `target` is the table client for the seat that plays from this device, else null.
  void startTimer(int seat, float seconds, KRMGameEngine* target);

  // Bidding, trump and the hand (KRMDovrinGameLayer_play.cpp).
  void drawTurnToBet(int seat, int minimumBid, bool own);
  void removeBetting();
  void drawDovrinScoreBar(int owner, int bid, const std::string& suit);
  void drawPickSuit(int seat, bool own);
  void removePickingSuit();
  void drawDovrinPlayCard(int seat, const std::string& suit, bool own);
  void drawCardsHolder(const std::vector<std::string>& codes);
  void disableCardPlaying();
  void removeBetAndCardConfirmation();
  void drawScoreBarWithBottomScore(int first, int firstColor, int second, int secondColor);
  /// "H" 0, "D" 1, "S" 2, "C" 3, anything else -1.
  static int getDovrinSuitType(std::string_view letter);

  // Bids and cards on the table, the claim, the score board and the ready button
  // (KRMDovrinGameLayer_indicators.cpp).
  void drawBetAt(int seat, int bid);
  void pickingCard(bool picking);
  void showBurst(bool shown);
  void playAllCards();
  void displayBurstRoutine(const std::vector<std::string>& codes);
  void drawPlayerPlayedCard(int seat, const std::string& card);
  void drawRoundWinner(int seat);
  void clearIndicators();
  void drawScores(const std::string& target, const std::string& red, const std::string& blue);
  void hideReady(bool hidden);
  void syncSuddenDeath(int seconds);
  void playCounting();
  void pauseCounting();

  // Scores, the end of a hand and of the game, messages and chat (KRMDovrinGameLayer_scores.cpp and
  // KRMDovrinGameLayer_messages.cpp).
  void drawScoreSheet(int rows);
  void drawNewFattiyeh();
  void showScoreSheet(const std::string& title, const std::string& message);
  void scoresHandler();
  /// The last hand's red and blue totals and changes, as message 91 gives them, then the two changes once
  /// more.
  void drawGameOver(const std::string& title, int target, int redTotal, int blueTotal, int redChange,
                    int blueChange, int redChangeAgain, int blueChangeAgain);
  void resetView();
  void drawVoteDrawSuccess();
  void drawVoteRestartFatteyeh();
  void drawVoteRestartGame();
  void displayGenericMessage(const std::vector<std::string>& fields);
  void showMessage(const std::string& text);
  void requestQuitGame(const std::string& question, bool flag);
  void showAppRatingMessage();
  void addChatMessage(const std::string& name, const std::string& text);
  void addSystemMessage(const std::string& text);

  // The scene's own buttons and quitting (KRMDovrinGameLayer.cpp).
  void settingsHandler();
  void openChatHandler();
  void forceQuit();
  void quitGameForHardwareBackButton();
  /// The table background shows "Background%d.jpg" with this index.
  void setBackground(int index);

  // Gestures (KRMDovrinGameLayer_gestures.cpp).
  void onGestureSelection(engine::Object* info);
  void onGestureCancel(engine::Object* info);
  void onGestureSelectedPlayer(engine::Object* info);
  void onShowGesture(engine::Object* info);

  // What the widgets and tests read.
  KRMCharacter* getCharacter(int seat) const;
  KRMPlayerOptions* getSeatOptions(int seat) const;
  KRMTableIndicators* getTableIndicators() const { return tableIndicators_.get(); }
  KRMHistoryTab* getHistoryTab() const { return historyTab_.get(); }
  KRMScoreSheetHolder* getScoreSheetHolder() const { return scoreSheetHolder_.get(); }
  KRMGenericMessagePopup* getMessagePopup() const { return messagePopup_.get(); }
  KRMChatHistory* getChatHistory() const { return chatHistory_.get(); }
  /// The bell of the member's notifications, a `KRMInvitationNotificator`; hidden in WiFi games.
  engine::Node* getInvitationBadge() const { return invitationBadge_.get(); }
  KRMScoreInfo* getScoreInfo() const { return scoreInfo_.get(); }
  KRMReadyButton* getReadyButton() const { return readyButton_.get(); }
  KRMPlayAllView* getPlayAllView() const { return playAllView_.get(); }
  KRMSuddenDeathView* getSuddenDeathView() const { return suddenDeath_.get(); }
  /// "TAP A PLAYER", shown while a gesture waits for its target.
  engine::Label* getGesturePrompt() const { return gesturePrompt_.get(); }
  KRMUILayersContainer* getLayersContainer() const { return layersContainer_.get(); }
  int getPendingGesture() const { return pendingGesture_; }
  bool isBurstShown() const { return burstShown_; }

 private:
  /// The tilt layers of the table and of the cards on it: the cards float with the table.
  static constexpr float kTableCoefX = 0.18f;
  static constexpr float kCoefY = 0.3f;
  static constexpr const char* kTableShift = "8";

  // The builders, called by `initWithFacade` in this order; each lives with its subject's operations.
  void buildBackground();
  void buildScoreBoard();
  void buildSeatsAndTable();
  /// Moves a seat's name plate from its figure into the scene.
  void placeSeatOptions(int seat);
  void buildIndicators();
  void buildHand();
  void buildBiddingBar();
  void buildReadyButton();
  void buildHistoryTab();
  void buildSuitIndicator();
  void buildSideButtons();
  void buildInvitationBadge();
  void buildSuddenDeath();
  void buildClaimButton();
  void buildSuitSelector();
  void buildScoreSheet();
  void buildMessagePopup();
  void buildChatHistory();
  void buildGestures();
  void observeGestures();
  static constexpr int kGestureAnimations = 7;
  /// The gesture animations, any of them null when it could not be made.
  std::array<KRMGestureAnimation*, kGestureAnimations> gestureAnimations() const;
  /// The table's mode, from the facade's settings.
  bool isOffline() const;
  bool isWifi() const;
  // Messages (KRMDovrinGameLayer_messages.cpp).
  void showVoteAnswers(const std::vector<std::string>& listed, bool agreed, bool spectator);
  void showSuddenDeathNotice();

  engine::Ref<KRMUILayersContainer> layersContainer_;
  engine::Ref<engine::Sprite> background_;
  engine::Ref<KRMScoreInfo> scoreInfo_;
  engine::Ref<KRMButton> scoreButton_;
  std::array<engine::Ref<KRMCharacter>, kSeats> characters_;
  std::array<engine::Ref<KRMUILayer>, kSeats> seatLayers_;
  engine::Ref<KRMUILayer> tableLayer_;
  engine::Ref<KRMTable> table_;
  std::array<engine::Ref<KRMPlayerOptions>, kSeats> seatOptions_;
  engine::Ref<KRMUILayer> indicatorsLayer_;
  engine::Ref<KRMTableIndicators> tableIndicators_;
  engine::Ref<KRMBurstIndicator> burstIndicator_;
  engine::Ref<KRMCardHolder> cardsHolder_;
  engine::Ref<KRMScoreBar> scoreBar_;
  engine::Ref<KRMReadyButton> readyButton_;
  engine::Ref<KRMHistoryTab> historyTab_;
  engine::Ref<KRMSuitIndicator> suitIndicator_;
  engine::Ref<engine::Sprite> leftPanel_;
  engine::Ref<KRMButton> settingsButton_;
  engine::Ref<engine::Node> invitationBadge_;
  engine::Ref<KRMButton> friendsButton_;
  engine::Ref<KRMButton> chatButton_;
  engine::Ref<KRMSuddenDeathView> suddenDeath_;
  engine::Ref<KRMPlayAllView> playAllView_;
  engine::Ref<KRMSuitSelector> suitSelector_;
  engine::Ref<KRMScoreSheetHolder> scoreSheetHolder_;
  engine::Ref<KRMGenericMessagePopup> messagePopup_;
  engine::Ref<KRMChatHistory> chatHistory_;
  engine::Ref<engine::Label> gesturePrompt_;
  engine::Ref<KRMGesturesView> gesturesView_;
  engine::Ref<KrmSlapAnimation> slap_;
  engine::Ref<KRMPunchAnimation> punch_;
  engine::Ref<KRMSandalAnimation> sandal_;
  engine::Ref<KRMFlirtAnimation> flirt_;
  engine::Ref<KrmHighFiveAnimation> highFive_;
  engine::Ref<KRMGoodPlayAnimation> goodPlay_;
  engine::Ref<KRMClapAnimation> clap_;
  /// Made on the first press of the settings button.
  engine::Ref<KRMBasePopup> settingsPopup_;

  int pendingGesture_ = kNoGesture;
  int playedCardCount_ = 0;
  bool burstShown_ = false;
};

}  // namespace dovrin
