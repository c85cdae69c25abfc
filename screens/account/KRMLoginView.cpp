/*
 * Builds the form, places it, and turns a tap on the next button into either a login or the
 * posting of a sign-up step. buildView creates the parts, arrange places them and notes where the
 * outer layer lies, and activate returns the layer there and fills the e-mail box by the
 * controller's mode. doLogin reads that same mode: logging in calls the controller directly, while
 * the sign-up modes check the fields here and post the gender selection. Boxes and buttons that
 * could not be created stay null, hence the tests before use.
 */
#include "screens/account/KRMLoginView.h"

#include <string>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "screens/account/EmailSyntax.h"
#include "screens/account/KRMLoginController.h"

namespace dovrin {
namespace {

constexpr char kErrorTitle[] = "Error";
constexpr char kSignUp[] = "signup";
constexpr char kSocialSignUp[] = "faceBookSignup";
constexpr float kTitleSize = 30;
constexpr float kArabicTitleSize = 22;
/// The Arabic title is placed as a line of this height, though its face draws it taller.
constexpr float kArabicTitleHeight = 30;
constexpr engine::Vec2 kDividerAt{240, 230.4f};
constexpr engine::Vec2 kEmailAt{240, 160};
constexpr float kBoxFontSize = 32;
constexpr float kArabicBoxFontSize = 18;
constexpr float kBackScale = 1.3f;
/// The back button stands right of the sound pictures, which would cover its left end at the usual place.
constexpr float kBackLeftEdge = 44;
constexpr engine::Vec2 kSoundAt{24, 297.6f};

}  // namespace

KRMLoginController* KRMLoginView::loginController() const {
  return dynamic_cast<KRMLoginController*>(getController());
}

void KRMLoginView::buildView() {
  KRMBaseView::buildView();
  // Set ahead of buildButtons, which ends by asking the manager whether the sound is muted.
  sound_ = KRMSoundManager::getInstance();
  // Measured before the boxes are made, since addBox takes it as their size; arrange later derives
  // the password box's position from it.
  holder_ = pictureSize(kTextHolder);
  const bool login =
      loginController() && loginController()->getControllerType() == TYPE_OF_LOGIN_OR_SIGNUP::Login;
  title_ = appLabel(localizedText(login ? TextId::LoginTitle : TextId::RegisterTitle),
                    byLanguage(kTitleSize, kArabicTitleSize));
  getContentLayer()->addChild(title_);
  divider_ = createImageView(kDivider);
  if (divider_) getContentLayer()->addChild(divider_);
  email_ = addBox(TextId::EmailCaption);
  password_ = addBox(TextId::PasswordCaption);
  if (email_) email_->setInputMode(engine::EditBoxInputMode::EmailAddress);
  if (password_) password_->setInputFlag(engine::EditBoxInputFlag::Password);
  buildButtons();
}

engine::Ref<engine::EditBox> KRMLoginView::addBox(TextId placeholder) {
  engine::Ref<engine::EditBox> box =
      engine::EditBox::create(holder_, engine::Scale9Sprite::create(kTextHolder));
  if (!box) return nullptr;
  box->setFont(kAppFont, byLanguage(kBoxFontSize, kArabicBoxFontSize));
  box->setFontColor(kLabelColor);
  box->setPlaceholderFontColor(kLabelColor);
  box->setPlaceHolder(localizedText(placeholder));
  box->setReturnType(engine::KeyboardReturnType::Done);
  box->setDelegate(this);
  getContentLayer()->addChild(box);
  return box;
}

void KRMLoginView::buildButtons() {
  const std::string next = localizedImagePath(ImageId::NextArrow);
  // The view owns the button and the button owns this callback, so a strong reference would be a
  // cycle that keeps the view alive for good.
  next_ = createUIButtonView(next, next, nullptr, "", kNextFrame,
                             [view = engine::WeakRef<KRMLoginView>(this)](engine::MenuItem*) {
                               if (engine::Ref<KRMLoginView> alive = view.lock()) alive->doLogin();
                             });
  const std::string back = localizedImagePath(ImageId::BackArrow);
  back_ = createUIButtonView(back, back, nullptr, "", kBackFrame, actionHandler());
  // On the item: the button itself wobbles about a scale of 1.
  if (back_) back_->getMenuItem()->setScale(kBackScale);
  const KRMButton::Callback toggle = [view = engine::WeakRef<KRMLoginView>(this)](engine::MenuItem*) {
    if (engine::Ref<KRMLoginView> alive = view.lock()) alive->ToggleMusic();
  };
  soundOn_ = KRMButton::buttonWithNormalImage(kSoundOn, kSoundOn, toggle, TouchPriority::PopupButtons);
  soundOff_ = KRMButton::buttonWithNormalImage(kSoundOff, kSoundOff, toggle, TouchPriority::PopupButtons);
  for (const engine::Ref<KRMButton>& button : {next_, back_, soundOn_, soundOff_})
    if (button) getContentLayer()->addChild(button);
  showMuteState();
}

void KRMLoginView::arrange() {
  const float titleHeight = byLanguage(title_->getContentSize().height, kArabicTitleHeight);
  // In Arabic this is 1.5 * 30 = 45 below the top, whatever height the label reports; otherwise
  // the label's own height counts.
  title_->setPosition({kWidth / 2, kHeight - 1.5f * titleHeight});
  if (divider_) divider_->setPosition(kDividerAt);
  if (email_) email_->setPosition(kEmailAt);
  if (password_) password_->setPosition({kWidth / 2, 1.5f * holder_.height});
  if (next_) next_->setPosition({kWidth - kNextFrame.width / 2, kHeight - 0.75f * kNextFrame.height});
  if (back_) {
    // The scale sits on the menu item, so the drawn width has to be worked out here: 1.3 * 83 / 2
    // = 53.95, which puts x at 97.95 and the left end at 44. The height is taken unscaled: 48 - 10
    // = 38 below the top.
    const float halfWidth = kBackScale * kBackFrame.width / 2;
    back_->setPosition({kBackLeftEdge + halfWidth, kHeight - 1.5f * kBackFrame.height + 10});
  }
  for (const engine::Ref<KRMButton>& sound : {soundOn_, soundOff_})
    if (sound) sound->setPosition(kSoundAt);
  laidOutAt_ = getOuterLayer()->getPosition();
}

void KRMLoginView::registerEvents() {
  // The next and sound buttons carry their own callbacks; back relies on the shared action
  // handler, so it is given its action name here.
  if (back_) registerButtonEventNotifName(*back_, action::kBack);
}

void KRMLoginView::activate() {
  KRMBaseView::activate();
  // Set after the base's activate, so the laid-out place wins over a position given there.
  getOuterLayer()->setPosition(laidOutAt_);
  KRMLoginController* controller = loginController();
  if (!controller || !email_ || !password_) return;
  // An e-mail sign-up matches neither case, so its e-mail box keeps whatever it held; the password
  // is emptied in every mode.
  if (controller->getControllerType() == TYPE_OF_LOGIN_OR_SIGNUP::Login)
    email_->setText(engine::Settings::getInstance().getStringForKey(setting::kLastEmail));
  else if (controller->getControllerType() == TYPE_OF_LOGIN_OR_SIGNUP::SocialSignUp)
    email_->setText(controller->getUserName());
  password_->setText("");
}

void KRMLoginView::ToggleMusic() {
  sound_->toggleMuted();
  showMuteState();
}

void KRMLoginView::showMuteState() {
  if (!soundOn_ || !soundOff_) return;
  const bool muted = sound_->isMuted();
  // Each picture shows what a tap would do, not the present state: while the sound plays, the
  // soundoff picture is shown, and a tap mutes and swaps to soundon.
  soundOff_->setVisible(!muted);
  soundOn_->setVisible(muted);
}

void KRMLoginView::doLogin() {
  KRMLoginController* controller = loginController();
  if (!controller || !email_ || !password_) return;
  const std::string& email = email_->getText();
  const std::string& password = password_->getText();
  switch (controller->getControllerType()) {
    case TYPE_OF_LOGIN_OR_SIGNUP::Login:
      // No check is needed here: verifyLogin itself reports empty fields.
      controller->verifyLogin(email, password);
      break;
    case TYPE_OF_LOGIN_OR_SIGNUP::EmailSignUp:
      // Emptiness is tested first, so an empty box gets its own message and not the one for an
      // invalid address.
      if (email.empty() || password.empty())
        postFieldError(TextId::EmailOrPasswordFieldEmpty);
      else if (!IsValidEmail(email))
        postFieldError(TextId::InvalidEmail);
      else
        postSignUp(kSignUp, "");
      break;
    case TYPE_OF_LOGIN_OR_SIGNUP::SocialSignUp:
      if (email.empty() || password.empty())
        postFieldError(TextId::EmailOrPasswordFieldEmpty);
      else
        postSignUp(kSocialSignUp, controller->getfbID());
      break;
    // NotSet has no next step, so the tap does nothing.
    default:
      break;
  }
}

void KRMLoginView::postSignUp(std::string_view subAction, const std::string& socialId) {
  navigate(action::kGenderSelection, {{"Email", email_->getText()},
                                      {"Password", password_->getText()},
                                      {"fbID", socialId},
                                      {"subAction", std::string(subAction)}});
}

void KRMLoginView::postFieldError(TextId message) {
  navigate(action::kEmailPasswordError, {{"message", localizedText(message)}, {"title", kErrorTitle}});
}

}  // namespace dovrin
