/*
 * Lays out the options for a new table: a wheel for the score, one for privacy, their captions,
 * the title, a password line and the buttons. buildView makes the nodes, arrange places them and
 * initAfterBuildAndArrange fills the wheels, so the last two need the first to have run. The
 * privacy wheel reports to onOptionChange, which draws or clears the password. A fixed table
 * supplies both the list of locations and the grape leaves each one requires.
 */
#include "screens/setup/KRMCreateGameView.h"

#include <random>
#include <string>
#include <vector>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "screens/setup/SetupLayout.h"

namespace dovrin {
namespace {

constexpr const char* kPickerHolder = "SettingsPage/scroll_panel_holder.png";
constexpr engine::Color3B kCaptionColor{209, 202, 193};
constexpr engine::Size kTitleBox{300, 50};
/// The title stands over the wheels' captions in either language.
constexpr float kTitleBase = 180;
constexpr float kTitleGap = 10;
constexpr engine::Size kPrivateLabelBox{400, 70};
constexpr engine::Size kCreateFrame{164, 53};
constexpr engine::Size kNextFrame{140, 60};
constexpr engine::Size kBackFrame{90, 40};
/// The options page's row: the captions at this height, the wheels just below it.
constexpr float kRowY = 160;
/// From the top of a wheel to the middle of its caption.
constexpr float kCaptionRise = 16;
constexpr float kWheelDrop = 0.85f;
constexpr float kScorePickerX = 10;
constexpr float kPrivatePickerX = 250;
/// A WiFi table has no private choice: the score stands further right.
constexpr float kWifiShift = 120;
/// Between the wheels and the bottom panel.
constexpr float kPasswordRise = 1.5f;

/// The locations, by the number of their pictures, and their names.
struct Location {
  int number;
  TextId name;
  int grapeLeaves;
};
// The place in this table is the index that requiredGrapeLeaves takes; the picture number is
// separate. Index 3 is number 7, so Thumb7.jpg, and requires 30.
constexpr Location kLocationTable[KRMCreateGameView::kLocations] = {
    {1, TextId::LocationRooftop, 0},  {3, TextId::LocationSubway, 25},   {5, TextId::LocationSheesha, 25},
    {7, TextId::LocationStadium, 30}, {8, TextId::LocationPyramids, 35}, {10, TextId::LocationBeach, 40},
    {12, TextId::LocationF1, 40},     {16, TextId::LocationYacht, 50},   {19, TextId::LocationCastle, 50},
};

engine::Ref<engine::Label> boxedLabel(std::string_view text, engine::Size box, float size) {
  engine::Ref<engine::Label> label = engine::Label::create(
      text, kAppFont, size, box, engine::TextHAlignment::Center, engine::TextVAlignment::Center);
  label->setColor(kCaptionColor);
  return label;
}

// The remainder runs from 0 to kPasswords - 1, so the result runs from kFirstPassword to
// kFirstPassword + kPasswords - 1. The generator is seeded once, on the first call.
int drawPassword() {
  static std::mt19937 random{std::random_device{}()};
  return static_cast<int>(random() % KRMCreateGameView::kPasswords) + KRMCreateGameView::kFirstPassword;
}

}  // namespace

KRMCreateGameView::~KRMCreateGameView() = default;

int KRMCreateGameView::requiredGrapeLeaves(int index) {
  // 0 answers for an index outside the table as well as for the first location.
  if (index < 0 || index >= kLocations) return 0;
  return kLocationTable[index].grapeLeaves;
}

void KRMCreateGameView::buildView() {
  KRMBaseView::buildView();
  // Building again starts with no password: the flag, the hidden label and password_ are all
  // reset.
  passwordShown_ = false;
  topInfo_ = KRMTopInfoView::create(getController(), local_);
  if (topInfo_) getContentLayer()->addChild(topInfo_);
  title_ = boxedLabel(localizedText(TextId::ChooseYourSettings), kTitleBox, byLanguage(40.0f, 20.0f));
  getContentLayer()->addChild(title_);
  passwordLabel_ = boxedLabel("", kTitleBox, byLanguage(30.0f, 25.0f));
  passwordLabel_->setVisible(false);
  getContentLayer()->addChild(passwordLabel_);
  password_ = kNoPassword;
  // A clear layer that holds the wheels and their captions, so it has to exist before the two
  // pickers are built.
  optionsPage_ = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0));
  gameLength_ = createImageView(localizedImagePath(ImageId::GameLengthText));
  if (gameLength_) optionsPage_->addChild(gameLength_);
  bottomPanel_ = createImageView(setup::kBottomPanel);
  if (bottomPanel_) {
    bottomPanel_->setPosition({kWidth / 2, bottomPanel_->getContentSize().height / 2});
    getContentLayer()->addChild(bottomPanel_);
  }
  const std::string create = localizedImagePath(ImageId::CreateGameText);
  // The picture carries the words "Create Game" in either language: no label over it.
  createButton_ =
      createUIButtonView(create, create, setup::buttonLabel(byLanguage(24.0f, 16.0f)), "", kCreateFrame,
                         [view = engine::WeakRef<KRMCreateGameView>(this)](engine::MenuItem*) {
                           // The view keeps the button and the button keeps this callback, so a
                           // strong reference would hold the view alive for good. The locked
                           // reference keeps it alive only while buildGame runs.
                           if (engine::Ref<KRMCreateGameView> alive = view.lock()) alive->buildGame();
                         });
  buildScorePicker();
  buildPrivatePicker();
  privateLabel_ = engine::Label::create(localizedText(TextId::CreatePrivateGameQuestion), kAppFont,
                                        byLanguage(24.0f, 16.0f), kPrivateLabelBox,
                                        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
  privateLabel_->setColor(kCaptionColor);
  optionsPage_->addChild(privateLabel_);
  getContentLayer()->addChild(optionsPage_);
  setupBackgroundSelector();
  buildNextButton();
  const std::string back = localizedImagePath(ImageId::BackText);
  backButton_ = createUIButtonView(back, back, setup::buttonLabel(byLanguage(22.0f, 14.0f)),
                                   localizedText(TextId::Back), kBackFrame,
                                   [view = engine::WeakRef<KRMCreateGameView>(this)](engine::MenuItem*) {
                                     if (engine::Ref<KRMCreateGameView> alive = view.lock())
                                       alive->backPressed();
                                   });
  if (backButton_) getContentLayer()->addChild(backButton_);
}

