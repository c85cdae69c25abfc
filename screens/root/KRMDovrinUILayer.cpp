/*
 * Runs the root layer of the app: it owns the model, the screen controllers, the popups and the
 * lobby, and switches between home screen, menus and table. init() sets up the model, controllers
 * and layers before it shows the splash screen. gotoView() and replaceCurrentViewWith() swap
 * screens, and the history keeps controllers rather than views, so a screen that is returned to is
 * built anew. Popups stand in a stack of their own that is checked against the popup layer. The
 * table is brought forward by hiding the layer of the screens, and a lobby is given up through
 * dropLobby().
 */
#include "screens/root/KRMDovrinUILayer.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

#include "foundation/kit/KRMBaseController.h"
#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/kit/KRMWorkingIndicator.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/sound/KRMSoundManager.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/sprites/Sprite.h"
#include "rules/cards/EUtilities.h"
#include "screens/account/KRMGenderSelectionControllerForFacebook.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMProfileController.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/friends/KRMFriendInvitationLayer.h"
#include "screens/friends/KRMFriendsList.h"
#include "screens/friends/KRMFriendsListItemPopUp.h"
#include "screens/friends/KRMInvitationPopup.h"
#include "screens/help/KRMHelpPopup.h"
#include "screens/help/KRMHintsView.h"
#include "screens/help/KRMHowToPlayViewController.h"
#include "screens/menus/KRMGamesPollerController.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "screens/setup/KRMCreateGameViewController.h"
#include "screens/setup/KRMJoinGameViewController.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMLetsPlayScreenController.h"
#include "screens/start/KRMSplashController.h"
#include "screens/store/KRMInAppPurchasePopup.h"
#include "screens/store/KRMStoreViewController.h"
#include "services/bridges/KRMFlurryAnalyticsBridge.h"
#include "services/bridges/KRMGoogleAnalyticsBridge.h"
#include "services/bridges/KRMNetworkConnectionBridge.h"
#include "services/bridges/KRMWifiPlayBridge.h"
#include "services/lobby/KRMLobby.h"
#include "services/model/KRMModel.h"

