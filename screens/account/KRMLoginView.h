// The e-mail and password form. One view serves the three modes of its controller: logging in with an
// account, the first step of an e-mail sign-up (which checks the address and leads to the avatar step),
// and the completion of a sign-up begun with the social network. It also mutes the sound.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/text/TextId.h"
#include "platform/engine/widgets/EditBox.h"

namespace dovrin {

class KRMLoginController;
class KRMSoundManager;

class KRMLoginView : public KRMBaseView, public engine::EditBoxDelegate {
 public:
  static constexpr const char* kTextHolder = "LoginScreen/text_holder.png";
  static constexpr const char* kDivider = "divider_linenew.png";
  static constexpr const char* kSoundOn = "Misc/soundon.png";
  static constexpr const char* kSoundOff = "Misc/soundoff.png";
  static constexpr engine::Size kNextFrame{140, 60};
  static constexpr engine::Size kBackFrame{83, 32};

  void buildView() override;
  void arrange() override;
  void registerEvents() override;
  /// Puts the form back where it was laid out, with the remembered e-mail and an empty password.
  void activate() override;

  /// The next button: logs in, or posts the next sign-up step, by the controller's mode.
  void doLogin();
  void ToggleMusic();

  engine::EditBox* getEmailBox() const { return email_.get(); }
  engine::EditBox* getPasswordBox() const { return password_.get(); }
  engine::Label* getTitle() const { return title_.get(); }
  KRMButton* getNextButton() const { return next_.get(); }
  KRMButton* getBackButton() const { return back_.get(); }

 private:
  KRMLoginController* loginController() const;
  engine::Ref<engine::EditBox> addBox(TextId placeholder);
  void buildButtons();
  void showMuteState();
  /// "genderSelection" with the typed e-mail and password, for the sign-up step named.
  void postSignUp(std::string_view subAction, const std::string& socialId);
  static void postFieldError(TextId message);

  engine::Ref<engine::Label> title_;
  engine::Ref<engine::Sprite> divider_;
  engine::Ref<engine::EditBox> email_;
  engine::Ref<engine::EditBox> password_;
  engine::Ref<KRMButton> next_;
  engine::Ref<KRMButton> back_;
  engine::Ref<KRMButton> soundOn_;
  engine::Ref<KRMButton> soundOff_;
  KRMSoundManager* sound_ = nullptr;
  engine::Size holder_;
  engine::Vec2 laidOutAt_;
};

}  // namespace dovrin
