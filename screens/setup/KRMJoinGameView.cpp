/*
 * Turns the create-game wizard into the instant-play one by overriding its hooks. The base class
 * still drives the paging, and reaches the join button through finishButton, the score list
 * through scores and the first page through restoreOptionsPage. The WiFi flag decides whether
 * arrange places the score wheel or swaps it for a status text. The last step sends the
 * instant-play request.
 */
#include "screens/setup/KRMJoinGameView.h"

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
constexpr engine::Size kJoinFrame{160, 60};
constexpr float kStatusWidth = 336;
constexpr engine::Vec2 kStatusAt{240, 160};
constexpr engine::Vec2 kGameLengthAt{240, 190};
/// The score wheel stands about the middle, under the game-length caption.
constexpr float kWheelInset = 0.55f;
constexpr float kWheelRowY = 160;
constexpr float kWheelDrop = 0.25f;
constexpr float kWheelGap = 10;

}  // namespace

// Two copies of the flag exist, one here and one behind the base isLocal, and this override keeps
// them equal.
void KRMJoinGameView::setIsLocal(bool local) {
  joinLocal_ = local;
  KRMCreateGameView::setIsLocal(local);
}

void KRMJoinGameView::buildView() {
  KRMCreateGameView::buildView();
  // From here on finishButton answers with the join button. It is only positioned in this method;
  // showLocationPage adds it to the view.
  createButton_ = nullptr;
  const std::string play = localizedImagePath(ImageId::PlayArrow);
  joinButton_ = createUIButtonView(play, play, setup::buttonLabel(byLanguage(24.0f, 16.0f)),
                                   localizedText(TextId::JoinGame), kJoinFrame,
                                   [view = engine::WeakRef<KRMJoinGameView>(this)](engine::MenuItem*) {
                                     if (engine::Ref<KRMJoinGameView> alive = view.lock()) alive->buildGame();
                                   });
  if (joinButton_) joinButton_->setPosition(setup::forwardButtonAt());
  if (backButton_) backButton_->setPosition(setup::backButtonAt());
  takeOut(privatePicker_.get());
  privateLabel_->setString("");
}

std::vector<std::string> KRMJoinGameView::scores() const { return {"21", localizedText(TextId::Any), "31"}; }

// The base version is not called, as the private wheel has been taken out. At a WiFi table the
// score wheel is out of the view too, but its reference remains, so filling it still works.
void KRMJoinGameView::initAfterBuildAndArrange() { scorePicker_->setData(scores()); }

void KRMJoinGameView::arrange() {
  KRMCreateGameView::arrange();
  if (joinLocal_) {
    showJoinedStatus();
    return;
  }
  if (gameLength_) gameLength_->setPosition(kGameLengthAt);
  const engine::Size holder = pictureSize(kPickerHolder);
  // For a holder of 200 by 80 the wheel stands 110 left of the middle, at a height of 160 - (20 +
  // 10) = 130.
  scorePicker_->setPosition(
      {kWidth / 2 - kWheelInset * holder.width, kWheelRowY - (kWheelDrop * holder.height + kWheelGap)});
}

/// At a WiFi host's table the score is the host's: the first page only says that the player joined.
void KRMJoinGameView::showJoinedStatus() {
  // Runs on every arrange, because backToOptionsPage builds a new score wheel that has to be
  // removed again. The status text is made only the first time.
  takeOut(scorePicker_.get());
  takeOut(gameLength_.get());
  if (gameLength_) gameLength_->setVisible(false);
  title_->setVisible(false);
  if (status_) return;
  status_ = engine::Label::create(localizedText(TextId::JoinedGamePressPlay), kAppFont,
                                  byLanguage(28.0f, 20.0f), {kStatusWidth, 0}, engine::TextHAlignment::Center,
                                  engine::TextVAlignment::Center);
  status_->setPosition(kStatusAt);
  optionsPage_->addChild(status_);
}

void KRMJoinGameView::restoreOptionsPage() {
  arrange();
  initAfterBuildAndArrange();
}

void KRMJoinGameView::registerEvents() {
  if (backButton_) registerButtonEventNotifName(*backButton_, action::kBack);
}

// Unlike the base version, this neither compares grape leaves nor sends the location.
void KRMJoinGameView::buildGame() {
  const std::string score = chosenScore();
  if (sheesha_) sheesha_->itemSelected();
  if (joinLocal_) takeOut(status_.get());
  navigate(action::kInstantPlay, {{"score", score}, {"timer", ""}, {"minPrestige", "0"}, {"friends", "0"}});
}

}  // namespace dovrin