void KRMCreateGameView::buildScorePicker() {
  // On a rebuild the old wheel leaves the page before the new one takes its place; on the first
  // build there is none and nothing happens.
  takeOut(scorePicker_.get());
  scorePicker_ = KRMOptionsPicker::create();
  optionsPage_->addChild(scorePicker_);
}

/// A WiFi table is never private: the host's room admits whom the host accepts.
void KRMCreateGameView::buildPrivatePicker() {
  takeOut(privatePicker_.get());
  privatePicker_ = KRMOptionsPicker::create();
  privatePicker_->setdelegate(this);
  // On a WiFi table the wheel is made but not put on the page, so arrange and
  // initAfterBuildAndArrange can use it without a check.
  if (!local_) optionsPage_->addChild(privatePicker_);
}

void KRMCreateGameView::buildNextButton() {
  takeOut(nextButton_.get());
  const std::string next = localizedImagePath(ImageId::NextArrow);
  nextButton_ = createUIButtonView(next, next, nullptr, "", kNextFrame,
                                   [view = engine::WeakRef<KRMCreateGameView>(this)](engine::MenuItem*) {
                                     if (engine::Ref<KRMCreateGameView> alive = view.lock())
                                       alive->moveNext();
                                   });
  if (!nextButton_) return;
  // arrange places it too; doing so here lets the button be rebuilt alone.
  nextButton_->setPosition(setup::forwardButtonAt());
  getContentLayer()->addChild(nextButton_);
}

// The label is placed by its middle: with its box 50 high that is 180 + 25 + 10 = 215, and the
// lower edge stands at 190.
engine::Vec2 KRMCreateGameView::titleAt() const {
  return {kWidth / 2, kTitleBase + title_->getContentSize().height / 2 + kTitleGap};
}

