/*
 * Builds and lays out the screen where a new member picks one of two avatars and types a nickname.
 * buildView creates the widgets and arrange places them, skipping those that could not be made. A
 * tap on an avatar goes through genderSelected, which switches the highlighted avatar and stores
 * the gender; a tap on play gathers that gender and the nickname and hands them to the
 * registration controller. The back button has no code of its own here and is tied to an action
 * name in registerEvents.
 */
#include "screens/account/KRMGenderSelectionView.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "screens/account/KRMRegistrationController.h"

namespace dovrin {
namespace {

constexpr engine::Vec2 kDividerAt{240, 230.4f};
constexpr engine::Vec2 kOrAt{240, 140};
constexpr float kAvatarY = 160;
constexpr float kAvatarScale = 1.2f;
/// The avatars stand either side of the "or" picture, the first as far left of it as the second is right.
constexpr float kAvatarShift = 10;
constexpr engine::Size kButtonFrame{83, 32};
// Applied to the back button when it is built and again in arrange() to work out its height, so
// both places have to use this value.
constexpr float kBackScale = 1.3f;
constexpr float kBackInset = 40;
/// The play and back buttons stand just below the title, which is wider than the room between them.
constexpr float kTitleGap = 1;
/// The play picture carries only its chevron: the word is drawn over it, as large as the next button's.
constexpr float kPlayCaptionSize = 26;
constexpr float kArabicPlayCaptionSize = 18;
constexpr float kNicknameSize = 28;
constexpr float kArabicNicknameSize = 20;
constexpr char kNicknamePlaceholder[] = "    Choose A Nickname: ";
constexpr char kArabicNicknamePlaceholder[] = "    إختيار اللقب : ";

}  // namespace

void KRMGenderSelectionView::buildView() {
  KRMBaseView::buildView();
  // Measured first because both the nickname box and its position in arrange() depend on this
  // size.
  holder_ = pictureSize(kTextHolder);
  title_ = createImageView(localizedImagePath(ImageId::CharacterText));
  divider_ = createImageView(kDivider);
  or_ = createImageView(localizedImagePath(ImageId::OrText));
  for (const engine::Ref<engine::Sprite>& picture : {title_, divider_, or_})
    if (picture) getContentLayer()->addChild(picture);
  first_ = addAvatar(kFirstAvatar, kFirstAvatarChosen);
  second_ = addAvatar(kSecondAvatar, kSecondAvatarChosen);
  // Sets only which avatar looks chosen; the gender itself is stored by genderSelected.
  choose(/*first=*/true);
  buildButtons();
  buildNicknameBox();
}

engine::Ref<KRMButton> KRMGenderSelectionView::addAvatar(const char* picture, const char* chosen) {
  engine::Ref<KRMButton> avatar =
      createUIButton1(picture, picture, chosen, nullptr, "", pictureSize(picture),
                      [view = engine::WeakRef<KRMGenderSelectionView>(this)](engine::MenuItem* sender) {
                        if (engine::Ref<KRMGenderSelectionView> alive = view.lock())
                          alive->genderSelected(sender);
                      });
  if (!avatar) return nullptr;
  // On the item: the button itself wobbles about a scale of 1.
  avatar->getMenuItem()->setScale(kAvatarScale);
  getContentLayer()->addChild(avatar);
  return avatar;
}

void KRMGenderSelectionView::buildButtons() {
  const std::string play = localizedImagePath(ImageId::PlayArrow);
  const engine::Ref<engine::Label> caption =
      appLabel("", byLanguage(kPlayCaptionSize, kArabicPlayCaptionSize));
  caption->setVerticalAlignment(engine::TextVAlignment::Center);
  play_ = createUIButtonView(play, play, caption, localizedText(TextId::Play), kButtonFrame,
                             [view = engine::WeakRef<KRMGenderSelectionView>(this)](engine::MenuItem*) {
                               if (engine::Ref<KRMGenderSelectionView> alive = view.lock())
                                 alive->playButtonClicked();
                             });
  const std::string back = localizedImagePath(ImageId::BackArrow);
  back_ = createUIButtonView(back, back, nullptr, "", kButtonFrame, actionHandler());
  if (back_) back_->getMenuItem()->setScale(kBackScale);
  for (const engine::Ref<KRMButton>& button : {play_, back_})
    if (button) getContentLayer()->addChild(button);
}

void KRMGenderSelectionView::buildNicknameBox() {
  nickname_ = engine::EditBox::create(holder_, engine::Scale9Sprite::create(kTextHolder));
  if (!nickname_) return;
  nickname_->setFont(kAppFont, byLanguage(kNicknameSize, kArabicNicknameSize));
  nickname_->setFontColor(kLabelColor);
  nickname_->setPlaceholderFontColor(kLabelColor);
  nickname_->setPlaceHolder(byLanguage<std::string>(kNicknamePlaceholder, kArabicNicknamePlaceholder));
  nickname_->setMaxLength(kNicknameLength);
  nickname_->setInputMode(engine::EditBoxInputMode::SingleLine);
  nickname_->setInputFlag(engine::EditBoxInputFlag::Sensitive);
  nickname_->setReturnType(engine::KeyboardReturnType::Done);
  nickname_->setDelegate(this);
  getContentLayer()->addChild(nickname_);
}

void KRMGenderSelectionView::arrange() {
  const float titleHeight = title_ ? title_->getContentSize().height : 0;
  if (title_) title_->setPosition({kWidth / 2, kHeight - 0.75f * titleHeight});
  // The title's middle lies 0.75 of its height below the top edge and its lower edge another half
  // height down, hence 1.25. A title 40 high ends 50 below the top, and the buttons start at 51.
  const float belowTitle = kHeight - 1.25f * titleHeight - kTitleGap;
  if (divider_) divider_->setPosition(kDividerAt);
  if (or_) or_->setPosition(kOrAt);
  const float avatarWidth = pictureSize(kFirstAvatar).width;
  // Both avatars are equally far from the middle: a picture 100 wide puts their centres 75 + 10 =
  // 85 to either side.
  if (first_) first_->setPosition({kWidth / 2 - 0.75f * avatarWidth - kAvatarShift, kAvatarY});
  if (second_) second_->setPosition({kWidth / 2 + 0.75f * avatarWidth + kAvatarShift, kAvatarY});
  if (play_) {
    const float half = pictureSize(localizedImagePath(ImageId::PlayArrow)).height / 2;
    // With a frame 83 wide the centre is 62.25 from the right edge, which leaves 20.75 beside the
    // frame. Taking off half the picture's height puts its top at belowTitle.
    play_->setPosition({kWidth - 0.75f * kButtonFrame.width, belowTitle - half});
  }
  if (back_) {
    // The item is drawn enlarged, so half its height has to be scaled as well or the arrow would
    // reach up into the title.
    const float half = kBackScale * pictureSize(localizedImagePath(ImageId::BackArrow)).height / 2;
    back_->setPosition({kBackInset + kButtonFrame.width / 2, belowTitle - half});
  }
  if (nickname_) nickname_->setPosition({kWidth / 2, 0.75f * holder_.height});
}

void KRMGenderSelectionView::registerEvents() {
  if (back_) registerButtonEventNotifName(*back_, action::kBack);
}

void KRMGenderSelectionView::genderSelected(engine::MenuItem* sender) {
  // Any sender other than the first avatar's item counts as the second avatar.
  const bool first = first_ && sender == first_->getMenuItem();
  choose(first);
  setGender(first ? kFirstGender : kSecondGender);
}

// Exactly one avatar is enabled afterwards: the chosen one is disabled, so it cannot be tapped
// again while the other can. If either is missing, neither is changed.
void KRMGenderSelectionView::choose(bool first) {
  if (!first_ || !second_) return;
  first_->getMenuItem()->setEnabled(!first);
  second_->getMenuItem()->setEnabled(first);
}

// Needs a registration controller and a nickname box; without either the tap does nothing. The
// view itself supplies only the nickname and gender, while the e-mail and password are read from
// the controller at the moment of the tap.
void KRMGenderSelectionView::playButtonClicked() {
  auto* controller = dynamic_cast<KRMRegistrationController*>(getController());
  if (!controller || !nickname_) return;
  controller->registerUser(controller->getEmail(), controller->getEmail(), controller->getPassword(),
                           nickname_->getText(), getGender());
}

}  // namespace dovrin
