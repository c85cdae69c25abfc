// The back key. It closes the nearest thing open, in this order: a hint, a message popup, the help, the
// topmost of the friends' and the notifications' popups and the Orvek level chooser, the settings menu,
// what is open at the table, then steps back from the current screen; on the first screens it asks whether
// to quit.
#include <algorithm>
#include <iterator>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/friends/KRMFriendInvitationLayer.h"
#include "screens/friends/KRMFriendsList.h"
#include "screens/friends/KRMFriendsListItemPopUp.h"
#include "screens/friends/KRMInvitationPopup.h"
#include "screens/help/KRMHelpPopup.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "screens/setup/KRMCreateGameView.h"
#include "screens/setup/KRMCreateGameViewController.h"
#include "screens/setup/KRMJoinGameViewController.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "screens/start/KRMSplashController.h"
#include "screens/store/KRMInAppPurchasePopup.h"
#include "screens/store/KRMStoreViewController.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreSheetHolder.h"

namespace dovrin {
namespace {

/// On screen: still in the tree and not hidden. A popup that removed itself is gone.
bool isShown(const engine::Node* node) { return node != nullptr && node->getParent() && node->isVisible(); }

KRMSettingsPopup* settingsPopupOf(const KRMDovrinGameLayer& table) {
  for (const engine::Ref<engine::Node>& child : table.getChildren()) {
    if (auto* popup = dynamic_cast<KRMSettingsPopup*>(child.get())) return popup;
  }
  return nullptr;
}

}  // namespace

/// A shown table takes the key whatever screen lies hidden under it.
void KRMDovrinUILayer::handleBackKey() {
  const bool atTable = shownTable() != nullptr;
  const bool firstScreen = dynamic_cast<KRMSignUpScreenController*>(current_.get()) != nullptr ||
                           dynamic_cast<KRMLetsPlayScreenController*>(current_.get()) != nullptr;
  if (firstScreen && !atTable) {
    toggleQuitDialog();
    return;
  }
  if (shownHint() != nullptr) {
    navigate(action::kHideHint);
    return;
  }
  engine::Director::getInstance().resume();
  if (KRMPopupView* message = shownMessagePopup()) {
    removePopup(message);
    return;
  }
  // The help and the settings menu belong to the screen under them: they close before it steps back.
  if (const engine::Ref<KRMHelpPopup> help = helpPopup_; help && isShown(help.get())) {
    help->buttonHandler();
    return;
  }
  if (closeTopPanel()) return;
  if (hideMainMenuSettings()) return;
  const KRMBaseController* screen = current_.get();
  if (atTable || screen == mainScreen_.get() || screen == mainMenu_.get()) {
    mainScreenControllerBackClicked();
  } else if (screen == splash_.get()) {
    toggleQuitDialog();
  } else if (stepsBack(screen)) {
    navigate(action::kBack);
  } else if (screen == createGame_.get()) {
    createGameViewControllerBackClicked();
  } else if (screen == joinGame_.get()) {
    joinGameViewControllerBackClicked();
  }
}

/// The topmost shown popup closes as its own close button closes it, when it is one of the friends' or the
/// notifications' panels or the Orvek level chooser; false when it is none of them.
bool KRMDovrinUILayer::closeTopPanel() {
  if (!popupLayer_->isVisible()) return false;
  const engine::Ref<engine::Node> top(
      topmostPopup([](const engine::Node& popup) { return isShown(&popup); }));
  if (auto* notifications = dynamic_cast<KRMInvitationPopup*>(top.get())) {
    notifications->buttonHandler();
  } else if (auto* list = dynamic_cast<KRMFriendsList*>(top.get())) {
    list->closePopUp();
  } else if (auto* card = dynamic_cast<KRMFriendsListItemPopUp*>(top.get())) {
    card->closePopUp();
  } else if (auto* addFriend = dynamic_cast<KRMFriendInvitationLayer*>(top.get())) {
    if (isShown(addFriend->getNicknamePopup())) {
      addFriend->closeNicknamePopup();
    } else {
      addFriend->closeButtonHandler();
    }
  } else if (auto* chooser = dynamic_cast<KRMInAppPurchasePopup*>(top.get())) {
    chooser->closeButtonCallback();
  } else {
    return false;
  }
  return true;
}

/// The topmost popup that is shown, when it is a message popup; hidden ones (a closed hint) are passed over.
KRMPopupView* KRMDovrinUILayer::shownMessagePopup() const {
  if (!popupLayer_->isVisible()) return nullptr;
  auto* message =
      dynamic_cast<KRMPopupView*>(topmostPopup([](const engine::Node& popup) { return isShown(&popup); }));
  return message && message->getType() == KRMPopupView::kClose ? message : nullptr;
}

/// The screens that the key leaves as their own back button does: the offline settings, the store, the
/// three e-mail forms and the avatar step of the e-mail sign-up.
bool KRMDovrinUILayer::stepsBack(const KRMBaseController* screen) const {
  const KRMBaseController* const screens[] = {offlineSettings_.get(), store_.get(),
                                              login_.get(),           emailSignUp_.get(),
                                              socialSignUp_.get(),    genderSelection_.get()};
  return std::find(std::begin(screens), std::end(screens), screen) != std::end(screens);
}

KRMDovrinGameLayer* KRMDovrinUILayer::shownTable() const {
  if (uiHolder_->isVisible()) return nullptr;
  return dynamic_cast<KRMDovrinGameLayer*>(lobbyViewPort_->getChildByTag(kTableTag));
}

void KRMDovrinUILayer::mainScreenControllerBackClicked() {
  if (KRMDovrinGameLayer* table = shownTable()) {
    tableBackClicked(*table);
  } else if (!hideMainMenuSettings()) {
    toggleQuitDialog();
  }
}

/// The score sheet deals on as its own close button does; else the table's settings close or open.
void KRMDovrinUILayer::tableBackClicked(KRMDovrinGameLayer& table) {
  KRMScoreSheetHolder* sheet = table.getScoreSheetHolder();
  if (sheet != nullptr && sheet->isVisible()) {
    sheet->hide();
    engine::NotificationCenter::getInstance().post(notification::kPlayAgain);
    return;
  }
  KRMSettingsPopup* settings = settingsPopupOf(table);
  if (settings != nullptr && settings->isVisible()) {
    settings->hide();
  } else {
    table.settingsHandler();
  }
}

/// While the game is being made the key waits; on the location page it goes back to the options.
void KRMDovrinUILayer::createGameViewControllerBackClicked() {
  auto* wizard = dynamic_cast<KRMCreateGameView*>(createGame_->getView());
  if (wizard != nullptr && wizard->getshowingActivity()) return;
  if (hideMainMenuSettings()) return;
  if (wizard != nullptr && wizard->isLocationPage()) {
    wizard->backPressed();
  } else {
    navigate(action::kBack);
  }
}

void KRMDovrinUILayer::joinGameViewControllerBackClicked() {
  const KRMBaseView* wizard = joinGame_->getView();
  if (wizard != nullptr && wizard->getshowingActivity()) return;
  if (!hideMainMenuSettings()) navigate(action::kBack);
}

bool KRMDovrinUILayer::hideMainMenuSettings() {
  if (!isShown(settingsPopup_.get())) return false;
  settingsPopup_->hide();
  return true;
}

void KRMDovrinUILayer::toggleQuitDialog() {
  if (isShown(quitDialog_.get())) {
    removeQuitDialog();
  } else {
    addQuitDialog();
  }
}

}  // namespace dovrin
