// The start road and the account steps: the start routine that signs a remembered member in or leads to the
// sign-up screen, and the actions of signing up, logging in, registering, the language and logging out.
#include <string>
#include <string_view>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "rules/cards/EUtilities.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMProfileController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/help/KRMHintsView.h"
#include "screens/help/KRMHowToPlayViewController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "screens/start/KRMSplashController.h"
#include "screens/store/KRMStoreViewController.h"
#include "services/bridges/ChartBoostBridge.h"
#include "services/bridges/KRMActivityBridge.h"
#include "services/bridges/KRMNetworkConnectionBridge.h"
#include "services/model/KRMModel.h"

namespace dovrin {
namespace {

constexpr char kPlayOnlineKey[] = "playOnline";
/// The splash's own wait before the start routine, when it asks for one.
constexpr float kSplashWait = 5.0f;
constexpr char kYes[] = "1";
/// The login error on the splash that leads to the welcome screen.
constexpr char kLoginErrorType[] = "LoginType";
/// The hint asked for after every login.
constexpr int kLoginHint = 10;
/// The first booster: while its stock was never stored, neither was any item's.
constexpr int kFirstItem = 168;
constexpr char kUpdateRequired[] = "A newer version is available, please Update the application to continue";

engine::Settings& settings() { return engine::Settings::getInstance(); }

bool isStored(std::string_view key) { return !settings().getStringForKey(key).empty(); }

/// Each default is written only where nothing is stored yet, so that hints already seen stay seen.
void writeDefaults() {
  if (!isStored(setting::kVibrator)) settings().setStringForKey(setting::kVibrator, kYes);
  if (!isStored(setting::kFirstHint)) {
    settings().setStringForKey(setting::kFirstHint, kYes);
    for (int hint = 1; hint <= setting::kHintCount; ++hint)
      settings().setStringForKey(setting::HintPending(hint), kYes);
  }
  if (!isStored(setting::kShowHints)) settings().setStringForKey(setting::kShowHints, kYes);
  settings().flush();
}

}  // namespace

struct KRMDovrinUILayer::StartActions {
  // The splash and the start.
  static void splashLoadStarted(KRMDovrinUILayer& root, const Request&) {
    root.scheduleOnce(kPlayOnlineKey, kSplashWait, &KRMDovrinUILayer::playOnline);
  }
  static void startGame(KRMDovrinUILayer& root, const Request&) {
    root.scheduleOnce(kPlayOnlineKey, 0, &KRMDovrinUILayer::playOnline);
  }
  static void splashRemoved(KRMDovrinUILayer& root, const Request&) {
    if (!root.offlineGame_) root.playLoop();
  }
  static void gotoSignUpScreen(KRMDovrinUILayer& root, const Request&) {
    root.playMusic();
    root.historyAndGotoView(root.signUp_.get());
  }

  // Logging in.
  static void loginError(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    root.removeCurrentViewActivity();
    root.showMessage(request.text("message"));
    if (root.current_.get() == root.splash_.get() && request.text("errorType") == kLoginErrorType) {
      root.historyAndGotoView(root.letsPlay_.get());
    }
  }
  static void loginSuccess(KRMDovrinUILayer& root, const Request& request);

  // Messages and popups.
  static void message(KRMDovrinUILayer& root, const Request& request) {
    root.showMessage(request.text("message"));
  }
  static void flurryAndMessage(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    message(root, request);
  }
  static void showErrorMessage(KRMDovrinUILayer& root, const Request& request) {
    root.removeCurrentViewActivity();
    root.closeMessagePopup();
    message(root, request);
  }
  /// Asked for at start, and again by the message that the store cannot be reached, which goes first.
  static void versionNeedsUpdate(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    root.closeMessagePopup();
    root.showPopup(KRMPopupView::kOk, kUpdateRequired, action::kGoToStore);
  }
  static void goToStore(KRMDovrinUILayer& root, const Request& request);
  /// Closes the message popup that posted it; on the splash the start routine runs again.
  /// The message that was tapped: the current one, or, once a newer one came and went, the topmost message
  /// still shown (never a hidden hint).
  static void removePopupView(KRMDovrinUILayer& root, const Request&) {
    if (!root.messagePopup_) root.messagePopup_ = topShownMessage(root);
    root.closeMessagePopup();
    if (root.current_.get() == root.splash_.get()) root.playOnline();
  }
  static void closePopup(KRMDovrinUILayer& root, const Request&) { root.closeMessagePopup(); }
  static void hideActivity(KRMDovrinUILayer& root, const Request&) { root.removeCurrentViewActivity(); }
  static void howToPlay(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    root.historyAndGotoView(root.howToPlay_.get());
  }

