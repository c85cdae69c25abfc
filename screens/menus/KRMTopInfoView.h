// The bar across the top of the home screen, the online main menu, the offline settings and the create-game
// screen: the member's picture and name on a plate, grape leaves, crystals and score, the level with a bar
// of the progress towards the next one, and the settings button. It follows the member's profile through
// "userModelUpdate" and "profileImageUpdate". A screen builds it with its own controller, whose model holds
// the profile, and says at creation whether it is for local play; online, the bar holds the bell of the
// member's notifications.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMBaseView.h"
#include "platform/engine/widgets/ProgressTimer.h"

namespace dovrin {

class KRMInvitationNotificator;
class KRMUserModel;

class KRMTopInfoView : public KRMBaseView {
 public:
  static constexpr engine::Size kBarSize{480, 80};
  /// The placeholder avatar (also the profile button), the settings button and the progress bar.
  static constexpr const char* kProfilePicture = "OnlineScreen/addprofile_button.png";
  static constexpr const char* kSettingsPicture = "Misc/setting_button.png";
  static constexpr const char* kProgressPicture = "Misc/Bar_progress.png";

  /// The bar of the controller's member, built after the local flag is set.
  static engine::Ref<KRMTopInfoView> create(KRMBaseController* controller, bool isLocal);
  ~KRMTopInfoView() override;

  /// Only before building: local play shows no online parts.
  void setIsLocal(bool local) { local_ = local; }
  bool isLocal() const { return local_; }
  void enableShowDescription(bool show) { showDescription_ = show; }
  bool isShowingDescription() const { return showDescription_; }

  void buildView() override;

  /// On "userModelUpdate": the name, the three values, the progress and the level text as they are now.
  void notificationHandler();
  /// On "profileImageUpdate": the member's picture in place of the avatar, when its file can be loaded.
  void imageNotificationHandler();

  engine::Sprite* getAvatar() const { return avatar_.get(); }
  engine::Label* getNameLabel() const { return nameLabel_.get(); }
  engine::Label* getGrapeLeavesLabel() const { return grapeLeaves_.get(); }
  engine::Label* getCrystalsLabel() const { return crystals_.get(); }
  engine::Label* getScoreLabel() const { return score_.get(); }
  engine::Label* getLevelLabel() const { return level_.get(); }
  engine::ProgressTimer* getProgressBar() const { return progress_.get(); }
  /// The bell of the notifications; null in local play.
  KRMInvitationNotificator* getInvitationBell() const { return bell_.get(); }

 private:
  /// The profile of the controller's model; null for a view without one.
  KRMUserModel* member() const;
  void addHeader();
  void addButtons();
  void addNamePlate();
  void addValues();
  void addProgress();
  void addInvitationBell();
  engine::Ref<engine::Label> addValueLabel(engine::Vec2 position, std::string_view text);
  /// Shows the member's picture when its file loads; false leaves the avatar as it is.
  bool showMemberPicture();
  void runProgress(std::string_view percentage);
  void observe();

  engine::Ref<engine::Sprite> header_;
  engine::Ref<KRMButton> settingsButton_;
  engine::Ref<KRMButton> profileButton_;
  engine::Ref<engine::Sprite> avatar_;
  engine::Ref<engine::Sprite> namePlate_;
  engine::Ref<engine::Label> nameLabel_;
  engine::Ref<engine::Label> grapeLeaves_;
  engine::Ref<engine::Label> crystals_;
  engine::Ref<engine::Label> score_;
  engine::Ref<engine::ProgressTimer> progress_;
  engine::Ref<engine::Label> level_;
  engine::Ref<engine::Action> progressAction_;
  engine::Ref<KRMInvitationNotificator> bell_;
  bool local_ = false;
  bool showDescription_ = false;
};

}  // namespace dovrin
