// The settings menu of the main menus, the small popups other screens ask for (help, text input, rating,
// the quit dialog, the location picker), and the actions that are accepted and need nothing done.
#include <cstdlib>
#include <string>

#include "foundation/kit/KRMInputFieldView.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/kit/TouchPriority.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/startup/KRMApplication.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Application.h"
#include "platform/engine/scene/Director.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/friends/KRMInvitationNotificator.h"
#include "screens/help/KRMHelpPopup.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "screens/setup/KRMBackgroundSelectorView.h"
#include "services/bridges/KRMActivityBridge.h"
#include "services/bridges/KRMFacebookBridge.h"
#include "services/bridges/KRMLanguageSettingsBridge.h"
#include "services/bridges/KRMMessagingBridge.h"
#include "services/bridges/KRMNetworkConnectionBridge.h"
#include "services/model/KRMModel.h"

namespace dovrin {
namespace {

const engine::Color4B kHelpColor{255, 255, 255, 0};
constexpr float kHelpWidth = 480;
constexpr float kHelpHeight = 320;

/// The buttons the root object adds to the settings menu, each calling one of its handlers.
struct MenuButton {
  ImageId image;
  engine::Vec2 position;
  void (KRMDovrinUILayer::*handler)();
};

}  // namespace

struct KRMDovrinUILayer::MenuActions {
  static void showMainMenuSettings(KRMDovrinUILayer& root, const Request&) { root.addMainMenuSettings(); }
  static void showHelpPopup(KRMDovrinUILayer& root, const Request& request);
  static void inputFieldRequired(KRMDovrinUILayer& root, const Request& request);
  static void openBackgroundSelector(KRMDovrinUILayer& root, const Request& request);
  static void showAppRating(KRMDovrinUILayer&, const Request&) { KRMMessagingBridge::launchRatingApp(); }
  static void quitFromGame(KRMDovrinUILayer& root, const Request& request);
  static void dismissQuitDialog(KRMDovrinUILayer& root, const Request&) { root.removeQuitDialog(); }
  static void accept(KRMDovrinUILayer&, const Request&) {}

  static constexpr Route kRoutes[] = {
      {action::kShowMainMenuSettings, &showMainMenuSettings},
      {action::kShowHelpPopup, &showHelpPopup},
      {action::kInputFieldRequired, &inputFieldRequired},
      {action::kOpenBackgroundSelector, &openBackgroundSelector},
      {action::kShowAppRating, &showAppRating},
      {action::kQuitFromGame, &quitFromGame},
      {action::kDismissQuitDialog, &dismissQuitDialog},
      {action::kGeneralMessage, &accept},
      {action::kCountryPickerRequired, &accept},
      {action::kGotoFacebookLogin, &accept},
      {action::kFacebookSignIn, &accept},
      {action::kLoggedOut, &accept},
      {action::kLogActions, &accept},
      {action::kHideTopOrvek, &accept},
      {action::kToggleOrvek, &accept},
      {action::kShowLeftOrvek, &accept},
      {action::kShowRightOrvek, &accept},
  };
};

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::menuRoutes() { return MenuActions::kRoutes; }

void KRMDovrinUILayer::MenuActions::showHelpPopup(KRMDovrinUILayer& root, const Request& /*request*/) {
  engine::Ref<KRMHelpPopup> popup(new KRMHelpPopup());
  if (!popup->initWithColor(kHelpColor, kHelpWidth, kHelpHeight, &root)) return;
  root.helpPopup_ = popup;
  root.addPopup(popup.get());
}

/// {responder} is the screen that is told what was typed; a request without one is dropped. {message} is
/// not used.
void KRMDovrinUILayer::MenuActions::inputFieldRequired(KRMDovrinUILayer& root, const Request& request) {
  const engine::Ref<engine::Object> object = request.dictionary()->get("responder");
  auto* responder = dynamic_cast<KRMInputFieldResponder*>(object.get());
  if (responder == nullptr) return;
  engine::Ref<KRMInputFieldView> view = KRMInputFieldView::create();
  if (!view) return;
  view->setResponder(responder);
  view->beginEditing("");
  root.appHolder_->addChild(view);
}

/// The location picker over the app, for the responder that asked; the member's level decides which locations
/// are open.
void KRMDovrinUILayer::MenuActions::openBackgroundSelector(KRMDovrinUILayer& root, const Request& request) {
  const engine::Color4B kShade{0, 0, 0, 200};
  constexpr int kSelectorZ = 229;
  const engine::Ref<engine::Object> object = request.dictionary()->get("responder");
  auto* responder = dynamic_cast<KRMBackgroundSelectorResponder*>(object.get());
  if (responder == nullptr) return;
  const engine::Ref<KRMBackgroundSelectorView> view(new KRMBackgroundSelectorView());
  if (!view->initWithColor(kShade, 480, 320)) return;
  view->setMessage(request.text("message"));
  view->setResponder(responder);
  const int level = std::atoi(std::string(root.model_->getuserModel()->getLevel()).c_str());
  view->setList(request.dictionary()->getAs<engine::Array>("listData").get(), level,
                request.dictionary()->getDictionary("locationsData").get());
  root.appHolder_->addChild(view, kSelectorZ);
}

/// The yes of the quit dialog closes the app.
void KRMDovrinUILayer::MenuActions::quitFromGame(KRMDovrinUILayer& root, const Request& /*request*/) {
  root.removeQuitDialog();
  KRMActivityBridge::onClose();
  engine::Director::getInstance().end();
}

// The quit dialog.

void KRMDovrinUILayer::addQuitDialog() {
  removeQuitDialog();
  quitDialog_ = KRMPopupView::create(KRMPopupView::kYesNo, localizedText(TextId::ConfirmQuit),
                                     action::kQuitFromGame, action::kDismissQuitDialog);
  if (quitDialog_) addPopup(quitDialog_.get());
}

void KRMDovrinUILayer::removeQuitDialog() {
  if (const engine::Ref<KRMPopupView> dialog = std::move(quitDialog_)) removePopup(dialog.get());
}

// The settings menu of the main menus. It lies on the app holder, above the popup stack and apart from it.

void KRMDovrinUILayer::addMainMenuSettings() {
  if (settingsPopup_) settingsPopup_->removeFromParent(true);
  settingsPopup_ = KRMSettingsPopup::create();
  if (!settingsPopup_) return;
  settingsPopup_->showMainMenuArrangement();
  const MenuButton buttons[] = {
      {ImageId::LogoutButton, {350, 75}, &KRMDovrinUILayer::logoutHandler},
      {ImageId::SocialConnect, {350, 160}, &KRMDovrinUILayer::fbConnectHandler},
      {ImageId::HelpAndSupport, {130, 75}, &KRMDovrinUILayer::supportHandler},
      {ImageId::LanguageSwitch, {130, 160}, &KRMDovrinUILayer::languageChaneHandler},
  };
  engine::Ref<KRMButton>* kept[] = {&logoutButton_, &fbConnectButton_, &supportButton_, &languageButton_};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    const MenuButton& each = buttons[i];
    *kept[i] = KRMSprite::createButtonView(
        localizedImagePath(each.image),
        [root = engine::WeakRef<KRMDovrinUILayer>(this), each](engine::MenuItem*) {
          if (engine::Ref<KRMDovrinUILayer> alive = root.lock()) (alive.get()->*each.handler)();
        });
    if (!*kept[i]) continue;
    (*kept[i])->setTouchPriority(TouchPriority::PopupButtons);
    (*kept[i])->setPosition(each.position);
    settingsPopup_->addChild(*kept[i]);
  }
  appHolder_->addChild(settingsPopup_, kSettingsPopupZ);
}