  // Playing offline and the language.
  static void playOffline(KRMDovrinUILayer& root, const Request&);
  static void playOffline1(KRMDovrinUILayer& root, const Request&);
  static void languageChanged(KRMDovrinUILayer& root, const Request&) { showNewSignUpScreen(root); }
  static void languageChanged1(KRMDovrinUILayer& root, const Request&);

  // What needs an account.
  static void performLogout(KRMDovrinUILayer& root, const Request& request);
  static void inAppStore(KRMDovrinUILayer& root, const Request&);
  static void playOnlineAction(KRMDovrinUILayer& root, const Request&);

  static engine::Ref<KRMPopupView> topShownMessage(const KRMDovrinUILayer& root) {
    return engine::Ref<KRMPopupView>(
        dynamic_cast<KRMPopupView*>(root.topmostPopup([](const engine::Node& popup) {
          return dynamic_cast<const KRMPopupView*>(&popup) && popup.isVisible();
        })));
  }

  /// A member is signed in once a login or a registration gave a member id.
  static bool signedIn(const KRMDovrinUILayer& root) { return !root.memberId_.empty(); }
  /// Leads a player without an account to the sign-up screen; true when it did.
  static bool needsAccount(KRMDovrinUILayer& root);
  /// A new sign-up screen controller, built in the current language, replaces the old one and is shown.
  static void showNewSignUpScreen(KRMDovrinUILayer& root);
  static void signInRemembered(KRMDovrinUILayer& root);

