// The name plate of one seat: the player's name on the side's colour, the seat's trump mark, the waiting
// or ready box before the game starts, the bobbing sit-down arrow on a free seat, the glow of the seat
// whose turn it is, the fast-play mark and the turn timer bar that shrinks over the table's turn time.
// Tapping the plate opens the popup that fits the seat: sitting down, adding the computer player, the
// seated player's profile, standing up or removing a player. Each seat's figure owns one plate; the table
// scene adds it to itself and drives it.
#pragma once

#include <string>

#include "foundation/kit/KRMAbstractView.h"
#include "foundation/kit/KRMButton.h"
#include "foundation/kit/KRMScrollingLabel.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMGameEngine;
class KRMPlayerOptionsPopup;
class KRMSeatOptionsPopup;

class KRMPlayerOptions : public KRMAbstractView {
 public:
  /// What a tap on the plate offers.
  enum OptionType : int {
    kSitDown = 0,
    kStandUp = 1,
    kAddOrvek = 2,
    kRemoveOrvek = 3,
    kNone = 4,
    kKickPlayer = 5,
  };
  static constexpr engine::Size kSize{110, 50};
  static constexpr engine::Vec2 kContentPosition{20, 21};
  /// The turn timer's bar shrinks once every this many seconds.
  static constexpr float kTimerTick = 0.2f;
  /// The fast-play mark shows this long.
  static constexpr float kGlAnimSeconds = 1.5f;
  /// A fast-play text is cut to this many bytes, at a character boundary.
  static constexpr std::size_t kMaxMarkBytes = 99;
  static constexpr int kPopupZ = 300;
  static constexpr int kSeatPopupTag = 20;
  static constexpr int kPlayerPopupTag = 21;
  /// The kind given to `startGlAnim` that also shows the grape leaves.
  static constexpr int kGrapeLeavesMark = 1;
  /// The fast-play pieces rest this small, hidden; the grape leaves show at the other scale.
  static constexpr float kMarkRestScale = 0.05f;
  static constexpr float kLeavesScale = 0.8f;

  static engine::Ref<KRMPlayerOptions> newInstance() { return engine::create<KRMPlayerOptions>(); }
  static engine::Ref<KRMPlayerOptions> create() { return newInstance(); }
  ~KRMPlayerOptions() override;
  using KRMAbstractView::init;
  bool init() override;

  /// Keeps the facade; offline there is nothing to tap. Hides the waiting box.
  void setFacade(KRMDovrinFacade* facade);
  void setSeat(int seat) { seat_ = seat; }
  int getSeat() const { return seat_; }
  void setUsernameBack(const std::string& picture);
  /// The seat's name from the table state: a blank for an empty seat.
  void setUsername();
  void setOptionType(int type);
  int getOptionType() const { return optionType_; }

  /// The room owner's view of the seat's readiness before the game; `readyCount` of the four.
  void updateReadyState(int state, int readyCount);
  /// The same for the other players, who are told to wait rather than to add the computer player.
  void updateNonHostReadyState(int state, int readyCount);
  /// The trump mark: "H", "D", "S" or "C"; "" clears it; anything else leaves it.
  void setDovrinIndicator(const std::string& suit);
  void showGlow();
  void hideGlow();

  /// Starts the bar over `seconds`; a negative time starts nothing. When it runs out, the target's
  /// `onTimerEnd` is called on the next frame; with no target the timer ends silently.
  void startTimer(float seconds, KRMGameEngine* target);
  void stopTimer();
  /// One tick of the bar.
  void updateAnim();
  void timerEnd();
  bool isTimerRunning() const { return timerRunning_; }
  /// The width of the bar on show.
  float getBarWidth() const { return timerBar_->getContentSize().width; }
  const engine::Rect& getFullBar() const { return fullBar_; }

  /// The fast-play mark: the text pops up over the plate with a star and goes after a moment.
  void startGlAnim(const std::string& text, int kind);
  void startTimerForGlAnim();

