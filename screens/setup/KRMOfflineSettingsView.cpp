/*
 * Puts the offline game's settings on a single page and turns them into one request. buildView
 * creates the nodes, arrange places them, and initAfterBuildAndArrange fills the score wheel. The
 * start button calls buildGame directly, while the back and WiFi buttons share the general action
 * handler and get their actions in registerEvents. buildGame gathers the centred score, the name
 * and the stored gender at the moment of the tap, so no copy of them is kept in the view.
 * Pictures, buttons and the name box may be null and are checked before use.
 */
#include "screens/setup/KRMOfflineSettingsView.h"

#include <iterator>
#include <string>
#include <vector>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "screens/setup/SetupLayout.h"
#include "services/model/UserModelKeys.h"

namespace dovrin {
namespace {

constexpr const char* kNameBoxPicture = "TextFieldNormal.png";
constexpr float kNoteSize = 16;
constexpr float kArabicNoteSize = 11;
/// Between the wheel and the bottom panel, which would cover it lower down.
constexpr engine::Vec2 kNoteAt{240, 72};
constexpr engine::Size kTitleBox{300, 50};
// The title's upper edge, not its centre; arrange subtracts half the label's height.
constexpr float kTitleTop = 220;
constexpr engine::Size kGameLengthBox{200, 30};
constexpr engine::Vec2 kGameLengthAt{240, 150};
/// The wheel's corner; it stands about the middle of the screen.
constexpr engine::Vec2 kPickerAt{135.6f, 90};
constexpr engine::Size kStartFrame{164, 53};
constexpr engine::Size kBackFrame{90, 40};
constexpr engine::Size kNameBoxSize{280, 35};
constexpr engine::Vec2 kNameBoxAt{240, 68};
constexpr std::size_t kNameLength = 10;
/// The WiFi tile stands right of the wheel, clear of the title above and the note below.
constexpr engine::Vec2 kWifiAt{412, 145};

// The text is centred both ways in a box of fixed size, so translations of different lengths stay
// around the same point.
engine::Ref<engine::Label> boxedLabel(TextId id, engine::Size box, float size) {
  engine::Ref<engine::Label> label = engine::Label::create(
      localizedText(id), kAppFont, size, box, engine::TextHAlignment::Center, engine::TextVAlignment::Center);
  label->setColor(kLabelColor);
  return label;
}

}  // namespace

void KRMOfflineSettingsView::buildView() {
  KRMBaseView::buildView();
  topInfo_ = KRMTopInfoView::create(getController(), /*isLocal=*/true);
  if (topInfo_) getContentLayer()->addChild(topInfo_);
  addLabels();
  picker_ = KRMOptionsPicker::create();
  getContentLayer()->addChild(picker_);
  // Added after the note and the wheel but before the buttons, so that the buttons are drawn over
  // the panel rather than under it.
  bottomPanel_ = createImageView(setup::kBottomPanel);
  if (bottomPanel_) {
    // Half its own height puts the panel's lower edge at the bottom of the screen: a panel 60 high
    // is centred at 30.
    bottomPanel_->setPosition({kWidth / 2, bottomPanel_->getContentSize().height / 2});
    getContentLayer()->addChild(bottomPanel_);
  }
  addButtons();
  addNameBox();
}

void KRMOfflineSettingsView::addLabels() {
  note_ = appLabel(localizedText(TextId::OfflineScoreAndGeniusNote), byLanguage(kNoteSize, kArabicNoteSize));
  note_->setPosition(kNoteAt);
  getContentLayer()->addChild(note_);
  title_ = boxedLabel(TextId::OfflineGameSettings, kTitleBox, byLanguage(40.0f, 20.0f));
  getContentLayer()->addChild(title_);
  gameLength_ = boxedLabel(TextId::GameLength, kGameLengthBox, byLanguage(28.0f, 20.0f));
  getContentLayer()->addChild(gameLength_);
}

void KRMOfflineSettingsView::addButtons() {
  const std::string play = localizedImagePath(ImageId::PlayArrow);
  startButton_ = createUIButtonView(
      play, play, setup::buttonLabel(byLanguage(24.0f, 16.0f)), localizedText(TextId::CreateGame),
      kStartFrame, [view = engine::WeakRef<KRMOfflineSettingsView>(this)](engine::MenuItem*) {
        if (engine::Ref<KRMOfflineSettingsView> alive = view.lock()) alive->buildGame();
      });
  if (startButton_) getContentLayer()->addChild(startButton_);
  const std::string back = localizedImagePath(ImageId::BackText);
  backButton_ = createUIButtonView(back, back, setup::buttonLabel(byLanguage(22.0f, 14.0f)),
                                   localizedText(TextId::Back), kBackFrame, actionHandler());
  if (backButton_) getContentLayer()->addChild(backButton_);
  const std::string wifi = localizedImagePath(ImageId::PlayLocal);
  const engine::Ref<engine::Sprite> tile = createImageView(wifi);
  // The button takes its size from the picture, which is loaded once just to measure it. If the
  // picture cannot be loaded, an empty size is used instead of reading through null.
  wifiButton_ = createUIButtonView(wifi, wifi, nullptr, "", tile ? tile->getContentSize() : engine::Size{},
                                   actionHandler());
  if (wifiButton_) getContentLayer()->addChild(wifiButton_);
}

void KRMOfflineSettingsView::addNameBox() {
  nameBox_ = engine::EditBox::create(kNameBoxSize, engine::Scale9Sprite::create(kNameBoxPicture));
  // Without a box the screen still works: arrange skips it and buildGame falls back to the default
  // name.
  if (!nameBox_) return;
  nameBox_->setFontColor(kLabelColor);
  nameBox_->setPlaceholderFontColor(kLabelColor);
  nameBox_->setPlaceHolder(localizedText(TextId::EnterYourName));
  nameBox_->setFont(kAppFont, byLanguage(24.0f, 16.0f));
  nameBox_->setInputFlag(engine::EditBoxInputFlag::Sensitive);
  nameBox_->setMaxLength(kNameLength);
  nameBox_->setReturnType(engine::KeyboardReturnType::Done);
  nameBox_->setDelegate(this);
  // Hidden but fully set up, since buildGame reads its text all the same.
  nameBox_->setVisible(false);
  getContentLayer()->addChild(nameBox_);
}

void KRMOfflineSettingsView::arrange() {
  // With the box 50 high the centre comes to 220 - 25 = 195.
  title_->setPosition({kWidth / 2, kTitleTop - title_->getContentSize().height / 2});
  gameLength_->setPosition(kGameLengthAt);
  picker_->setAnchorPoint({0.5f, 0.5f});
  picker_->setPosition(kPickerAt);
  if (nameBox_) nameBox_->setPosition(kNameBoxAt);
  if (startButton_) startButton_->setPosition(setup::forwardButtonAt());
  if (backButton_) backButton_->setPosition(setup::backButtonAt());
  if (wifiButton_) wifiButton_->setPosition(kWifiAt);
}

void KRMOfflineSettingsView::initAfterBuildAndArrange() {
  // The wheel takes a vector of strings, so the constant array is copied into one. buildGame later
  // sends the chosen entry back as the same text, with no conversion to a number.
  picker_->setData(std::vector<std::string>(std::begin(kScores), std::end(kScores)));
}

void KRMOfflineSettingsView::registerEvents() {
  // Back asks for the start-game action here, not the general back action.
  if (backButton_) registerButtonEventNotifName(*backButton_, action::kStartGame);
  if (wifiButton_) registerButtonEventNotifName(*wifiButton_, action::kLocalPlay);
}

// The action goes out on each activation, after the base class has done its part.
void KRMOfflineSettingsView::activate() {
  KRMBaseView::activate();
  navigate(action::kShowLeftOrvek);
}

// With "31" centred, an empty name box and a stored gender of 1, the request carries "31", "Me"
// and "1". The gender is 0 when none is stored, and the score is empty when no item is centred.
void KRMOfflineSettingsView::buildGame() {
  const int gender = engine::Settings::getInstance().getIntegerForKey(setting::kUserGender, 0);
  const KRMOptionItem* centred = picker_->getCenteredItem();
  const std::string score = centred ? centred->getString() : std::string();
  // The default is written into the box itself, so the next line reads it back like a typed name.
  // The fallback there covers only a box that could not be created.
  if (nameBox_ && nameBox_->getText().empty()) nameBox_->setText(kDefaultName);
  const std::string name = nameBox_ ? nameBox_->getText() : std::string(kDefaultName);
  navigate(action::kSetupOfflineMode2,
           {{"score", score}, {"displayName", name}, {"gender", std::to_string(gender)}});
}

}  // namespace dovrin
