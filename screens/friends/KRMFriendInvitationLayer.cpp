/*
 * Builds the add-friend popup and turns its taps into analytics events, messaging calls and
 * navigation actions. The SMS, e-mail and wall-post handlers share sendInvitation, which passes
 * this layer as the listener, so onMessageSent later asks for the wait to be dismissed. The
 * nickname button instead opens a second popup as a child of this layer; its controls call back
 * into this layer, which passes the typed name on through navigate. Touch priorities step down
 * from the layer to its buttons, the nickname popup and that popup's controls, and this order
 * decides who sees a touch first.
 */
#include "screens/friends/KRMFriendInvitationLayer.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/widgets/Scale9Sprite.h"
#include "services/bridges/KRMAppSettingsBridge.h"
#include "services/bridges/KRMGoogleAnalyticsBridge.h"
#include "services/bridges/KRMMessagingBridge.h"

namespace dovrin {
namespace {

// The middle of the 480 by 320 window: 480 / 2 = 240 and 320 / 2 = 160.
constexpr engine::Vec2 kPanelAt{240, 160};
constexpr engine::Vec2 kTitleAt{240, 270};
constexpr float kTitleSize = 22;
constexpr float kArabicTitleSize = 16;
// The four choices share x 240 and step down by 46 or 47 points: 220, 173, 127, 80. Moving one
// means respacing the others.
constexpr engine::Vec2 kSocialPostAt{240, 220};
constexpr engine::Vec2 kSmsAt{240, 173};
constexpr engine::Vec2 kEmailAt{240, 127};
constexpr engine::Vec2 kNicknameAt{240, 80};
constexpr engine::Vec2 kCloseAt{334, 262};
constexpr engine::Size kWindow{480, 320};

constexpr engine::Vec2 kEnterNicknameAt{240, 270};
constexpr float kArabicEnterNicknameSize = 10;
constexpr engine::Vec2 kPostAt{240, 110};
constexpr engine::Vec2 kEditBoxAt{240, 180};
constexpr float kEditBoxScale = 0.7f;
constexpr float kEditBoxFontSize = 23;
constexpr char kNicknamePlaceholder[] = "  NickName: ";

constexpr char kWebsiteSetting[] = "dovrin.website";
constexpr char kDefaultWebsite[] = "www.dovrin.example";
constexpr char kInvitationStart[] = "Play Dovrin online against me! Just go to ";
constexpr char kInvitationMiddle[] =
    " from your mobile device to download the app and add me as a friend. My nickname is ";
constexpr char kLoading[] = "Loading...";

constexpr char kActionLog[] = "action_log";
constexpr char kSmsEvent[] = "Add friend through SMS (SMS button cliked)";
constexpr char kEmailEvent[] = "Add friend through Email (Email button cliked)";
constexpr char kSocialEvent[] = "Add friend through Facebook (Facebook button cliked)";
constexpr char kNicknameEvent[] = "Add friend by searching for nickname (NickName button cliked)";
constexpr char kMenuInvitation[] = "menuViewInvitation";

/// The nickname popup: it keeps every touch that reaches it and closes only by its own button.
class NicknamePopup : public KRMBasePopup {
 public:
  // A hidden popup declines the touch, so what lies beneath can still take it.
  bool onTouchBegan(engine::Touch& /*touch*/) override { return isVisible(); }
};

}  // namespace

engine::Ref<KRMFriendInvitationLayer> KRMFriendInvitationLayer::create(int value,
                                                                       const std::string& nickname) {
  engine::Ref<KRMFriendInvitationLayer> popup(new KRMFriendInvitationLayer());
  // Black at alpha 200 of 255 dims the screen behind to roughly a fifth of its brightness.
  const bool built =
      popup->initWithColor(engine::Color4B(0, 0, 0, 200), kWindow.width, kWindow.height, value, nickname);
  // When the init fails, the local reference is dropped on return and the caller gets null, not a
  // half-built layer.
  return built ? popup : nullptr;
}

bool KRMFriendInvitationLayer::initWithColor(engine::Color4B color, float width, float height, int value,
                                             const std::string& nickname) {
  if (!init(color, width, height)) return false;
  value_ = value;
  nickname_ = nickname;
  panel_ = engine::Sprite::create(kPanel);
  // A missing panel picture costs just the panel; the title and buttons are still built.
  if (panel_) {
    panel_->setPosition(kPanelAt);
    addChild(panel_);
  }
  title_ = engine::Ref<engine::Label>(
      addLabel(*this, TextId::AddFriends, kTitleAt, byLanguage(kTitleSize, kArabicTitleSize)));
  buildButtons();
  // Lower numbers are served first. The buttons at -245 therefore see a tap before this layer at
  // -244, which accepts whatever is left and swallows it.
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

// The layer holds its buttons and they hold these callbacks, so a strong reference here would form
// a cycle and keep the layer alive. The weak one is locked for the length of the call, so a
// handler whose action removes the layer still finishes on a live object.
KRMButton::Callback KRMFriendInvitationLayer::call(void (KRMFriendInvitationLayer::*handler)()) {
  return [self = engine::WeakRef<KRMFriendInvitationLayer>(this), handler](engine::MenuItem*) {
    if (const engine::Ref<KRMFriendInvitationLayer> popup = self.lock()) ((*popup).*handler)();
  };
}

void KRMFriendInvitationLayer::buildButtons() {
  const auto add = [this](ImageId image, engine::Vec2 at, void (KRMFriendInvitationLayer::*handler)()) {
    return engine::Ref<KRMButton>(addButton(*this, image, at, call(handler), kButtonPriority));
  };
  facebook_ = add(ImageId::SocialPostButton, kSocialPostAt, &KRMFriendInvitationLayer::facebookButtonHandler);
  sms_ = add(ImageId::SmsButton, kSmsAt, &KRMFriendInvitationLayer::smsButtonHandler);
  email_ = add(ImageId::EmailButton, kEmailAt, &KRMFriendInvitationLayer::emailButtonHandler);
  nicknameButton_ =
      add(ImageId::NicknameButton, kNicknameAt, &KRMFriendInvitationLayer::nicknameButtonHandler);
  close_ = engine::Ref<KRMButton>(addButton(
      *this, kCloseButton, kCloseAt, call(&KRMFriendInvitationLayer::closeButtonHandler), kButtonPriority));
}

// The nickname goes in unchanged and a full stop closes the sentence: "Ann" makes the text end
// with "My nickname is Ann."
std::string KRMFriendInvitationLayer::invitationText(std::string_view nickname) {
  return kInvitationStart + KRMAppSettingsBridge::text(kWebsiteSetting, kDefaultWebsite) + kInvitationMiddle +
         std::string(nickname) + ".";
}

void KRMFriendInvitationLayer::sendInvitation(const char* event,
                                              void (*send)(const std::string&,
                                                           DelegateRef<MessageSentListener>)) {
  // The nickname is read at the time of the tap, so a name given through setnickName after
  // creation is the one sent.
  KRMGoogleAnalyticsBridge::logEvents(event, kActionLog);
  showActivityIndicator(kLoading);
  send(invitationText(nickname_), DelegateRef<MessageSentListener>(this));
}

void KRMFriendInvitationLayer::facebookButtonHandler() {
  sendInvitation(kSocialEvent, &KRMMessagingBridge::postOnFBFreindWall);
}

void KRMFriendInvitationLayer::emailButtonHandler() {
  sendInvitation(kEmailEvent, &KRMMessagingBridge::sendEmail);
}

void KRMFriendInvitationLayer::smsButtonHandler() { sendInvitation(kSmsEvent, &KRMMessagingBridge::sendSMS); }

void KRMFriendInvitationLayer::nicknameButtonHandler() {
  // Logged before the check below, so a tap counts even when the popup is already open.
  KRMGoogleAnalyticsBridge::logEvents(kNicknameEvent, kActionLog);
  if (nicknamePopup_) return;
  // Alpha 0 keeps this popup's own layer clear, so the screen is not dimmed a second time.
  engine::Ref<KRMBasePopup> popup =
      engine::create<NicknamePopup>(engine::Color4B(255, 255, 255, 0), kWindow.width, kWindow.height);
  // nicknamePopup_ is still null here, so the next tap tries again.
  if (!popup) return;
  // -246 for the popup and -247 for its controls put both ahead of this layer's buttons at -245,
  // which would otherwise react through the open popup.
  popup->setTouchPriority(kNicknamePopupPriority);
  popup->setChildNodesPriority(kNicknameButtonPriority);
  popup->show();
  popup->setMessage(localizedText(TextId::EnterNickname));
  engine::Label* message = popup->getMessageLabel();
  message->setDimensions({});
  message->setPosition(kEnterNicknameAt);
  if (isArabic()) message->setFontSize(kArabicEnterNicknameSize);
  // The stock close button gives way to the one added in buildNicknameControls, whose handler also
  // clears this layer's references to the popup and its controls.
  popup->getCloseButton()->setVisible(false);
  buildNicknameControls(*popup);
  nicknamePopup_ = popup;
  addChild(popup, 0, kNicknamePopupTag);
  // Stays true after the popup closes: it records that the popup was opened, not that it is open.
  nicknameOpened_ = true;
}

void KRMFriendInvitationLayer::buildNicknameControls(KRMBasePopup& popup) {
  nicknameClose_ = engine::Ref<KRMButton>(addButton(popup, kCloseButton, kCloseAt,
                                                    call(&KRMFriendInvitationLayer::closeNicknamePopup),
                                                    kNicknameButtonPriority));
  post_ = engine::Ref<KRMButton>(addButton(popup, ImageId::AddButton, kPostAt,
                                           call(&KRMFriendInvitationLayer::postNicknameHandler),
                                           kNicknameButtonPriority));
  editBox_ = engine::EditBox::create(pictureSize(kTextHolder), engine::Scale9Sprite::create(kTextHolder));
  // Without a box the popup still opens and can be closed; postNicknameHandler checks for the
  // missing box and does nothing.
  if (!editBox_) return;
  editBox_->setTouchPriority(kNicknameButtonPriority);
  editBox_->setFontColor(kLabelColor);
  editBox_->setPlaceholderFontColor(kLabelColor);
  editBox_->setPlaceHolder(kNicknamePlaceholder);
  editBox_->setFont(kAppFont, kEditBoxFontSize);
  editBox_->setInputFlag(engine::EditBoxInputFlag::Sensitive);
  editBox_->setInputMode(engine::EditBoxInputMode::SingleLine);
  editBox_->setReturnType(engine::KeyboardReturnType::Done);
  editBox_->setDelegate(this);
  editBox_->setPosition(kEditBoxAt);
  editBox_->setScale(kEditBoxScale);
  popup.addChild(editBox_);
}

/// The nickname goes as typed, blanks and all; the box empties for the next one.
void KRMFriendInvitationLayer::postNicknameHandler() {
  if (!editBox_ || editBox_->getText().empty()) return;
  // Copied before the box is emptied, because the name is still needed for the action below.
  const std::string nickname = editBox_->getText();
  editBox_->setText("");
  editBox_->setPlaceHolder(localizedText(TextId::NicknameCaption));
  navigate(action::kSearchByNickName, {{"nickName", nickname}});
  if (nicknamePopup_) nicknamePopup_->setTouchEnabled(false);
}

void KRMFriendInvitationLayer::closeNicknamePopup() {
  // Taking the reference out of the member lets nicknameButtonHandler open a new popup later. The
  // local one keeps the popup alive until this method ends, which matters because the call comes
  // from a button inside it.
  const engine::Ref<KRMBasePopup> popup = std::move(nicknamePopup_);
  if (popup && popup->getParent()) popup->removeFromParent();
  post_.reset();
  nicknameClose_.reset();
  editBox_.reset();
}

void KRMFriendInvitationLayer::closeButtonHandler() {
  // The layer does not remove itself; it asks for its removal, and popupType names the dialog that
  // is meant.
  navigate(action::kRemoveFriendsInvitationDialog, {{"popupType", kMenuInvitation}});
}

void KRMFriendInvitationLayer::showActivityIndicator(std::string_view message) {
  navigate(action::kFriendInvitationLayerLoadingMessages, {{"message", std::string(message)}});
}

// The counterpart of showActivityIndicator, shared by the three kinds of invitation.
void KRMFriendInvitationLayer::onMessageSent() { navigate(action::kFriendInvitationLayerDismiss); }

}  // namespace dovrin
