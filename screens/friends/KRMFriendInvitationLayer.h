// The add-friend popup that the friends strip opens: an invitation to the game sent by SMS, by e-mail or
// as a post on a social-network friend's wall, or a friend request to a member found by nickname. The
// nickname is typed into a small popup of its own, and the root object sends the request.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMBasePopup.h"
#include "foundation/kit/KRMButton.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/Label.h"
#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"

namespace dovrin {

class KRMFriendInvitationLayer : public engine::LayerColor,
                                 public engine::EditBoxDelegate,
                                 public MessageSentListener {
 public:
  static constexpr int kTouchPriority = -244;
  static constexpr int kButtonPriority = -245;
  static constexpr int kNicknamePopupPriority = -246;
  static constexpr int kNicknameButtonPriority = -247;
  static constexpr int kTag = 66;
  static constexpr int kNicknamePopupTag = 44;
  static constexpr const char* kPanel = "Misc/pop_up_panel.png";
  static constexpr const char* kCloseButton = "Upgrade/close.png";
  static constexpr const char* kTextHolder = "LoginScreen/text_holder.png";

  /// The popup for the signed-in member of that nickname, built.
  static engine::Ref<KRMFriendInvitationLayer> create(int value, const std::string& nickname);

  bool initWithColor(engine::Color4B color, float width, float height, int value,
                     const std::string& nickname);

  virtual const std::string& getnickName() const { return nickname_; }
  virtual void setnickName(const std::string& nickname) { nickname_ = nickname; }
  /// The text that the three invitations carry, with the member's nickname in it.
  static std::string invitationText(std::string_view nickname);

  void facebookButtonHandler();
  void emailButtonHandler();
  void smsButtonHandler();
  void nicknameButtonHandler();
  void closeButtonHandler();
  /// Sends the typed nickname; an empty box sends nothing.
  void postNicknameHandler();
  void closeNicknamePopup();
  void showActivityIndicator(std::string_view message);
  void onMessageSent() override;

  /// Every touch is the popup's, so nothing under it reacts.
  bool onTouchBegan(engine::Touch& /*touch*/) override { return true; }

  engine::Label* getTitleLabel() const { return title_.get(); }
  KRMButton* getFacebookButton() const { return facebook_.get(); }
  KRMButton* getSmsButton() const { return sms_.get(); }
  KRMButton* getEmailButton() const { return email_.get(); }
  KRMButton* getNicknameButton() const { return nicknameButton_.get(); }
  KRMButton* getCloseButton() const { return close_.get(); }
  /// The nickname popup while it is open, its post button, its close button and its box.
  KRMBasePopup* getNicknamePopup() const { return nicknamePopup_.get(); }
  KRMButton* getPostButton() const { return post_.get(); }
  KRMButton* getNicknameCloseButton() const { return nicknameClose_.get(); }
  engine::EditBox* getEditBox() const { return editBox_.get(); }
  bool wasNicknamePopupOpened() const { return nicknameOpened_; }

 private:
  void buildButtons();
  void buildNicknameControls(KRMBasePopup& popup);
  KRMButton::Callback call(void (KRMFriendInvitationLayer::*handler)());
  /// Logs the button and hands the invitation to the messaging; the wait shows first, so that a message
  /// that goes at once ends it.
  void sendInvitation(const char* event, void (*send)(const std::string&, DelegateRef<MessageSentListener>));

  std::string nickname_;
  int value_ = 0;
  bool nicknameOpened_ = false;
  engine::Ref<engine::Sprite> panel_;
  engine::Ref<engine::Label> title_;
  engine::Ref<KRMButton> facebook_;
  engine::Ref<KRMButton> sms_;
  engine::Ref<KRMButton> email_;
  engine::Ref<KRMButton> nicknameButton_;
  engine::Ref<KRMButton> close_;
  engine::Ref<KRMBasePopup> nicknamePopup_;
  engine::Ref<KRMButton> post_;
  engine::Ref<KRMButton> nicknameClose_;
  engine::Ref<engine::EditBox> editBox_;
};

}  // namespace dovrin