/// The badge counters are cleared, the menu goes, and the member is logged out.
void KRMDovrinUILayer::logoutHandler() {
  if (const engine::Ref<KRMSettingsPopup> popup = std::move(settingsPopup_)) popup->removeFromParent(true);
  KRMInvitationNotificator::resetAllValues();
  navigate(action::kPerformLogout);
}

/// The social-network answers go to the sign-up screen's controller, which also reports the missing network.
void KRMDovrinUILayer::fbConnectHandler() {
  engine::Settings::getInstance().setStringForKey(setting::kFbConnectMemId,
                                                  model_->getuserModel()->getMemberID());
  if (KRMNetworkConnectionBridge::isNetworkConnected()) {
    KRMFacebookBridge::getUserId(signUp_.get());
  } else {
    reportNoNetwork();
  }
}

void KRMDovrinUILayer::supportHandler() {
  if (KRMNetworkConnectionBridge::isNetworkConnected()) {
    KRMNetworkConnectionBridge::support();
  } else {
    reportNoNetwork();
  }
}

/// The message goes on the popup stack, which lies under the menu: the menu steps aside for it.
void KRMDovrinUILayer::reportNoNetwork() {
  hideMainMenuSettings();
  signUp_->OnLoadError(load_error::kNoNetwork);
}

/// English and Arabic swap, and the screen and the menu are built again in the new one.
void KRMDovrinUILayer::languageChaneHandler() {
  const int language = engine::Application::getCurrentLanguage();
  if (language == engine::language::kArabic || language == engine::language::kEnglish) {
    const bool toEnglish = language == engine::language::kArabic;
    KRMLanguageSettingsBridge::setLanguage(toEnglish ? "en" : "ar");
    navigate(action::kLanguageChanged1);
    engine::Settings& stored = engine::Settings::getInstance();
    stored.setIntegerForKey(setting::kLanguage,
                            toEnglish ? KRMApplication::kStoredEnglish : KRMApplication::kStoredArabic);
    stored.flush();
  }
  rebuildMainMenuSettings();
}

/// The old menu goes as the new one is made.
void KRMDovrinUILayer::rebuildMainMenuSettings() {
  addMainMenuSettings();
  engine::Settings& stored = engine::Settings::getInstance();
  stored.setBoolForKey(setting::kLanguageButton, true);
  stored.flush();
}

}  // namespace dovrin
