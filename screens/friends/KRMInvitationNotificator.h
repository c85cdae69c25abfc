// The bell that shows how many invitations and notifications wait for the player and opens the
// notifications popup when tapped: one on the top bar of the online menus, one at the table. All bells share
// one set of counts, so a bell built later shows what an earlier one learned. A count that grows tells the
// player once, with a toast and a sound; every bell in sight blinks.
#pragma once

#include "foundation/kit/KRMSprite.h"
#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Geometry.h"

namespace dovrin {

class KRMInvitationNotificator : public KRMSprite {
 public:
  enum ViewType : int { kTable = 0, kMainMenu = 1 };
  /// What the bells count, shared by all of them.
  struct Counts {
    int total = 0;
    int friendRequests = 0;
    int gameInvitations = 0;
    int missedGameInvitations = 0;
    int acceptedFriendRequests = 0;
    int sum() const {
      return friendRequests + gameInvitations + missedGameInvitations + acceptedFriendRequests;
    }
  };
  static constexpr engine::Size kFrame{30, 30};
  static constexpr const char* kTableBell = "Misc/bell_button_inactive.png";
  static constexpr const char* kTableBellActive = "Misc/bell_button_active.png";
  static constexpr const char* kMenuBell = "Misc/Bell_button.png";
  static constexpr const char* kMenuBadge = "Misc/Notifications_number.png";
  static constexpr const char* kNewInviteSound = "Sounds/Dovrin_ChatMsg_1.mp3";
  static constexpr int kBlinks = 3;
  static constexpr float kBlinkSeconds = 2.5f;

  /// A bell of the frame's size; `setViewType` gives it its pictures.
  static engine::Ref<KRMInvitationNotificator> create(engine::Rect frame, bool insideGame) {
    return engine::create<KRMInvitationNotificator>(frame, insideGame);
  }
  ~KRMInvitationNotificator() override;
  using KRMSprite::init;
  bool init(engine::Rect frame, bool insideGame) { return initWithFrame(frame, insideGame); }
  bool initWithFrame(engine::Rect frame, bool insideGame);
  void setViewType(int type);

  /// The bell's button: asks for the notifications popup.
  void showInviations();
  /// Shows the shared total; with `signal`, a total that grew from a non-zero one is announced.
  void updateNotification(bool signal);
  /// Forgets every count, as the member logs out.
  static void resetAllValues();
  static const Counts& counts() { return counts_; }
  void removeEvents();

  int getViewType() const { return viewType_; }
  bool isInsideGame() const { return insideGame_; }
  KRMButton* getBellButton() const { return button_.get(); }
  engine::Sprite* getBasePicture() const { return base_.get(); }
  engine::Sprite* getHighlight() const { return highlight_.get(); }
  engine::Label* getCountLabel() const { return count_.get(); }
  bool isBlinking() const;

 private:
  void observe();
  /// Takes the count that a notification's dictionary gives, and shows the new total.
  void onCount(int Counts::*counter, engine::Object* payload, int (*countOf)(const engine::Dictionary&),
               bool signal);
  void announce();
  void blink();
  void placeCountLabel(engine::Vec2 offset);
  void showTotal();

  static Counts counts_;
  bool insideGame_ = false;
  int viewType_ = kMainMenu;
  /// The total that this bell shows; it blinks when that grows.
  int shown_ = 0;
  engine::Ref<engine::Node> content_;
  engine::Ref<KRMButton> button_;
  engine::Ref<engine::Sprite> base_;
  engine::Ref<engine::Sprite> highlight_;
  engine::Ref<engine::Label> count_;
  engine::Ref<engine::Action> blinking_;
};

}  // namespace dovrin
