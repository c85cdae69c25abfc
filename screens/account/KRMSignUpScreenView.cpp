/*
 * Builds the sign-up screen, places its pictures and buttons, and turns taps into navigation, a
 * sound or language change, or a social-network sign-in. buildView creates the parts, arrange
 * positions them and registerEvents gives the two e-mail buttons their actions. Creation may yield
 * null, so the later steps test each part before using it. A social sign-in shows the indicator
 * and blocks the large buttons, then hands over to the controller, which calls
 * removeActivityIndicator when the attempt fails.
 */
#include "screens/account/KRMSignUpScreenView.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "services/bridges/KRMGoogleAnalyticsBridge.h"
#include "services/bridges/KRMNetworkConnectionBridge.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {
namespace {

constexpr engine::Vec2 kSocialPosition{240, 210};
constexpr engine::Vec2 kCaptionPosition{240, 145};
constexpr engine::Vec2 kDividerPosition{240, 120};
constexpr engine::Vec2 kSkipPosition{247.2f, 16};
/// The bottom edge of the e-mail buttons: clear of the skip button, which reaches 32.
constexpr float kEmailRowBottom = 36;
constexpr engine::Vec2 kSoundPosition{24, 297.6f};
/// A point above the English button's line: the Arabic face's line is taller and would reach below the
/// screen.
constexpr engine::Vec2 kArabicPosition{432, 17};
constexpr engine::Vec2 kEnglishPosition{384, 16};
constexpr float kSocialLabelSize = 20;
constexpr engine::Size kSignInIndicatorSize{480, 320};
// Half of the indicator's size in each direction, the middle of the 480 by 320 area it covers.
constexpr engine::Vec2 kSignInIndicatorPosition{240, 160};

// Accepts null, so arrange can list every part without testing whether it was made.
void place(engine::Node* node, engine::Vec2 position) {
  if (node) node->setPosition(position);
}

}  // namespace

// The view owns its buttons, so a callback with a strong reference would form a cycle and keep
// both alive. The weak one is locked for the length of the call, which keeps the view alive even
// if the handler leads to another screen.
KRMButton::Callback KRMSignUpScreenView::call(Handler handler) {
  return [view = engine::WeakRef<KRMSignUpScreenView>(this), handler](engine::MenuItem*) {
    if (engine::Ref<KRMSignUpScreenView> alive = view.lock()) (alive.get()->*handler)();
  };
}

engine::Ref<KRMButton> KRMSignUpScreenView::addLargeButton(ImageId image, KRMButton::Callback onTap) {
  const std::string path = localizedImagePath(image);
  engine::Ref<KRMButton> button =
      createUIButtonView(path, path, nullptr, "", kLargeButtonSize, std::move(onTap));
  if (button) getContentLayer()->addChild(button);
  return button;
}

void KRMSignUpScreenView::buildView() {
  KRMBaseView::buildView();
  // Needed before buildSoundButtons, which asks it for the mute state.
  sound_ = KRMSoundManager::getInstance();
  title_ = createImageView(localizedImagePath(ImageId::LoginText));
  divider_ = createImageView(kDivider);
  caption_ = createImageView(localizedImagePath(ImageId::SignUpText));
  for (const engine::Ref<engine::Sprite>& picture : {title_, divider_, caption_})
    if (picture) getContentLayer()->addChild(picture);
  buildLargeButtons();
  buildSoundButtons();
  // Both language buttons, only where the device can show Arabic.
  LanguageButtons languages =
      LanguageButtons::add(*getContentLayer(), call(&KRMSignUpScreenView::setArabicLanguage),
                           call(&KRMSignUpScreenView::setEnglishLanguage));
  arabic_ = std::move(languages.arabic);
  english_ = std::move(languages.english);
}

void KRMSignUpScreenView::buildLargeButtons() {
  const std::string social = localizedImagePath(ImageId::SocialLoginButton);
  // Made here and not through addLargeButton because it carries a label, though one with no text
  // at first.
  social_ = createUIButtonView(social, social, appLabel("", kSocialLabelSize), "", kLargeButtonSize,
                               call(&KRMSignUpScreenView::doFacebookLogin));
  if (social_) getContentLayer()->addChild(social_);
  // These two share the general action handler; which action each stands for is set later in
  // registerEvents. Skip has a handler of its own.
  signUp_ = addLargeButton(ImageId::SignUpButton, actionHandler());
  logIn_ = addLargeButton(ImageId::LoginButton, actionHandler());
  skip_ = addLargeButton(ImageId::Skip, call(&KRMSignUpScreenView::skipSignup));
}

void KRMSignUpScreenView::buildSoundButtons() {
  const KRMButton::Callback toggle = call(&KRMSignUpScreenView::ToggleMusic);
  soundOn_ = KRMButton::buttonWithNormalImage(kSoundOn, kSoundOn, toggle, TouchPriority::PopupButtons);
  soundOff_ = KRMButton::buttonWithNormalImage(kSoundOff, kSoundOff, toggle, TouchPriority::PopupButtons);
  // The two work only as a pair: if either is missing, neither is added, and the screen has no
  // sound button.
  if (!soundOn_ || !soundOff_) return;
  getContentLayer()->addChild(soundOn_);
  getContentLayer()->addChild(soundOff_);
  showMuteState();
}

