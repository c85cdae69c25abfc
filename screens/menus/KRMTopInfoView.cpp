/*
 * Builds the bar that shows the member's picture, name, values, level and progress, and refreshes
 * it when the profile or its picture changes. The parts are made in a fixed order, since the
 * buttons are placed by the header, and the avatar and name plate by the profile button. Every
 * part reads the profile through member(), both while building and on a notification, so the
 * notifications carry no data of their own. Number texts pass through wholeNumber() where a figure
 * is needed, and pictures through pictureFrom().
 */
#include "screens/menus/KRMTopInfoView.h"

#include <charconv>
#include <string>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/KRMBaseController.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/scene/Director.h"
#include "screens/friends/KRMInvitationNotificator.h"
#include "services/model/KRMModel.h"

namespace dovrin {
namespace {

constexpr const char* kGradient = "Misc/GradientBg.png";
constexpr const char* kNamePlate = "Misc/namePlate.png";
constexpr engine::Vec2 kGradientAt{240, 165};
constexpr int kHeaderZ = 0;
// One level above the header, so that the settings button and the bell lie over its picture.
constexpr int kSettingsZ = 1;
constexpr engine::Size kSettingsFrame{150, 60};
constexpr engine::Vec2 kSettingsAt{20, 290};
// Out of 255, so the button is almost invisible and the avatar at the same position supplies what
// the eye sees.
constexpr uint8_t kProfileOpacity = 25;
/// The profile button stands this many of its own widths from the left edge.
constexpr float kProfileWidths = 1.75f;
/// A member's picture stands a little above the button's middle, smaller on a low-density screen.
constexpr float kPictureRaise = 5;
constexpr float kPictureScaleAtOne = 0.25f;
constexpr float kPictureScale = 0.7f;
constexpr float kPlateStretch = 1.2f;
/// The plate's middle stands this many plate heights below the avatar's.
constexpr float kPlateDrop = 1.25f;
constexpr float kNameSize = 18;
constexpr float kNameBoxHeight = 36;
constexpr float kNameRaise = 4;
constexpr engine::Size kValueBox{100, 30};
constexpr float kValueSize = 16;
constexpr engine::Vec2 kGrapeLeavesAt{204, 280};
constexpr engine::Vec2 kCrystalsAt{280, 280};
constexpr engine::Vec2 kScoreAt{350, 280};
constexpr engine::Vec2 kProgressAt{188, 253};
/// The level stands just left of the bar and a little above its bottom edge.
constexpr engine::Vec2 kLevelFromBar{-11, 4};
/// The bell stands between the settings button and the avatar.
constexpr engine::Vec2 kBellAt{38, 275};

/// The whole number a text starts with, after its blanks; 0 when there is none.
int wholeNumber(std::string_view text) {
  // from_chars() does not skip blanks itself, so they are passed over here. Only the space counts
  // as a blank; a leading tab gives 0.
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  int value = 0;
  // Reading stops at the first character that is no digit, so " 42%" gives 42 and "7.9" gives 7.
  // On failure from_chars() leaves the value untouched, so a text without a number, or one too
  // large for an int, yields 0.
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

/// The picture's texture, read again from its file, or null when the file is missing or cannot be decoded.
engine::Ref<engine::Texture2D> pictureFrom(const std::string& path) {
  if (path.empty() || !engine::FileUtils::getInstance().isFileExist(path)) return nullptr;
  engine::TextureCache& cache = engine::TextureCache::getInstance();
  // The cache goes by path, and a member's new picture may be stored under the same path as the
  // old one. Without this removal the cache could hand back the earlier texture.
  cache.removeTextureForKey(path);
  return cache.addImage(path);
}

}  // namespace

engine::Ref<KRMTopInfoView> KRMTopInfoView::create(KRMBaseController* controller, bool isLocal) {
  engine::Ref<KRMTopInfoView> view(new KRMTopInfoView());
  // The flag has to be set before the setup, since buildView() reads it to decide whether the bell
  // is made.
  view->setIsLocal(isLocal);
  const bool built = view->initWithController(controller, engine::Color4B(255, 255, 255, 0), kWidth, kHeight);
  return built ? view : nullptr;
}

KRMTopInfoView::~KRMTopInfoView() {
  // Both observers captured a bare pointer to this view, so they must be gone before it is.
  engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
  centre.removeObserver(this, notification::kUserModelUpdate);
  centre.removeObserver(this, notification::kProfileImageUpdate);
  if (bell_) bell_->removeEvents();
}

// The profile is looked up on each call and not stored here, so a refresh reads what the model
// holds at that moment. The pointer belongs to the model; callers use it at once and do not keep
// it.
KRMUserModel* KRMTopInfoView::member() const {
  const KRMBaseController* controller = getController();
  const KRMModel* model = controller ? controller->getModel() : nullptr;
  return model ? model->getuserModel().get() : nullptr;
}

void KRMTopInfoView::buildView() {
  KRMBaseView::buildView();
  setContentSize(kBarSize);
  // The order of these steps counts: addButtons() needs the header's height on screen, and
  // addNamePlate() needs the place and size of the profile button.
  addHeader();
  addButtons();
  addNamePlate();
  addValues();
  addProgress();
  if (!local_) addInvitationBell();
  // Observing starts after the parts exist, because the handlers write straight into the labels
  // and the avatar.
  observe();
  // Building sets this to true, so a value given through enableShowDescription() before that does
  // not last.
  showDescription_ = true;
}

void KRMTopInfoView::addHeader() {
  if (engine::Sprite* gradient = addImageView(kGradient)) gradient->setPosition(kGradientAt);
  header_ = createImageView(localizedImagePath(ImageId::InfoBar));
  const float height = header_->getContentSize().height;
  // Half the picture's height below the top puts its upper edge on the screen's edge: a header 80
  // high has its middle 40 below the top.
  header_->setPosition({kWidth / 2, kHeight - height / 2});
  addChild(header_, kHeaderZ);
}

void KRMTopInfoView::addButtons() {
  settingsButton_ =
      createUIButtonView(kSettingsPicture, kSettingsPicture, nullptr, "", kSettingsFrame, actionHandler());
  if (settingsButton_) {
    settingsButton_->setPosition(kSettingsAt);
    registerButtonEventNotifName(*settingsButton_, action::kShowMainMenuSettings);
    addChild(settingsButton_, kSettingsZ);
  }
  profileButton_ = createButtonView(kProfilePicture, actionHandler());
  if (!profileButton_) return;
  // With this anchor the position set below is the button's lower left corner.
  profileButton_->setAnchorPoint({0, 0});
  profileButton_->setOpacity(kProfileOpacity);
  const float width = profileButton_->getContentSize().width;
  // A button 40 wide stands at x = 70, on the line of the header's middle.
  profileButton_->setPosition({kProfileWidths * width, header_->getPositionY()});
  registerButtonEventNotifName(*profileButton_, action::kShowPlayerProfileInformationDialog);
  addChild(profileButton_);
}

void KRMTopInfoView::addNamePlate() {
  avatar_ = createImageView(kProfilePicture);
  // Without a profile button the avatar falls back to the origin and keeps the size of its own
  // picture.
  const engine::Vec2 profileAt = profileButton_ ? profileButton_->getPosition() : engine::Vec2{};
  avatar_->setPosition(profileAt);
  if (profileButton_) avatar_->setContentSize(profileButton_->getContentSize());
  addChild(avatar_);
  showMemberPicture();
  // The mask is added after the avatar, at the header's place, so that it lies over the member's
  // picture.
  if (engine::Sprite* mask = addImageView(localizedImagePath(ImageId::InfoBarMask)))
    mask->setPosition(header_->getPosition());
  namePlate_ = createImageView(kNamePlate);
  const engine::Size plate = namePlate_->getContentSize();
  namePlate_->setScaleX(kPlateStretch);
  // A plate 20 high has its middle 25 below the avatar's position.
  namePlate_->setPosition({profileAt.x, profileAt.y - kPlateDrop * plate.height});
  addChild(namePlate_);
  const KRMUserModel* profile = member();
  nameLabel_ = engine::Label::create(profile ? profile->getDisplayName() : "", kAppFont, kNameSize,
                                     {plate.width, kNameBoxHeight}, engine::TextHAlignment::Center,
                                     engine::TextVAlignment::Center);
  nameLabel_->setColor(kLabelColor);
  nameLabel_->setPosition({plate.width / 2, kNameRaise});
  // As a child of the plate the label is placed in the plate's own coordinates and takes part in
  // its stretch.
  namePlate_->addChild(nameLabel_);
}

void KRMTopInfoView::addValues() {
  // Without a profile the labels start empty and are filled by the next profile update.
  const KRMUserModel* profile = member();
  grapeLeaves_ = addValueLabel(kGrapeLeavesAt, profile ? profile->getGrapeLeaves() : "");
  crystals_ = addValueLabel(kCrystalsAt, profile ? profile->getCrystals() : "");
  score_ = addValueLabel(kScoreAt, profile ? profile->getScore() : "");
}

void KRMTopInfoView::addProgress() {
  progress_ = engine::ProgressTimer::create(createImageView(kProgressPicture));
  if (!progress_) return;
  progress_->setType(engine::ProgressTimerType::Bar);
  // Midpoint and change rate together make the bar grow from its left end, in width only and not
  // in height.
  progress_->setMidpoint({0, 0});
  progress_->setBarChangeRate({1, 0});
  progress_->setAnchorPoint({0, 0});
  progress_->setPosition(kProgressAt);
  addChild(progress_);
  const KRMUserModel* profile = member();
  runProgress(profile ? profile->getProgressTillNextLevel() : "");
  const int level = profile ? wholeNumber(profile->getLevel()) : 0;
  // The level is placed relative to the bar, at 188 - 11 = 177 and 253 + 4 = 257, so it moves
  // along if the bar's position is changed.
  level_ = addValueLabel(kProgressAt + kLevelFromBar, std::to_string(level));
}

void KRMTopInfoView::addInvitationBell() {
  const engine::Size frame = KRMInvitationNotificator::kFrame;
  bell_ = KRMInvitationNotificator::create({{0, 0}, frame}, /*insideGame=*/false);
  if (!bell_) return;
  bell_->setViewType(KRMInvitationNotificator::kMainMenu);
  bell_->setPosition(kBellAt);
  addChild(bell_, kSettingsZ);
}

engine::Ref<engine::Label> KRMTopInfoView::addValueLabel(engine::Vec2 position, std::string_view text) {
  engine::Ref<engine::Label> label = engine::Label::create(
      text, kAppFont, kValueSize, kValueBox, engine::TextHAlignment::Center, engine::TextVAlignment::Center);
  label->setColor(kLabelColor);
  label->setPosition(position);
  addChild(label);
  return label;
}

void KRMTopInfoView::runProgress(std::string_view percentage) {
  if (!progress_) return;
  // The earlier action is stopped first, so that two actions never set the same bar.
  if (progressAction_) progress_->stopAction(progressAction_.get());
  // With a duration of 0 the bar goes to its value without a visible run: "40" sets it to 40
  // percent, and a text without a number empties it.
  progressAction_ = engine::ProgressFromTo::create(0, 0, static_cast<float>(wholeNumber(percentage)));
  progress_->runAction(progressAction_);
}

void KRMTopInfoView::observe() {
  engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
  // The object sent along is ignored, since the handler reads the profile from the controller's
  // model.
  centre.addObserver(this, std::string(notification::kUserModelUpdate),
                     [this](engine::Object*) { notificationHandler(); });
  centre.addObserver(this, std::string(notification::kProfileImageUpdate),
                     [this](engine::Object*) { imageNotificationHandler(); });
}

void KRMTopInfoView::notificationHandler() {
  const KRMUserModel* profile = member();
  // Without a profile the bar keeps showing its last values.
  if (!profile) return;
  nameLabel_->setString(profile->getDisplayName());
  grapeLeaves_->setString(profile->getGrapeLeaves());
  crystals_->setString(profile->getCrystals());
  score_->setString(profile->getScore());
  runProgress(profile->getProgressTillNextLevel());
  level_->setString(profile->getLevel());
}

void KRMTopInfoView::imageNotificationHandler() { showMemberPicture(); }

bool KRMTopInfoView::showMemberPicture() {
  const KRMUserModel* profile = member();
  engine::Ref<engine::Texture2D> picture = profile ? pictureFrom(profile->getImagePath()) : nullptr;
  if (!picture || !profileButton_) return false;
  setImageWith(*avatar_, std::move(picture));
  const engine::Vec2 profileAt = profileButton_->getPosition();
  // The raise is counted from the button's position, not from the avatar's present one, so
  // repeated updates do not push the picture higher each time.
  avatar_->setPosition({profileAt.x, profileAt.y + kPictureRaise});
  const bool lowDensity = engine::Director::getInstance().getContentScaleFactor() == 1;
  // A content scale factor of exactly 1 counts as low density and gives 0.25; any other factor
  // gives 0.7.
  avatar_->setScale(lowDensity ? kPictureScaleAtOne : kPictureScale);
  return true;
}

}  // namespace dovrin
