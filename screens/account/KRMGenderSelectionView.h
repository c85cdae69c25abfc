// The last step of a sign-up: the player picks one of two avatars, which sets the gender sent to the
// service (the first "1", the second "0"), types a nickname and taps play, which hands the registration
// to the screen's controller. It serves the e-mail sign-up and the completion of a social-network one.
#pragma once

#include <string>

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/widgets/EditBox.h"

namespace dovrin {

class KRMGenderSelectionView : public KRMBaseView, public engine::EditBoxDelegate {
 public:
  static constexpr const char* kFirstAvatar = "CharacterSelectionScreen/character_image1.png";
  static constexpr const char* kFirstAvatarChosen = "CharacterSelectionScreen/character_image1_Selected.png";
  static constexpr const char* kSecondAvatar = "CharacterSelectionScreen/character_image2.png";
  static constexpr const char* kSecondAvatarChosen = "CharacterSelectionScreen/character_image2_Selected.png";
  static constexpr const char* kTextHolder = "LoginScreen/text_holder.png";
  static constexpr const char* kDivider = "divider_linenew.png";
  static constexpr const char* kFirstGender = "1";
  static constexpr const char* kSecondGender = "0";
  static constexpr std::size_t kNicknameLength = 10;

  void buildView() override;
  void arrange() override;
  void registerEvents() override;

  /// An avatar's handler: that avatar is chosen, the other may be.
  void genderSelected(engine::MenuItem* sender);
  /// Hands the e-mail, password, nickname and gender to the controller's registration.
  void playButtonClicked();

  virtual const std::string& getGender() const { return gender_; }
  virtual void setGender(const std::string& gender) { gender_ = gender; }

  KRMButton* getFirstAvatar() const { return first_.get(); }
  KRMButton* getSecondAvatar() const { return second_.get(); }
  KRMButton* getPlayButton() const { return play_.get(); }
  KRMButton* getBackButton() const { return back_.get(); }
  engine::EditBox* getNicknameBox() const { return nickname_.get(); }

 private:
  engine::Ref<KRMButton> addAvatar(const char* picture, const char* chosen);
  void buildButtons();
  void buildNicknameBox();
  /// The chosen avatar shows its chosen picture and takes no tap; the other takes one.
  void choose(bool first);

  engine::Ref<engine::Sprite> title_;
  engine::Ref<engine::Sprite> divider_;
  engine::Ref<engine::Sprite> or_;
  engine::Ref<KRMButton> first_;
  engine::Ref<KRMButton> second_;
  engine::Ref<KRMButton> play_;
  engine::Ref<KRMButton> back_;
  engine::Ref<engine::EditBox> nickname_;
  engine::Size holder_;
  std::string gender_ = kFirstGender;
};

}  // namespace dovrin