void KRMSignUpScreenView::arrange() {
  // With the picture centred on its position, one full picture height stays free above it: for a
  // height of 40 the centre lies 60 below the top and the upper edge 40 below it.
  if (title_) title_->setPosition({240, kHeight - 1.5f * title_->getContentSize().height});
  place(divider_.get(), kDividerPosition);
  place(caption_.get(), kCaptionPosition);
  place(social_.get(), kSocialPosition);
  // The two e-mail buttons stand left and right of the middle, above the row of the skip and language
  // buttons.
  const engine::Size logInPicture = pictureSize(ImageId::LoginButton);
  // Half the height is added so that the lower edge, not the centre, meets kEmailRowBottom: a
  // picture 50 high gets its centre at 61 and its edge at 36.
  const float rowY = logInPicture.height / 2 + kEmailRowBottom;
  place(signUp_.get(), {0.675f * logInPicture.width, rowY});
  // Both positions scale with the log-in picture's width: at 160 wide, sign-up is centred at 108
  // and log-in at 360, either side of the middle at 240.
  place(logIn_.get(), {0.75f * logInPicture.width + 240, rowY});
  place(skip_.get(), kSkipPosition);
  // Both sound buttons take the same spot, since showMuteState leaves just one of them visible.
  place(soundOn_.get(), kSoundPosition);
  place(soundOff_.get(), kSoundPosition);
  place(arabic_.get(), kArabicPosition);
  place(english_.get(), kEnglishPosition);
}

void KRMSignUpScreenView::registerEvents() {
  if (signUp_) registerButtonEventNotifName(*signUp_, action::kSignup);
  if (logIn_) registerButtonEventNotifName(*logIn_, action::kSignin);
}

void KRMSignUpScreenView::doFacebookLogin() {
  // Logged ahead of the network test, so taps made offline are counted as well.
  KRMGoogleAnalyticsBridge::logEvents("Register Facebook", "button_click");
  auto* controller = dynamic_cast<KRMSignUpScreenController*>(getController());
  if (!controller) return;
  if (!KRMNetworkConnectionBridge::isNetworkConnected()) {
    // Uses the controller's own error path, so the player gets the same popup as for a request
    // that found no network. It returns before the indicator is made or the buttons are turned
    // off.
    controller->OnLoadError(load_error::kNoNetwork);
    return;
  }
  // The indicator stands and the buttons are off before the question goes out, so that an answer that
  // comes at once finds them to take away.
  signInIndicator_ = KRMWorkingIndicator::createWithFrame({{0, 0}, kSignInIndicatorSize});
  if (signInIndicator_) {
    signInIndicator_->setPosition(kSignInIndicatorPosition);
    addChild(signInIndicator_);
  }
  disableButtonTouch();
  controller->fetchFbUserId();
}

void KRMSignUpScreenView::skipSignup() { navigate(action::kPlayOffline1); }

void KRMSignUpScreenView::setArabicLanguage() { LanguageButtons::choose(true); }

void KRMSignUpScreenView::setEnglishLanguage() { LanguageButtons::choose(false); }

void KRMSignUpScreenView::ToggleMusic() {
  sound_->toggleMuted();
  showMuteState();
}

// The visible picture is the one for what a tap will do: while muted the sound-on button shows,
// otherwise the sound-off button. It has to run after every change of the mute state, as nothing
// else here updates the pair.
void KRMSignUpScreenView::showMuteState() {
  if (!soundOn_ || !soundOff_) return;
  const bool muted = sound_->isMuted();
  soundOff_->setVisible(!muted);
  soundOn_->setVisible(muted);
}

// The one list that both touch methods use, so a button turned off is also turned on again. The
// sound and language buttons are not in it and keep their touch during a sign-in. Entries may be
// null.
std::array<KRMButton*, 4> KRMSignUpScreenView::largeButtons() const {
  return {social_.get(), signUp_.get(), logIn_.get(), skip_.get()};
}

void KRMSignUpScreenView::disableButtonTouch() {
  for (KRMButton* button : largeButtons())
    if (button) button->setTouchEnabled(false);
}

void KRMSignUpScreenView::enableButtonTouch() {
  for (KRMButton* button : largeButtons())
    if (button) button->setTouchEnabled(true);
}

// Can be called with no indicator up, as after an offline tap; it then only makes the buttons
// touchable. The indicator leaves its parent before the reference is dropped, because the
// reference is needed to reach it.
void KRMSignUpScreenView::removeActivityIndicator() {
  if (signInIndicator_) {
    signInIndicator_->removeFromParent(true);
    signInIndicator_.reset();
  }
  enableButtonTouch();
}

}  // namespace dovrin