void KRMCreateGameView::arrange() {
  title_->setPosition(titleAt());
  if (nextButton_) nextButton_->setPosition(setup::forwardButtonAt());
  if (backButton_) backButton_->setPosition(setup::backButtonAt());
  // The captions are placed from the wheels' positions, so the wheels go first.
  placePickers();
  if (gameLength_) gameLength_->setPosition(captionAbove(*scorePicker_));
  privateLabel_->setPosition(captionAbove(*privatePicker_));
  privateLabel_->setVisible(!local_);
}

/// A wheel's caption stands centred just above it, under the title.
engine::Vec2 KRMCreateGameView::captionAbove(const KRMOptionsPicker& picker) {
  // The wheel's position is its lower left corner. For a wheel 200 by 100 at 10, 50 the caption's
  // middle is at 110, 166.
  const engine::Vec2 corner = picker.getPosition();
  return {corner.x + KRMOptionsPicker::kSize.width / 2,
          corner.y + KRMOptionsPicker::kSize.height + kCaptionRise};
}

void KRMCreateGameView::placePickers() {
  // A holder picture 120 high gives 160 - 0.85 * 120 = 58. The score wheel's x is 10, or 130 on a
  // WiFi table.
  const float wheelY = kRowY - kWheelDrop * pictureSize(kPickerHolder).height;
  scorePicker_->setPosition({kScorePickerX + (local_ ? kWifiShift : 0), wheelY});
  privatePicker_->setPosition({kPrivatePickerX, wheelY});
}

std::vector<std::string> KRMCreateGameView::scores() const { return {"21", "31"}; }

void KRMCreateGameView::initAfterBuildAndArrange() {
  scorePicker_->setData(scores());
  // onOptionChange compares the chosen text with this same Yes, so the two have to change
  // together.
  privatePicker_->setData({localizedText(TextId::Yes), localizedText(TextId::No)});
}

void KRMCreateGameView::activate() {
  KRMBaseView::activate();
  navigate(action::kShowLeftOrvek);
}

void KRMCreateGameView::setupBackgroundSelector() {
  // A fresh array each time, so building again does not list the locations twice.
  locations_ = engine::Array::create();
  for (const Location& location : kLocationTable) {
    const std::string n = std::to_string(location.number);
    engine::Ref<engine::Dictionary> entry = engine::Dictionary::create();
    // The name has to match a picture in the card's own table, or the card's level, fee and wins
    // stay 0. Number 7 gives Thumb7.jpg, which is record 4 and level 6 there.
    entry->set("thumb", "Thumb" + n + ".jpg");
    entry->set("background", "Background" + n + ".jpg");
    entry->set("ident", n + ".jpg");
    entry->set("bgNumber", n);
    entry->set("name", localizedText(location.name));
    locations_->add(entry);
  }
}

void KRMCreateGameView::onOptionChange() {
  if (!passwordLabel_) return;
  const KRMOptionItem* item = privatePicker_ ? privatePicker_->getSelectedItem() : nullptr;
  // With no wheel or no selection the answer counts as No, and the password goes back to
  // kNoPassword.
  if (item == nullptr || item->getString() != localizedText(TextId::Yes)) {
    passwordShown_ = false;
    passwordLabel_->setVisible(false);
    passwordLabel_->setString(std::to_string(kNoPassword));
    password_ = kNoPassword;
    return;
  }
  // A repeated Yes keeps the password already shown; going to No and back to Yes draws again.
  if (passwordShown_) return;
  passwordShown_ = true;
  password_ = drawPassword();
  passwordLabel_->setString("Password : " + std::to_string(password_));
  passwordLabel_->setPosition({kWidth / 2, kPasswordRise * passwordLabel_->getContentSize().height});
  passwordLabel_->setVisible(true);
}

// Does nothing for a null node or one without a parent. The caller's own reference stays, so the
// node lives at least until that is replaced.
void KRMCreateGameView::takeOut(engine::Node* node, bool cleanup) {
  if (node != nullptr && node->getParent() != nullptr) node->removeFromParent(cleanup);
}

}  // namespace dovrin