namespace dovrin {
namespace {

// The root that sharedModel() answers for; init() sets it and the destructor clears it. It is a
// bare pointer and keeps nothing alive.
KRMDovrinUILayer* liveRoot = nullptr;

const engine::Color4B kClear{255, 255, 255, 0};
const engine::Color4B kBlack{0, 0, 0, 255};
// The middle of the 480 by 320 window.
constexpr engine::Vec2 kPatternPosition{240, 160};
constexpr engine::Size kWindow{480, 320};
constexpr char kOnline[] = "1";
constexpr char kOffline[] = "0";
/// The lobby of a signed-in member is opened with this gender; a guest's comes from the avatar.
constexpr int kLobbyGender = 1;
constexpr char kButtonClick[] = "button_click";
constexpr char kLobbyOpened[] = "GotoLobby Lobby NULL";
constexpr char kLobbyConnected[] = "GotoLobby Lobby NULL False";

/// The screens that report their name to analytics when shown.
struct ScreenName {
  const std::type_info& controller;
  const char* name;
};
// Screens that are not listed here, such as the splash screen and the profile, are shown without a
// report.
const ScreenName kScreenNames[] = {
    {typeid(KRMLetsPlayScreenController), "LetsPlayScreen"},
    {typeid(KRMSignUpScreenController), "SignUpScreen"},
    {typeid(KRMLoginController), "LogninScreen"},
    {typeid(KRMGenderSelectionViewController), "GenderSelection"},
    {typeid(KRMCreateGameViewController), "CreateGame"},
    {typeid(KRMJoinGameViewController), "JoinGame"},
    {typeid(KRMMainMenuViewController), "OnlineGameOptions"},
    {typeid(KRMMainScreenController), "MainMenuScreen"},
    {typeid(KRMOfflineSettingsViewController), "OfflineGameOptions"},
};

void logScreen(const KRMBaseController& controller) {
  for (const ScreenName& screen : kScreenNames) {
    // typeid on the reference gives the controller's actual class and matches it exactly, so a
    // class derived from a listed one would need an entry of its own.
    if (typeid(controller) == screen.controller) KRMGoogleAnalyticsBridge::logScreens(screen.name);
  }
}

template <class Controller>
engine::Ref<Controller> makeController(KRMModel* model) {
  engine::Ref<Controller> controller = engine::create<Controller>();
  // The model is handed over before the controller is returned, so no caller meets a controller
  // without one.
  controller->initWithModel(model);
  return controller;
}

}  // namespace

std::string KRMDovrinUILayer::Request::text(std::string_view key) const {
  // A request without a dictionary reads as empty texts and zeros, so handlers need no null check
  // of their own. They cannot tell such a request from one that holds an empty value.
  return dictionary_ ? dictionary_->getString(key) : std::string();
}

int KRMDovrinUILayer::Request::number(std::string_view key) const {
  return dictionary_ ? dictionary_->getInt(key) : 0;
}

KRMDovrinUILayer::KRMDovrinUILayer() = default;

KRMDovrinUILayer::~KRMDovrinUILayer() {
  // Observers and timers hold a bare pointer to this layer, so they go first. Nothing sent while
  // the lobby quits and the view is taken down can then reach a half-destroyed root.
  engine::NotificationCenter::getInstance().removeAllObservers(this);
  engine::Director::getInstance().getScheduler().unscheduleAll(this);
  // Cleared only while it still points here, so the end of an older root does not wipe out a newer
  // one.
  if (liveRoot == this) liveRoot = nullptr;
  dropLobby();
  if (current_) current_->deconstructView();
  soundManager_ = nullptr;
}

// The pointer is null before init() and after the root is gone, and the model stays the property
// of the root.
KRMModel* KRMDovrinUILayer::sharedModel() { return liveRoot ? liveRoot->model_.get() : nullptr; }

bool KRMDovrinUILayer::init() {
  model_ = KRMModel::create();
  // From here on sharedModel() answers, also while the controllers below are being made.
  liveRoot = this;
  engine::NotificationCenter::getInstance().addObserver(
      this, std::string(kNavigation), [this](engine::Object* object) { notificationHandler(object); });
  createControllers();
  observeInvitationLists();
  buildLayers();
  // The first screen is put up by hand, since there is no outgoing view to swap. It is added
  // without the screen tag, so a search by that tag does not find it.
  splash_->constructView();
  currentView_ = engine::Ref<KRMBaseView>(splash_->getView());
  uiHolder_->addChild(currentView_);
  current_ = splash_;
  // The popup layer joins the holder after the layers of the table and the screens, and stays
  // hidden until addPopup() fills it.
  popupLayer_ = engine::LayerColor::create(kClear, 0, 0);
  appHolder_->addChild(popupLayer_);
  popupLayer_->setVisible(false);
  currentView_->activate();
  enterStage();
  return true;
}

/// One controller per screen, in this order, each knowing the model.
void KRMDovrinUILayer::createControllers() {
  KRMModel* model = model_.get();
  splash_ = makeController<KRMSplashController>(model);
  letsPlay_ = makeController<KRMLetsPlayScreenController>(model);
  signUp_ = makeController<KRMSignUpScreenController>(model);
  createAccountControllers();
  createGame_ = makeController<KRMCreateGameViewController>(model);
  joinGame_ = makeController<KRMJoinGameViewController>(model);
  mainMenu_ = makeController<KRMMainMenuViewController>(model);
  profile_ = makeController<KRMProfileController>(model);
  mainScreen_ = makeController<KRMMainScreenController>(model);
  offlineSettings_ = makeController<KRMOfflineSettingsViewController>(model);
  howToPlay_ = makeController<KRMHowToPlayViewController>(model);
  gamesPoller_ = makeController<KRMGamesPollerController>(model);
  createStoreController();
}

void KRMDovrinUILayer::buildLayers() {
  appHolder_ = engine::LayerColor::create(kClear, 0, 0);
  // The table's layer is added before the layer of the screens. This is what lets showUIView()
  // uncover the table by hiding the screens alone.
  lobbyViewPort_ = engine::LayerColor::create(kBlack, 0, 0);
  appHolder_->addChild(lobbyViewPort_);
  uiHolder_ = engine::LayerColor::create(kClear, 0, 0);
  appHolder_->addChild(uiHolder_);
  addBackgroundPattern();
}

/// The pattern covers the window however it is stretched; it is drawn opaque, without blending.
void KRMDovrinUILayer::addBackgroundPattern() {
  engine::Ref<engine::Sprite> pattern = engine::Sprite::create(kBackgroundPattern);
  if (!pattern) return;
  pattern->setPosition(kPatternPosition);
  pattern->setBlendMode(engine::BlendMode::Opaque);
  const engine::Size frame = engine::Director::getInstance().getFrameSize();
  const engine::Size design = engine::Director::getInstance().getWinSize();
  // A design size of 0 falls back to a factor of 1 instead of dividing by zero.
  const float scaleX = design.width > 0 ? frame.width / design.width : 1;
  const float scaleY = design.height > 0 ? frame.height / design.height : 1;
  // Equal factors mean that the picture is not distorted, and the fixed scale is enough. Otherwise
  // the larger factor over the smaller makes up for the difference: a frame of 1136 by 640 on a
  // design of 480 by 320 gives about 2.37 and 2, so the pattern is scaled by about 1.18.
  const float scale = scaleX == scaleY ? kPatternScale : std::max(scaleX, scaleY) / std::min(scaleX, scaleY);
  pattern->setScale(scale);
  uiHolder_->addChild(pattern);
}

KRMBaseView* KRMDovrinUILayer::getCurrentView() const { return currentView_.get(); }

void KRMDovrinUILayer::setLobbyViewPort(engine::LayerColor* port) {
  if (lobbyViewPort_.get() != port) lobbyViewPort_ = engine::Ref<engine::LayerColor>(port);
}

void KRMDovrinUILayer::setAppHolder(engine::LayerColor* holder) {
  if (appHolder_.get() != holder) appHolder_ = engine::Ref<engine::LayerColor>(holder);
}

void KRMDovrinUILayer::setHelpPopup(KRMHelpPopup* popup) { helpPopup_ = engine::Ref<KRMHelpPopup>(popup); }

// Screen switching.

void KRMDovrinUILayer::gotoView(KRMBaseController* controller, int /*direction*/) {
  assert(controller);
  // These references keep both controllers and the old view alive through the swap, whatever the
  // calls below release.
  const engine::Ref<KRMBaseController> incoming(controller);
  const engine::Ref<KRMBaseView> outgoing = currentView_;
  const engine::Ref<KRMBaseController> leaving = current_;
  // The screen that is shown again is built anew: its old view goes before the new one is made, since a
  // controller holds one view.
  if (leaving == incoming) {
    if (outgoing) {
      outgoing->deactivate();
      outgoing->removeFromParent(true);
    }
    // constructView() must not meet the old view, so it is taken down here. The later steps for
    // the outgoing view are skipped in this case.
    leaving->deconstructView();
  }
  incoming->constructView();
  incomingView_ = engine::Ref<KRMBaseView>(incoming->getView());
  assert(incomingView_);
  // The old screen is deactivated before the new one is activated, so the two are never active
  // together.
  if (outgoing && leaving != incoming) outgoing->deactivate();
  incomingView_->activate();
  uiHolder_->addChild(incomingView_, 0, kScreenTag);
  if (outgoing && leaving != incoming) {
    // The old view leaves only after the new one has been added, so the holder is not left empty
    // between two different screens.
    outgoing->removeFromParent(true);
    if (leaving) leaving->deconstructView();
  }
  // Until this point getCurrentView() still returns the outgoing view, also while the new one is
  // being activated.
  current_ = incoming;
  currentView_ = std::move(incomingView_);
  logScreen(*incoming);
}

void KRMDovrinUILayer::historyAndGotoView(KRMBaseController* controller, int direction) {
  // The screen being left is remembered before the switch, because gotoView() changes current_. At
  // the very start there may be none to remember.
  if (current_) history_.push_back(current_);
  gotoView(controller, direction);
}

void KRMDovrinUILayer::replaceCurrentViewWith(KRMBaseController* controller) {
  assert(controller);
  // A screen is not replaced by itself. gotoView() differs here, as it builds the same screen
  // again.
  if (controller == current_.get()) return;
  // The newest history entry goes along with the replaced screen. With A and B in the history and
  // C shown, replacing C by D leaves only A, so the next step back leads to A.
  if (!history_.empty()) history_.pop_back();
  const engine::Ref<KRMBaseController> incoming(controller);
  const engine::Ref<KRMBaseView> outgoing = currentView_;
  incoming->constructView();
  incomingView_ = engine::Ref<KRMBaseView>(incoming->getView());
  assert(incomingView_);
  if (outgoing) outgoing->deactivate();
  incomingView_->activate();
  uiHolder_->addChild(incomingView_, 0, kScreenTag);
  // The new view takes over the place of the old one, which gotoView() does not do.
  if (outgoing) incomingView_->setPosition(outgoing->getPosition());
  // The local reference keeps the outgoing view alive after its controller lets go of it, so it
  // can still be taken off the holder below.
  if (current_) current_->deconstructView();
  current_ = incoming;
  if (outgoing) outgoing->removeFromParent(true);
  currentView_ = std::move(incomingView_);
}

void KRMDovrinUILayer::gotoPrevScreen() {
  if (history_.empty()) return;
  // The controller is moved out of the history first, so it stays alive while its entry is
  // removed. The screen being left is not recorded: with A and B in the history and C shown, B
  // appears and only A remains.
  const engine::Ref<KRMBaseController> previous = std::move(history_.back());
  history_.pop_back();
  gotoView(previous.get(), 1);
}

void KRMDovrinUILayer::purgeHistory() { history_.clear(); }

// The popup stack.

void KRMDovrinUILayer::addPopup(engine::Node* node) {
  assert(node);
  const engine::Ref<engine::Node> popup(node);
  // The node has to be a child of the popup layer before updatePopupLayer() runs, since pruning
  // drops every entry with another parent.
  popupLayer_->addChild(popup);
  popups_.push_back(popup);
  updatePopupLayer();
}

void KRMDovrinUILayer::removePopup(engine::Node* node) {
  // This comes before the null check, so a call with null still resumes a paused director.
  engine::Director::getInstance().resume();
  if (node == nullptr) return;
  // The caller's pointer may be kept alive only by the layer and the stack, which both let go of
  // it below. This reference holds the popup until the end.
  const engine::Ref<engine::Node> popup(node);
  popup->removeFromParent(true);
  std::erase(popups_, popup);
  if (messagePopup_.get() == node) messagePopup_.reset();
  updatePopupLayer();
}

void KRMDovrinUILayer::removeLastPopup() {
  // Pruning first makes sure that the last entry is a popup still on the layer, not one that
  // already removed itself.
  prunePopups();
  if (popups_.empty()) return;
  engine::Director::getInstance().resume();
  removePopup(popups_.back().get());
}

void KRMDovrinUILayer::removeAllPopups() {
  while (!popups_.empty()) removeLastPopup();
}

/// Popups that removed themselves leave the stack here, so that the stack holds only what is shown.
void KRMDovrinUILayer::prunePopups() {
  std::erase_if(popups_, [this](const engine::Ref<engine::Node>& popup) {
    // A popup counts as shown while its parent is the popup layer; one that was taken off or moved
    // elsewhere is dropped.
    return popup->getParent() != popupLayer_.get();
  });
  if (messagePopup_ && messagePopup_->getParent() != popupLayer_.get()) messagePopup_.reset();
}

engine::Node* KRMDovrinUILayer::topmostPopup(const std::function<bool(const engine::Node&)>& wanted) const {
  // The index is tested and then lowered, so three popups are visited as 2, 1, 0 and an empty
  // stack ends the loop at once without the unsigned index wrapping around.
  for (std::size_t i = popups_.size(); i-- > 0;) {
    if (wanted(*popups_[i])) return popups_[i].get();
  }
  return nullptr;
}

void KRMDovrinUILayer::updatePopupLayer() {
  prunePopups();
  // An empty popup layer is hidden rather than removed, ready for the next popup.
  popupLayer_->setVisible(!popups_.empty());
}

// The menus over or under the table.

void KRMDovrinUILayer::showUIView(bool show) {
  uiHolder_->setVisible(show);
  switchMenuFriendList(show);
  // The music is paused when the table comes forward. Showing the menus again does not resume it
  // here; playLoop() can start it.
  if (!show && soundManager_) soundManager_->pauseMusic();
}

/// The online main menu's friends strip takes no touch while the table lies over it. A WiFi game's menu, or
/// one without a network, is left as it is.
void KRMDovrinUILayer::switchMenuFriendList(bool on) {
  // The menu is found by the tag that the screen switches give their views. Any other screen fails
  // the cast, and nothing is switched.
  auto* menu = dynamic_cast<KRMMainMenuView*>(uiHolder_->getChildByTag(kScreenTag));
  const bool wifi = lobby_ && lobby_->getGameSettings().isWifi;
  if (menu == nullptr || wifi || !KRMNetworkConnectionBridge::isNetworkConnected()) return;
  if (on) {
    menu->enableFriendListTouches();
  } else {
    menu->disableFriendListTouches();
  }
}

void KRMDovrinUILayer::showGame() {
  showGamePending_ = false;
  for (KRMBaseController* wizard : {static_cast<KRMBaseController*>(createGame_.get()),
                                    static_cast<KRMBaseController*>(joinGame_.get())}) {
    // A controller whose screen is not built has no view and is passed over.
    if (KRMBaseView* view = wizard->getView()) view->removeActivity();
  }
  // The lobby may have been dropped while the game was awaited. The waiting signs are then gone,
  // but the screen stays as it is.
  if (!lobby_) return;
  // The step back comes before the menus are hidden, so the friends strip is switched off on the
  // screen that will lie under the table.
  gotoPrevScreen();
  showUIView(false);
}

/// The offline home screen, with no lobby: WiFi play and the game service are left. The member's
/// notifications are asked for only when there is a member and a network to ask.
void KRMDovrinUILayer::gotoMainScreen(bool withHistory) {
  // When the home screen is already shown nothing below happens, so the lobby and the popups stay
  // as they are.
  if (current_.get() == mainScreen_.get()) return;
  KRMWifiPlayBridge::stopWifiPlay();
  // With the history emptied here, no step back leads to a menu of the online game. It also means
  // that replaceCurrentViewWith() finds no entry to drop.
  purgeHistory();
  if (withHistory) {
    if (hasMember() && KRMNetworkConnectionBridge::isNetworkConnected())
      mainScreen_->getFriendNotifications(model_->getuserModel()->getMemberID());
    gotoView(mainScreen_.get());
  } else {
    replaceCurrentViewWith(mainScreen_.get());
  }
  // The status is set to offline only when there was a lobby to leave, and before the lobby is
  // told to quit.
  if (lobby_) {
    model_->getuserModel()->setOnlineStatus(kOffline);
    dropLobby();
  }
  removeAllPopups();
  messagePopup_.reset();
  showUIView(true);
}

/// The online main menu with the online lobby; without network the menu is local and there is no lobby.
void KRMDovrinUILayer::gotoLobby() {
  const bool network = KRMNetworkConnectionBridge::isNetworkConnected();
  // The flag is set before the switch, because gotoView() constructs the menu's view.
  mainMenu_->setIsLocal(!network);
  gotoView(mainMenu_.get());
  if (!network) return;
  logButton(kLobbyOpened);
  openOnlineLobby();
  offlineGame_ = false;
  // This label is logged as soon as openOnlineLobby() has returned.
  logButton(kLobbyConnected);
}

void KRMDovrinUILayer::openOnlineLobby() {
  // The previous lobby quits first, so two lobbies are never held at once.
  dropLobby();
  KRMUserModel& member = *model_->getuserModel();
  const engine::Ref<KRMLobby> lobby = KRMLobby::create();
  // The member is set before the setup, so whatever runs during it finds the new lobby. The local
  // reference keeps the lobby alive to the end of this method even if lobby_ is given up on the
  // way.
  lobby_ = lobby;
  lobby->setModel(model_.get());
  lobby->setupOnlineMode();
  // Port and member number are held as text and turned into whole numbers here.
  lobby->initWithHost(serverIp_, EUtilities::GetIntVal(portNumber_),
                      EUtilities::GetIntVal(member.getMemberID()), member.getDisplayName(),
                      lobbyViewPort_.get(), guest_, kLobbyGender, member.getHighestOrvekLevel());
  member.setOnlineStatus(kOnline);
  // Connecting comes last, when model, mode, host and player are all in place.
  lobby->connect();
}

void KRMDovrinUILayer::quitGameCall() {
  quitPending_ = false;
  if (!lobby_) return;
  // Only the game is quit: unlike dropLobby(), this method does not give up the lobby itself.
  lobby_->quitGame();
  showUIView(true);
}

void KRMDovrinUILayer::playLoop() {
  // After leaveStage() there is no sound manager, so nothing plays until enterStage() or
  // playMusic() fetches it again.
  if (!soundManager_ || soundManager_->isMuted() || soundManager_->isMusicPlaying()) return;
  soundManager_->playMusic(kMusicTrack);
}

void KRMDovrinUILayer::playMusic() {
  // Fetches the sound manager itself and starts the track without the checks of playLoop() for
  // muting and for music already playing.
  soundManager_ = KRMSoundManager::getInstance();
  soundManager_->playMusic(kMusicTrack);
}

void KRMDovrinUILayer::enterStage() { soundManager_ = KRMSoundManager::getInstance(); }

void KRMDovrinUILayer::leaveStage() {
  if (soundManager_) soundManager_->stopMusic();
  soundManager_ = nullptr;
}

// Helpers of the handlers.

KRMPopupView* KRMDovrinUILayer::showPopup(int type, std::string_view text, std::string_view action1,
                                          std::string_view action2) {
  // Only the newest message is remembered for closeMessagePopup(). An earlier one that is still
  // open stays in the stack and is removed from there.
  messagePopup_ = KRMPopupView::create(type, text, action1, action2);
  addPopup(messagePopup_.get());
  return messagePopup_.get();
}

void KRMDovrinUILayer::showMessage(std::string_view text) {
  showPopup(KRMPopupView::kClose, text, action::kRemovePopupView);
}

void KRMDovrinUILayer::closeMessagePopup() {
  // Moving the reference out empties the member before the removal starts, so a second call finds
  // nothing to close.
  if (const engine::Ref<KRMPopupView> popup = std::move(messagePopup_)) removePopup(popup.get());
}

void KRMDovrinUILayer::removeCurrentViewActivity() {
  if (currentView_) currentView_->removeActivity();
}

engine::Ref<KRMWorkingIndicator> KRMDovrinUILayer::showWorkingIndicator(std::string_view message) {
  constexpr engine::Size kArea{300, 100};
  engine::Ref<KRMWorkingIndicator> indicator =
      KRMWorkingIndicator::createWithFrame({0, 0, kArea.width, kArea.height});
  if (!indicator) return indicator;
  addPopup(indicator.get());
  indicator->setInfoMessage(message);
  const engine::Size area = KRMWorkingIndicator::areaSize(message, kArea);
  // Centres the area that the message needs: one of 300 by 100 in the window of 480 by 320 is
  // placed at 90, 110.
  indicator->setPosition({(kWindow.width - area.width) * 0.5f, (kWindow.height - area.height) * 0.5f});
  indicator->setContentSize(kArea);
  return indicator;
}

/// What waited for the old lobby's connection goes with it.
void KRMDovrinUILayer::dropLobby() {
  lobbyReady_ = false;
  pendingLobbyRequest_.reset();
  // The member is emptied before quitGame() runs, so code called back from it finds no lobby and
  // cannot quit it a second time.
  if (const engine::Ref<KRMLobby> lobby = std::move(lobby_)) lobby->quitGame();
}

/// The profile holds a blank, not an empty text, while nobody is signed in.
bool KRMDovrinUILayer::hasMember() const {
  const std::string& id = model_->getuserModel()->getMemberID();
  // Both "" and "  " count as nobody, while any other character, as in " 12", makes a member.
  return id.find_first_not_of(' ') != std::string::npos;
}

void KRMDovrinUILayer::logAction(std::string_view action) {
  KRMFlurryAnalyticsBridge::logEvent(std::string(action));
}

void KRMDovrinUILayer::logButton(std::string_view label) {
  KRMGoogleAnalyticsBridge::logEvents(std::string(label), kButtonClick);
}

void KRMDovrinUILayer::requestHint(int hint) {
  // The values travel as text, so the hint's number is written out: hint 3 is sent as "3".
  navigate(action::kShowHint, {{"message", std::to_string(hint)}, {"width", "0"}, {"height", "0"}});
}

void KRMDovrinUILayer::scheduleOnce(const std::string& key, float delay, void (KRMDovrinUILayer::*step)()) {
  engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
  // A step already waiting under this key is cancelled, so asking again restarts the delay. Asked
  // at 0 and again at 1 second with a delay of 2, the step runs once, at 3 seconds.
  scheduler.unschedule(this, key);
  // The step is bound to a bare pointer to this layer, which is why the destructor unschedules
  // everything registered for it.
  scheduler.scheduleOnce(
      this, key, [this, step](float) { (this->*step)(); }, delay);
}

}  // namespace dovrin