  static constexpr Route kRoutes[] = {
      {action::kSplashLoadStarted, &splashLoadStarted},
      {action::kStartGame, &startGame},
      {action::kSplashRemoved, &splashRemoved},
      {action::kGotoSignUpScreen, &gotoSignUpScreen},
      {action::kLoginError, &loginError},
      {action::kGuestLoginError, &loginError},
      {action::kFacebookSignupError, &flurryAndMessage},
      {action::kLoginSuccess, &loginSuccess},
      {action::kGuestLoginSuccess, &loginSuccess},
      {action::kEmailPasswordError, &message},
      {action::kShowErrorMessage, &showErrorMessage},
      {action::kVersionNeedsUpdate, &versionNeedsUpdate},
      {action::kGoToStore, &goToStore},
      {action::kRemovePopupView, &removePopupView},
      {action::kClosePopup, &closePopup},
      {action::kHideCurrentControllerActivity, &hideActivity},
      {action::kHowToPlay, &howToPlay},
      {action::kPlayOffline, &playOffline},
      {action::kPlayOffline1, &playOffline1},
      {action::kLanguageChanged, &languageChanged},
      {action::kLanguageChanged1, &languageChanged1},
      {action::kPerformLogout, &performLogout},
      {action::kInAppStore, &inAppStore},
      {action::kPlayOnline, &playOnlineAction},
  };
};

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::startRoutes() { return StartActions::kRoutes; }

/// The start routine: the service hears of this device's last use by a stored member; a remembered login
/// (member id, login name and password digest all stored) signs in at once; anyone else goes to the sign-up
/// screen.
void KRMDovrinUILayer::playOnline() {
  const std::string memberId = settings().getStringForKey(setting::kMemberId);
  if (!memberId.empty()) signUp_->setLatestDevice(EUtilities::GetIntVal(memberId));
  writeDefaults();
  if (isStored(setting::kMemberId) && isStored(setting::kUsername) && isStored(setting::kPassword)) {
    StartActions::signInRemembered(*this);
    return;
  }
  settings().setStringForKey(setting::kFbConnectMemId, "");
  navigate(action::kGotoSignUpScreen);
}

/// The profile comes back from the stored settings; a game that a push notification named is the lobby's
/// to join once it connects.
void KRMDovrinUILayer::StartActions::signInRemembered(KRMDovrinUILayer& root) {
  root.setMemberID(settings().getStringForKey(setting::kMemberId));
  root.setServerIP(settings().getStringForKey(setting::kServerIp));
  root.setPortNumber(settings().getStringForKey(setting::kPortNumber));
  root.profile_->setMemberID(root.memberId_);
  root.model_->getuserModel()->SetDataWithUserDefaults();
  root.gotoLobby();
  root.playMusic();
  if (!isStored(setting::ItemCount(kFirstItem))) KRMProfileController::resetItemStock();
  root.hintsView_ = engine::create<KRMHintsView>();
  root.hintsView_->setVisible(false);
  root.addPopup(root.hintsView_.get());
  navigate(action::kUpdateMyStuffDefaults);
}

void KRMDovrinUILayer::StartActions::loginSuccess(KRMDovrinUILayer& root, const Request& request) {
  logAction(request.action());
  root.guest_ = request.action() == action::kGuestLoginSuccess;
  root.closeMessagePopup();
  root.purgeHistory();
  root.setMemberID(request.text("memberID"));
  settings().setStringForKey(setting::kServerIp, request.text("serverIP"));
  settings().setStringForKey(setting::kPortNumber, request.text("portNumber"));
  root.setServerIP(request.text("serverIP"));
  root.setPortNumber(request.text("portNumber"));
  root.profile_->setMemberID(root.memberId_);
  root.playMusic();
  root.mainScreen_->setFirstTimeLogin(true);
  root.mainScreen_->setSequentialUpdate(true);
  root.mainScreen_->getFriendNotifications(root.memberId_);
  root.gotoLobby();
  requestHint(kLoginHint);
}

/// The update popup that asked goes; without a network the store cannot be reached, and closing the message
/// brings the update popup back.
void KRMDovrinUILayer::StartActions::goToStore(KRMDovrinUILayer& root, const Request& request) {
  logAction(request.action());
  root.closeMessagePopup();
  if (!KRMNetworkConnectionBridge::isNetworkConnected()) {
    root.showPopup(KRMPopupView::kClose, localizedText(TextId::CheckInternetConnection),
                   action::kVersionNeedsUpdate);
    return;
  }
  KRMActivityBridge::gotoPlayStore();
  engine::Director::getInstance().end();
}

/// From the welcome screen, playing offline goes by a fresh sign-up screen.
void KRMDovrinUILayer::StartActions::playOffline(KRMDovrinUILayer& root, const Request&) {
  ChartBoostBridge::showChartBoostAdEvent2();
  logButton("MainMenu Play Offline");
  if (root.current_.get() == root.letsPlay_.get()) {
    showNewSignUpScreen(root);
    return;
  }
  root.historyAndGotoView(root.offlineSettings_.get());
}

/// Playing offline without signing up makes the player a guest.
void KRMDovrinUILayer::StartActions::playOffline1(KRMDovrinUILayer& root, const Request&) {
  ChartBoostBridge::showChartBoostAdEvent2();
  logButton("MainMenu Play Offline");
  root.guest_ = true;
  root.historyAndGotoView(root.offlineSettings_.get());
}

/// The screen shown is built again in the new language by going to the offline settings and back; a
/// signed-in member stays what they were, member or guest.
void KRMDovrinUILayer::StartActions::languageChanged1(KRMDovrinUILayer& root, const Request&) {
  const bool wasGuest = root.guest_;
  navigate(action::kPlayOffline1);
  if (signedIn(root)) root.guest_ = wasGuest;
  navigate(action::kBack);
}

void KRMDovrinUILayer::StartActions::showNewSignUpScreen(KRMDovrinUILayer& root) {
  root.signUp_ = engine::create<KRMSignUpScreenController>();
  root.signUp_->initWithModel(root.model_.get());
  root.historyAndGotoView(root.signUp_.get());
}

/// Logging out forgets the member on the device and in the model, drops the lobby and closes the window, as
/// the app's activity closes on a phone.
void KRMDovrinUILayer::StartActions::performLogout(KRMDovrinUILayer& root, const Request& request) {
  logAction(request.action());
  root.profile_->logOut();
  root.purgeHistory();
  root.model_->getuserModel()->Reset();
  root.dropLobby();
  root.setMemberID("");
  root.gotoView(root.signUp_.get());
}

bool KRMDovrinUILayer::StartActions::needsAccount(KRMDovrinUILayer& root) {
  if (signedIn(root)) return false;
  gotoSignUpScreen(root, Request(nullptr));
  return true;
}

/// The member's crystals and levels are asked for again as the store opens.
void KRMDovrinUILayer::StartActions::inAppStore(KRMDovrinUILayer& root, const Request&) {
  if (needsAccount(root)) return;
  if (!KRMNetworkConnectionBridge::isNetworkConnected()) {
    root.showMessage(localizedText(TextId::UnableToConnectOnline));
    return;
  }
  root.login_->getUpdatedProfileDetails();
  root.historyAndGotoView(root.store_.get());
}

void KRMDovrinUILayer::StartActions::playOnlineAction(KRMDovrinUILayer& root, const Request&) {
  logButton("MainMenu Play Online");
  if (needsAccount(root)) return;
  root.mainScreen_->getMessages();
  if (!KRMNetworkConnectionBridge::isNetworkConnected()) {
    root.showMessage(localizedText(TextId::UnableToConnectOnline));
    return;
  }
  logButton("Inside Network Connected");
  root.gotoLobby();
}

}  // namespace dovrin
