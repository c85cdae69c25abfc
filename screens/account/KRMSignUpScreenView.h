// The sign-up screen: sign in with the social network, sign up or log in with e-mail, or skip to offline
// play as a guest. It also switches the app between English and Arabic, when the device can show Arabic,
// and mutes the sound. While a social-network sign-in runs, an activity indicator covers the screen and
// the four large buttons take no touch.
#pragma once

#include <array>
#include <string>

#include "foundation/kit/KRMBaseView.h"
#include "screens/settings/LanguageButtons.h"

namespace dovrin {

class KRMSoundManager;

class KRMSignUpScreenView : public KRMBaseView {
 public:
  /// The size given to each of the four large buttons.
  static constexpr engine::Size kLargeButtonSize{276, 83};
  static constexpr const char* kDivider = "divider_linenew.png";
  static constexpr const char* kSoundOn = "Misc/soundon.png";
  static constexpr const char* kSoundOff = "Misc/soundoff.png";
  static constexpr const char* kArabicName = LanguageButtons::kArabicName;
  static constexpr const char* kEnglishName = LanguageButtons::kEnglishName;

  void buildView() override;
  void arrange() override;
  void registerEvents() override;

  // The buttons' handlers.
  void doFacebookLogin();
  void skipSignup();
  void setArabicLanguage();
  void setEnglishLanguage();
  void ToggleMusic();

  /// The touch of the four large buttons.
  void disableButtonTouch();
  void enableButtonTouch();
  /// Ends a social-network sign-in that cannot go on: no indicator, the buttons touchable again.
  void removeActivityIndicator();

  KRMButton* getSocialButton() const { return social_.get(); }
  KRMButton* getSignUpButton() const { return signUp_.get(); }
  KRMButton* getLogInButton() const { return logIn_.get(); }
  KRMButton* getSkipButton() const { return skip_.get(); }
  KRMButton* getArabicButton() const { return arabic_.get(); }
  KRMButton* getEnglishButton() const { return english_.get(); }
  KRMWorkingIndicator* getSignInIndicator() const { return signInIndicator_.get(); }

 private:
  using Handler = void (KRMSignUpScreenView::*)();

  /// A handler that runs `handler` on this view while it lives.
  KRMButton::Callback call(Handler handler);
  void buildLargeButtons();
  /// The sound-on and sound-off pictures, of which the one showing the change a tap makes is visible.
  void buildSoundButtons();
  /// A large button of the localized picture, wobbling, added to the content layer.
  engine::Ref<KRMButton> addLargeButton(ImageId image, KRMButton::Callback onTap);
  /// A button of the language's own name, yellow for the language shown now; hidden unless `shown`.
  /// Switches to the language when it is not the one shown now, and records that a language was chosen.
  void showMuteState();
  std::array<KRMButton*, 4> largeButtons() const;

  engine::Ref<engine::Sprite> title_;
  engine::Ref<engine::Sprite> divider_;
  engine::Ref<engine::Sprite> caption_;
  engine::Ref<KRMButton> social_;
  engine::Ref<KRMButton> signUp_;
  engine::Ref<KRMButton> logIn_;
  engine::Ref<KRMButton> skip_;
  engine::Ref<KRMButton> soundOn_;
  engine::Ref<KRMButton> soundOff_;
  engine::Ref<KRMButton> arabic_;
  engine::Ref<KRMButton> english_;
  engine::Ref<KRMWorkingIndicator> signInIndicator_;
  KRMSoundManager* sound_ = nullptr;
};

}  // namespace dovrin
