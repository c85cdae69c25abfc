// The table's yes/no message box. It shows the game service's messages to the local seat (idle
// disconnection, a refused stand-up or seat change, the service going down, the votes another player opens
// and their failures), and asks the local player to confirm leaving the table and to rate the app. The
// mode says what the yes and no buttons answer.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/KRMBasePopup.h"

namespace dovrin {

class KRMGameEngine;

class KRMGenericMessagePopup : public KRMBasePopup {
 public:
  static constexpr const char* kPanel = "GameSettings/settings_panel.png";
  static constexpr const char* kMenuMusic = "Sounds/musictrack.mp3";
  /// What the buttons answer.
  enum Mode : int {
    kDrawVote = 0,
    kRestartDealVote = 1,
    kRestartGameVote = 2,
    kQuitTable = 3,
    kAppRating = 4
  };
  /// The kinds of generic message that the popup knows.
  enum Kind : int {
    kIdle = 1,
    kOnlyHuman = 3,
    kCannotChangeSeat = 4,
    kSilent = 5,
    kServerDown = 6,
    kDrawRequest = 7,
    kRestartDealRequest = 9,
    kRestartGameRequest = 11,
    kDrawFailed = 14,
    kRestartDealFailed = 15,
    kRestartGameFailed = 16,
  };

  /// What a vote that another player opens asks, and what it does at the table.
  struct Vote;

  static engine::Ref<KRMGenericMessagePopup> create() { return engine::create<KRMGenericMessagePopup>(); }
  static engine::Ref<KRMGenericMessagePopup> newInstance() { return create(); }

  using KRMBasePopup::init;
  bool init(engine::Color4B color, float width, float height) override;
  engine::Ref<engine::Sprite> createPopupBack() override;

  /// A generic message: the split table message and the local seat in decimal.
  void showWith(const std::vector<std::string>& fields, const std::string& localSeat);
  /// Asks whether to leave the table.
  void showWithQuitControl(const std::string& message, bool animate);
  void showAppRatingRequest();
  void yesHandler();
  void noHandler();
  void actionHandler() {}

  int getMode() const { return mode_; }
  KRMButton* getYesButton() const { return yes_.get(); }
  KRMButton* getNoButton() const { return no_.get(); }

 private:
  /// The text and effects of a message kind; false when the kind shows nothing.
  bool applyKind(int kind, const std::string& requester);
  /// Asks the vote's question, naming the requester, whose figure speaks it.
  void showVote(const Vote& vote, const std::string& requester);
  /// Leaves the table, with the menu music back in an offline game.
  void quitTable();
  void showButtons(bool shown);
  /// The game's table client, or null when the popup is not at a table.
  KRMGameEngine* gameEngine() const;

  engine::Ref<KRMButton> yes_;
  engine::Ref<KRMButton> no_;
  int mode_ = kDrawVote;
};

}  // namespace dovrin
