// The wizard's pages: forward from the options page to the sheesha and location pages, back again, and the
// request that the last page sends.

#include <cstdlib>
#include <string>

#include "foundation/kit/KRMBaseController.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/platform/Settings.h"
#include "screens/setup/KRMBackgroundSelectorView.h"
#include "screens/setup/KRMCreateGameView.h"
#include "screens/setup/SetupLayout.h"
#include "services/model/KRMModel.h"
#include "services/model/KRMUserModel.h"

namespace dovrin {
namespace {

/// The sheesha and location pages fill the space above the bottom panel.
constexpr float kPageHeight = 200;
constexpr float kPickerAppearSeconds = 0.5f;
/// The pages' captions stand this much lower than their pickers put them, under the top bar.
constexpr float kCaptionDrop = 16;

// The shift is relative, so it belongs in the step that first makes a page: calling it again on
// each visit would sink a caption from 200 to 184, then to 168. A null caption is skipped.
void lowerCaption(engine::Node* caption) {
  if (caption != nullptr) caption->setPositionY(caption->getPositionY() - kCaptionDrop);
}

}  // namespace

// Steps by the two page flags. The page methods keep at most one of them set, and with neither set
// the options page is showing. On the location page there is no further page, so the call ends
// after hiding the password.
void KRMCreateGameView::moveNext() {
  passwordLabel_->setVisible(false);
  if (locationPage_) return;
  if (sheeshaPage_) {
    showLocationPage();
  } else {
    showSheeshaPage();
  }
}

void KRMCreateGameView::showSheeshaPage() {
  title_->setVisible(false);
  sheeshaPage_ = true;
  // backToOptionsPage adds this same page again, so its actions must survive the removal.
  takeOut(optionsPage_.get(), /*cleanup=*/false);
  if (!sheesha_) {
    sheesha_ = KRMSheeshaSelectionScreen::create(engine::Color4B(0, 0, 0, 0), kWidth, kPageHeight);
    sheesha_->setPosition({0, setup::bottomPanelHeight()});
    sheesha_->setMessage(localizedText(TextId::SelectSheesha));
    lowerCaption(sheesha_->getCaption());
    getContentLayer()->addChild(sheesha_);
  }
  engine::Settings& settings = engine::Settings::getInstance();
  // Each step forward from the options page resets the stored choice to "0". The way back from the
  // location page runs through backToSheeshaPage and leaves it alone.
  settings.setStringForKey(setting::kSelectedSheesha, "0");
  settings.flush();
  sheesha_->setVisible(true);
  // The wheels leave the view but their references stay, because chosenScore and buildGame still
  // read the centred items on the last page. Clearing the references here would send an empty
  // score and lose the private choice.
  takeOut(scorePicker_.get());
  takeOut(privatePicker_.get());
  if (finishButton()) finishButton()->setPosition(setup::forwardButtonAt());
}

void KRMCreateGameView::showLocationPage() {
  locationPage_ = true;
  sheeshaPage_ = false;
  // No null check is needed: this page follows the sheesha page, which has made the screen by
  // then.
  sheesha_->itemSelected();
  sheesha_->setVisible(false);
  showLocationPicker();
  // The button is added only while it has no parent. backToSheeshaPage takes it out, so a second
  // visit adds the same button again.
  if (KRMButton* finish = finishButton(); finish && finish->getParent() == nullptr) {
    finish->setPosition(setup::forwardButtonAt());
    getContentLayer()->addChild(engine::Ref<engine::Node>(finish));
  }
  takeOut(scorePicker_.get());
  takeOut(privatePicker_.get());
  takeOut(nextButton_.get());
  // Dropped altogether, since backToSheeshaPage builds a new one.
  nextButton_ = nullptr;
}

/// The picker is made on the first visit and shows itself a moment later; after that it is only shown.
void KRMCreateGameView::showLocationPicker() {
  if (selector_) {
    selector_->setVisible(true);
    return;
  }
  selector_ = engine::Ref<KRMBackgroundSelectorView>(new KRMBackgroundSelectorView());
  selector_->initWithColor(engine::Color4B(0, 0, 0, 0), kWidth, kPageHeight);
  selector_->setPosition({0, setup::bottomPanelHeight()});
  selector_->setMessage(localizedText(TextId::ChooseYourLocation));
  lowerCaption(selector_->getTitle());
  selector_->setResponder(this);
  KRMModel* model = getController() ? getController()->getModel() : nullptr;
  KRMUserModel* member = model ? model->getuserModel().get() : nullptr;
  // The level is text: "12" gives 12, while text without a leading number gives 0, the same as
  // having no member.
  const int level = member ? std::atoi(member->getLevel().c_str()) : 0;
  selector_->setList(locations_.get(), level, member ? member->getLocations().get() : nullptr);
  selector_->setVisible(false);
  selector_->runAction(
      engine::Sequence::create({engine::DelayTime::create(kPickerAppearSeconds), engine::Show::create()}));
  getContentLayer()->addChild(selector_);
}

void KRMCreateGameView::backPressed() {
  if (locationPage_) {
    backToSheeshaPage();
  } else if (sheeshaPage_) {
    backToOptionsPage();
  } else {
    navigate(action::kBack);
  }
}

void KRMCreateGameView::backToSheeshaPage() {
  if (selector_) {
    // Going back within the half second of delay would otherwise let the pending Show bring the
    // picker up over the sheesha page.
    selector_->stopAllActions();
    selector_->setVisible(false);
  }
  locationPage_ = false;
  sheeshaPage_ = true;
  sheesha_->setVisible(true);
  takeOut(finishButton(), /*cleanup=*/false);
  buildNextButton();
}

void KRMCreateGameView::backToOptionsPage() {
  sheesha_->setVisible(false);
  sheeshaPage_ = false;
  takeOut(finishButton(), /*cleanup=*/false);
  // The order counts: the new score wheel goes into the page while it is detached, the page
  // returns to the view, and only then does restoreOptionsPage arrange and fill the wheels.
  buildScorePicker();
  buildNextButton();
  getContentLayer()->addChild(optionsPage_);
  restoreOptionsPage();
  title_->setVisible(showsTitle());
}

void KRMCreateGameView::restoreOptionsPage() {
  buildPrivatePicker();
  privateLabel_->setString(localizedText(TextId::CreatePrivateGameQuestion));
  arrange();
  initAfterBuildAndArrange();
}

// buildGame checks and sends location_, so it is recorded even when there is no member to pass it
// on to.
void KRMCreateGameView::onBackgroundSelected(int index) {
  location_ = index;
  KRMModel* model = getController() ? getController()->getModel() : nullptr;
  if (model && model->getuserModel()) model->getuserModel()->SetSelectedLocationsData(index);
}

// The wheel holds display text, so "Any" is recognised by its localized form and becomes "-1",
// while "21" passes unchanged. Without a wheel or a centred item the result is empty.
std::string KRMCreateGameView::chosenScore() const {
  const KRMOptionItem* item = scorePicker_ ? scorePicker_->getCenteredItem() : nullptr;
  const std::string score = item ? item->getString() : std::string();
  return score == localizedText(TextId::Any) ? std::string(kAnyScore) : score;
}

// The private choice travels in "friends" and the password; "isPrivate" is "0" either way. A WiFi
// table sends "friends" as "0" whatever the wheel says.
void KRMCreateGameView::buildGame() {
  const KRMOptionItem* privacy = privatePicker_ ? privatePicker_->getCenteredItem() : nullptr;
  const bool friends = !isLocal() && privacy != nullptr && privacy->getString() == localizedText(TextId::Yes);
  KRMModel* model = getController() ? getController()->getModel() : nullptr;
  const int leaves =
      model && model->getuserModel() ? std::atoi(model->getuserModel()->getGrapeLeaves().c_str()) : 0;
  const int required = requiredGrapeLeaves(location_);
  // Valid indexes run from 0 to 8. Any other index takes the refusal branch, however many leaves
  // the member has.
  const bool known = location_ >= 0 && location_ < kLocations;
  const std::string score = chosenScore();
  const std::string password = std::to_string(password_);
  const std::string background = std::to_string(location_);
  // Having exactly enough is enough: with 50 leaves a location needing 50 is granted, while one
  // needing 80 goes to the second request with "80" as the required number. Without a member the
  // count is 0.
  if (known && leaves >= required) {
    navigate(action::kCreateGame, {{"score", score},
                                   {"friends", friends ? "1" : "0"},
                                   {"timer", ""},
                                   {"isPrivate", "0"},
                                   {"password", password},
                                   {"backgroundId", background}});
    return;
  }
  navigate(action::kCreateGameNA, {{"score", score},
                                   {"timer", ""},
                                   {"isPrivate", "0"},
                                   {"password", password},
                                   {"backgroundId", background},
                                   {"requiredGrapeLeaves", std::to_string(required)}});
}

}  // namespace dovrin