  /// A tap on the plate: the popup of the option type.
  void optionHandler();
  /// A tap on the sit-down arrow: asks for the seat.
  void sitHandler();

  const std::string& getImagePath() const { return imagePath_; }
  void setImagePath(const std::string& path) { imagePath_ = path; }
  /// The popups clear these when they close.
  void setPLayerPopUp(KRMPlayerOptionsPopup* popup);
  void setOptionPopUp(KRMSeatOptionsPopup* popup);
  KRMPlayerOptionsPopup* getPlayerPopUp() const;
  KRMSeatOptionsPopup* getOptionPopUp() const;

  engine::Label* getNameLabel() const { return nameLabel_.get(); }
  KRMButton* getOptionButton() const { return optionButton_.get(); }
  engine::Sprite* getNameBackground() const { return nameBack_.get(); }
  engine::Node* getWaitingBox() const { return waitingBox_.get(); }
  KRMScrollingLabel* getWaitingLabel() const { return waitingLabel_.get(); }
  engine::Sprite* getPlusSign() const { return plusSign_.get(); }
  engine::LayerColor* getTimerBar() const { return timerBar_.get(); }
  engine::LayerColor* getContentHolder() const { return content_.get(); }
  engine::Sprite* getGlow() const { return glow_.get(); }
  engine::Sprite* getSuitMark() const { return suitMark_.get(); }
  engine::Sprite* getSitArrow() const { return sitArrow_.get(); }
  KRMButton* getSitButton() const { return sitButton_.get(); }
  engine::Label* getMarkLabel() const { return markLabel_.get(); }
  engine::Sprite* getMarkLeaves() const { return markLeaves_.get(); }
  engine::Sprite* getMarkStar() const { return markStar_.get(); }

 private:
  void buildName();
  void buildWaitingBox();
  void buildGlow();
  void buildMark();
  void buildSitArrow();
  void arrange();
  void arrangeWaitingBox();
  void arrangeMark();
  void arrangeSitArrow();
  void placeSitArrowForSeat();
  /// The plate shows the name and takes taps (`true`), or offers the sit-down arrow instead.
  void showSeated(bool seated);
  void updateReady(int state, int readyCount, int waitingText);
  void setBarWidth(float width);
  bool isOffline() const;
  bool isWifi() const;
  KRMGameEngine* engine() const;
  void openSeatPopup(int kind, int messageText);
  void openPlayerPopup(int kind, const std::string& message);
  /// Removes a popup of that tag that an earlier tap left in the table scene.
  void removeStandingPopup(int tag);

  engine::Ref<engine::Label> nameLabel_;
  engine::Ref<KRMButton> optionButton_;
  engine::Ref<engine::Sprite> nameBack_;
  int seat_ = 0;
  int optionType_ = kNone;
  engine::Ref<engine::Node> waitingBox_;
  engine::Ref<engine::Sprite> waitingBack_;
  engine::Ref<KRMScrollingLabel> waitingLabel_;
  engine::Ref<engine::Sprite> plusSign_;
  engine::Ref<engine::LayerColor> timerBar_;
  engine::WeakRef<KRMGameEngine> timerTarget_;
  bool timerRunning_ = false;
  engine::Rect fullBar_;
  engine::Rect currentBar_;
  float step_ = 0;
  engine::Ref<engine::LayerColor> content_;
  engine::Ref<engine::Sprite> glow_;
  engine::Ref<engine::Sprite> suitMark_;
  engine::WeakRef<KRMSeatOptionsPopup> seatPopup_;
  engine::WeakRef<KRMPlayerOptionsPopup> playerPopup_;
  engine::Ref<engine::Sprite> markLeaves_;
  engine::Ref<engine::Sprite> markStar_;
  engine::Ref<engine::Label> markLabel_;
  engine::Ref<engine::Label> markShadow_;
  engine::Ref<engine::Sprite> sitArrow_;
  engine::Ref<KRMButton> sitButton_;
  std::string imagePath_;
};

}  // namespace dovrin
