// The root object of every screen. It makes the app-wide model and one controller per screen, builds the
// layers that hold the screens, the popups and the game table, switches screens with a history, keeps a
// stack of popups, shows the menus over or under the table, owns the lobby, and is the one receiver of
// "navigation": each action is a small handler in the routing table of its group, one source file each
// (`KRMDovrinUILayer_start.cpp`, `_lobby.cpp`, `_wifi.cpp`, `_hints.cpp`, `_menu.cpp`, `_online.cpp`,
// `_account.cpp`, `_friends.cpp`, `_invitations.cpp`, `_store.cpp`, `_back.cpp`).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/LayerColor.h"
#include "services/bridges/BridgeListeners.h"

namespace dovrin {

class KRMBaseController;
class KRMBaseView;
class KRMCreateGameViewController;
class KRMJoinGameViewController;
class KRMMainMenuViewController;
class KRMMainScreenController;
class KRMGamesPollerController;
class KRMHelpPopup;
class KRMHintsView;
class KRMHowToPlayViewController;
class KRMGenderSelectionControllerForFacebook;
class KRMGenderSelectionViewController;
class KRMLetsPlayScreenController;
class KRMLobby;
class KRMLoginController;
class KRMModel;
class KRMOfflineSettingsViewController;
class KRMPopupView;
class KRMProfileController;
class KRMSettingsPopup;
class KRMSignUpScreenController;
class KRMSoundManager;
class KRMSplashController;
class KRMButton;
class KRMDovrinGameLayer;
class KRMFriendsList;
class KRMFriendInvitationLayer;
class KRMFriendsListItemPopUp;
class KRMInvitationPopup;
class KRMUserModel;
class KRMStoreViewController;
class KRMInAppPurchasePopup;
class KRMWorkingIndicator;

class KRMDovrinUILayer : public engine::Object, public WifiPlayListener {
 public:
  /// The tag of the current screen's view in the UI holder, and of the table scene in the lobby view port.
  static constexpr int kScreenTag = 43;
  static constexpr int kTableTag = 88;
  static constexpr int kSettingsPopupZ = 300;
  static constexpr const char* kBackgroundPattern = "bg_pattern.jpg";
  static constexpr const char* kMusicTrack = "Sounds/musictrack.mp3";
  /// The background pattern's scale when the window is stretched alike on both axes.
  static constexpr float kPatternScale = 1.15f;
  /// A WiFi host plays as this member.
  static constexpr int kWifiHostId = 5000;
  /// The online menu's friends request is made with this number, which it does not use.
  static constexpr int kFriendListRequest = 4;

  /// One navigation request as its handler reads it: a key the poster did not set reads as empty.
  class Request {
   public:
    explicit Request(engine::Dictionary* dictionary) : dictionary_(dictionary) {}
    std::string action() const { return text("action"); }
    std::string text(std::string_view key) const;
    int number(std::string_view key) const;
    engine::Dictionary* dictionary() const { return dictionary_; }

   private:
    engine::Dictionary* dictionary_;
  };
  using Handler = void (*)(KRMDovrinUILayer& root, const Request& request);
  struct Route {
    std::string_view action;
    Handler handler;
  };

  static engine::Ref<KRMDovrinUILayer> create() { return engine::create<KRMDovrinUILayer>(); }
  KRMDovrinUILayer();
  ~KRMDovrinUILayer() override;
  bool init();
  /// The model of the root object alive now, or null.
  static KRMModel* sharedModel();

  // Screen switching; the direction (-1 forward, 1 back) has no effect.
  void gotoView(KRMBaseController* controller, int direction = -1);
  void historyAndGotoView(KRMBaseController* controller, int direction = -1);
  void replaceCurrentViewWith(KRMBaseController* controller);
  void gotoPrevScreen();
  void purgeHistory();

  // The popup stack, drawn on the popup layer, which is visible exactly while the stack is not empty.
  void addPopup(engine::Node* node);
  void removePopup(engine::Node* node);
  void removeLastPopup();
  void removeAllPopups();

  /// Shows the menus over the table, or hides them (and pauses the music) so that the table is seen.
  void showUIView(bool show);
  void showGame();
  void gotoMainScreen(bool withHistory);
  void gotoLobby();
  void quitGameCall();
  void playLoop();

  /// The observer of "navigation": runs the handler of the request's action; unknown actions are ignored.
  void notificationHandler(engine::Object* object);
  /// The back key, from the stage.
  void handleBackKey();
  void mainScreenControllerBackClicked();
  void createGameViewControllerBackClicked();
  void joinGameViewControllerBackClicked();
  void addQuitDialog();
  void removeQuitDialog();
  void enterStage();
  void leaveStage();

  // WiFi play: hosting a local game or joining one, and the Java side's answers.
  void gotoWifiLobby();
  void gotoCreateWifiLobby();
  void gotoJoinWifiLobby(const std::string& address, int port);
  void onWifiReady() override;
  void onServerCreated(const std::string& address, int port) override;
  void onWifiError() override;
  void onClientConnected(const std::string& peer) override;
  bool isJoiningWifi() const { return joiningWifi_; }

  // The settings menu of the main menus.
  void addMainMenuSettings();
  void logoutHandler();
  void fbConnectHandler();
  void supportHandler();
  void languageChaneHandler();

  virtual engine::LayerColor* getLobbyViewPort() const { return lobbyViewPort_.get(); }
  virtual void setLobbyViewPort(engine::LayerColor* port);
  virtual engine::LayerColor* getAppHolder() const { return appHolder_.get(); }
  virtual void setAppHolder(engine::LayerColor* holder);
  virtual const std::string& getMemberID() const { return memberId_; }
  virtual void setMemberID(const std::string& id) { memberId_ = id; }
  virtual const std::string& getfbID() const { return fbId_; }
  virtual void setfbID(const std::string& id) { fbId_ = id; }
  virtual const std::string& getServerIP() const { return serverIp_; }
  virtual void setServerIP(const std::string& address) { serverIp_ = address; }
  virtual const std::string& getPortNumber() const { return portNumber_; }
  virtual void setPortNumber(const std::string& port) { portNumber_ = port; }

  /// The help popup tells the root object that it closed itself.
  void setHelpPopup(KRMHelpPopup* popup);
  // The observers of the member's lists and the lobby's game invitations: the model keeps each list, an open
  // notifications popup shows it.
  void invitationsUpdateHandler(engine::Object* update);
  void invitationsUpdateHandlerForFriendInvites(engine::Object* update);
  void invitationsUpdateHandlerForGameInvites(engine::Object* update);
  void invitationsUpdateHandlerForAcceptedFriendRequests(engine::Object* update);
  /// The Orvek level chooser tells its delegate that it closed itself.
  void setInAppPurchasePopup(KRMInAppPurchasePopup* popup);

  // The friends list opened at the table, the add-friend popup and the friend profile popup, each on the
  // popup stack; closing one takes it off the stack and forgets it.
  void addFriendList();
  void removeFriendList();
  void addFriendInvitationDialog(int kind);
  void removeFriendInvitationDialog();
  /// Item type 1 is the member's own profile (index -1), 2 a friend seen from the table, 3 from the menu.
  void addFriendMessageDialog(int index, int itemType, bool isInGame, engine::Dictionary* gameData);
  void removeFriendMessageDialog();

  // What the screens, the back key and the tests look at.
  KRMBaseController* getCurrentController() const { return current_.get(); }
  KRMBaseView* getCurrentView() const;
  std::size_t getHistorySize() const { return history_.size(); }
  const std::vector<engine::Ref<engine::Node>>& getPopupStack() const { return popups_; }
  engine::LayerColor* getUIHolder() const { return uiHolder_.get(); }
  engine::LayerColor* getPopupLayer() const { return popupLayer_.get(); }
  KRMLobby* getLobby() const { return lobby_.get(); }
  KRMPopupView* getCurrentMessagePopup() const { return messagePopup_.get(); }
  KRMHintsView* getHintsView() const { return hintsView_.get(); }
  KRMSettingsPopup* getSettingsPopup() const { return settingsPopup_.get(); }
  KRMPopupView* getQuitDialog() const { return quitDialog_.get(); }
  KRMHelpPopup* getHelpPopup() const { return helpPopup_.get(); }
  KRMFriendsList* getFriendsList() const { return friendsList_.get(); }
  KRMFriendInvitationLayer* getFriendInvitationLayer() const { return friendInvitationLayer_.get(); }
  KRMFriendsListItemPopUp* getFriendProfilePopup() const { return friendProfilePopup_.get(); }
  KRMPopupView* getDeleteFriendConfirmation() const { return deleteFriendConfirmation_.get(); }
  KRMInvitationPopup* getInvitationPopup() const { return invitationPopup_.get(); }
  KRMPopupView* getGameAcceptWarning() const { return gameAcceptWarning_.get(); }
  KRMInAppPurchasePopup* getInAppPurchasePopup() const { return inAppPurchasePopup_.get(); }
  KRMWorkingIndicator* getNotificationUpdateIndicator() const { return notificationUpdateIndicator_.get(); }
  KRMWorkingIndicator* getAddFriendLoadingIndicator() const { return addFriendLoadingIndicator_.get(); }
  bool isGuest() const { return guest_; }
  bool isOfflineGame() const { return offlineGame_; }

  KRMSplashController* getSplashController() const { return splash_.get(); }
  KRMLetsPlayScreenController* getLetsPlayController() const { return letsPlay_.get(); }
  KRMSignUpScreenController* getSignUpController() const { return signUp_.get(); }
  KRMProfileController* getProfileController() const { return profile_.get(); }
  KRMCreateGameViewController* getCreateGameController() const { return createGame_.get(); }
  KRMJoinGameViewController* getJoinGameController() const { return joinGame_.get(); }
  KRMMainMenuViewController* getMainMenuController() const { return mainMenu_.get(); }
  KRMMainScreenController* getMainScreenController() const { return mainScreen_.get(); }
  KRMOfflineSettingsViewController* getOfflineSettingsController() const { return offlineSettings_.get(); }
  KRMHowToPlayViewController* getHowToPlayController() const { return howToPlay_.get(); }
  KRMGamesPollerController* getGamesPoller() const { return gamesPoller_.get(); }
  KRMStoreViewController* getStoreController() const { return store_.get(); }
  // The account forms: logging in, the e-mail sign-up and the completion of a social-network sign-up, and
  // the avatar steps of the two sign-ups.
  KRMLoginController* getLoginController() const { return login_.get(); }
  KRMLoginController* getEmailSignUpController() const { return emailSignUp_.get(); }
  KRMLoginController* getSocialSignUpController() const { return socialSignUp_.get(); }
  KRMGenderSelectionViewController* getGenderSelectionController() const { return genderSelection_.get(); }
  KRMGenderSelectionControllerForFacebook* getSocialGenderSelectionController() const {
    return socialGenderSelection_.get();
  }

 private:
  // The handlers of each group of actions, with the group's routing table; each is defined in the source
  // file of its group.
  struct StartActions;
  struct LobbyActions;
  struct HintActions;
  struct MenuActions;
  struct WifiActions;
  struct AccountActions;
  struct OnlineActions;
  struct FriendActions;
  struct InvitationActions;
  struct StoreActions;
  static std::span<const Route> startRoutes();
  static std::span<const Route> lobbyRoutes();
  static std::span<const Route> hintRoutes();
  static std::span<const Route> menuRoutes();
  static std::span<const Route> wifiRoutes();
  static std::span<const Route> accountRoutes();
  static std::span<const Route> onlineRoutes();
  static std::span<const Route> friendRoutes();
  static std::span<const Route> invitationRoutes();
  static std::span<const Route> storeRoutes();
  static Handler findHandler(std::string_view action);

  void createControllers();
  /// The account forms and avatar steps, defined with their group's actions.
  void createAccountControllers();
  /// The store's controller, the keeper of the item stock, defined with the store's actions.
  void createStoreController();
  /// Observes the member's lists of friend requests, missed game invitations and accepted friend requests
  /// and the lobby's game invitations, defined with the notifications' actions.
  void observeInvitationLists();
  void buildLayers();
  void addBackgroundPattern();
  void updatePopupLayer();
  void prunePopups();
  /// The topmost popup on the stack for which `wanted` holds, else null.
  engine::Node* topmostPopup(const std::function<bool(const engine::Node&)>& wanted) const;
  void switchMenuFriendList(bool on);

  // Used by the handlers of every group.
  /// A message popup (type 5, closed by "removePopupView") with the text, kept as the current one.
  void showMessage(std::string_view text);
  /// A popup of the type with the text and actions, kept as the current message popup.
  KRMPopupView* showPopup(int type, std::string_view text, std::string_view action1 = {},
                          std::string_view action2 = {});
  /// Removes the current message popup (from the stack too) and forgets it.
  void closeMessagePopup();
  void removeCurrentViewActivity();
  /// An activity indicator with the message, centred on the popup stack.
  engine::Ref<KRMWorkingIndicator> showWorkingIndicator(std::string_view message);
  /// Takes a popup off the popup stack (and its parent) and forgets it; nothing when none is held.
  template <class Popup>
  void closeAndForget(engine::Ref<Popup>& popup) {
    if (engine::Ref<Popup> closing = std::move(popup)) removePopup(closing.get());
  }
  /// Releases the lobby, which first quits its table, and forgets it.
  void dropLobby();
  /// Drops any lobby and opens the online one for the signed-in member, connecting it.
  void openOnlineLobby();
  /// Whether the profile is a signed-in member's.
  bool hasMember() const;
  /// Tells analytics that an action ran, or that a button was pressed.
  static void logAction(std::string_view action);
  static void logButton(std::string_view label);
  /// Asks for the first-time hint of that kind.
  static void requestHint(int hint);
  /// Schedules a step once on the scheduler under `key`, replacing a pending one.
  void scheduleOnce(const std::string& key, float delay, void (KRMDovrinUILayer::*step)());
  void playOnline();
  void playMusic();
  /// The name that this player shows to others: the member's, or "Guest" without one.
  std::string playerName() const;
  /// Ends WiFi play and puts a fresh local lobby in place of the old one: no advertising, no server, no
  /// room server left.
  void restartWifiLobby();
  /// A new lobby in local mode, with its room server.
  void openLocalLobby();

  // The settings menu and the back key.
  /// The settings menu again, in the language that has just reached the engine.
  void rebuildMainMenuSettings();
  /// Hides the main menus' settings when they are shown; false when they are not.
  bool hideMainMenuSettings();
  /// The sign-up screen's controller tells of the missing network, with the settings menu out of its way.
  void reportNoNetwork();
  void toggleQuitDialog();
  /// Whether the back key on that screen goes back one screen.
  bool stepsBack(const KRMBaseController* screen) const;
  /// The table scene while it is what the player sees, else null.
  KRMDovrinGameLayer* shownTable() const;
  void tableBackClicked(KRMDovrinGameLayer& table);
  void keepInvitationList(engine::Object* update, std::string_view key,
                          void (KRMUserModel::*keep)(engine::Ref<engine::Array>),
                          void (KRMInvitationPopup::*show)(engine::Array*));
  /// Closes the topmost shown popup when it is a friends', notifications' or store panel.
  bool closeTopPanel();
  /// The topmost shown popup when it is a message popup, else null.
  KRMPopupView* shownMessagePopup() const;
  /// The topmost hint on the popup stack that is still shown, else null.
  KRMHintsView* shownHint() const;

  engine::Ref<KRMModel> model_;

  engine::Ref<KRMSplashController> splash_;
  engine::Ref<KRMLetsPlayScreenController> letsPlay_;
  engine::Ref<KRMSignUpScreenController> signUp_;
  engine::Ref<KRMCreateGameViewController> createGame_;
  engine::Ref<KRMJoinGameViewController> joinGame_;
  engine::Ref<KRMMainMenuViewController> mainMenu_;
  engine::Ref<KRMProfileController> profile_;
  engine::Ref<KRMMainScreenController> mainScreen_;
  engine::Ref<KRMOfflineSettingsViewController> offlineSettings_;
  engine::Ref<KRMHowToPlayViewController> howToPlay_;
  engine::Ref<KRMGamesPollerController> gamesPoller_;
  engine::Ref<KRMLoginController> emailSignUp_;
  engine::Ref<KRMLoginController> socialSignUp_;
  engine::Ref<KRMLoginController> login_;
  engine::Ref<KRMGenderSelectionControllerForFacebook> socialGenderSelection_;
  engine::Ref<KRMGenderSelectionViewController> genderSelection_;
  engine::Ref<KRMStoreViewController> store_;

  engine::Ref<engine::LayerColor> appHolder_;
  engine::Ref<engine::LayerColor> lobbyViewPort_;
  engine::Ref<engine::LayerColor> uiHolder_;
  engine::Ref<engine::LayerColor> popupLayer_;

  engine::Ref<KRMBaseController> current_;
  engine::Ref<KRMBaseView> currentView_;
  engine::Ref<KRMBaseView> incomingView_;
  std::vector<engine::Ref<KRMBaseController>> history_;
  std::vector<engine::Ref<engine::Node>> popups_;

  engine::Ref<KRMLobby> lobby_;

  std::string memberId_;
  std::string fbId_;
  std::string serverIp_;
  std::string portNumber_;

  bool guest_ = false;
  int guestGender_ = 1;
  bool offlineGame_ = false;
  bool joiningWifi_ = false;
  bool showGamePending_ = false;
  bool quitPending_ = false;
  int lastHint_ = 0;
  int friendHint_ = 0;
  /// WiFi failures since the Java side was last ready; past a few the player is told, not retried.
  int wifiErrors_ = 0;
  /// Whether the online lobby has connected and said hello; a request for it waits until then.
  bool lobbyReady_ = false;
  engine::Ref<engine::Dictionary> pendingLobbyRequest_;
  KRMSoundManager* soundManager_ = nullptr;

  engine::Ref<KRMPopupView> messagePopup_;
  engine::Ref<KRMPopupView> quitDialog_;
  engine::Ref<KRMSettingsPopup> settingsPopup_;
  engine::Ref<KRMButton> logoutButton_;
  engine::Ref<KRMButton> fbConnectButton_;
  engine::Ref<KRMButton> supportButton_;
  engine::Ref<KRMButton> languageButton_;
  engine::Ref<KRMHelpPopup> helpPopup_;
  engine::Ref<KRMHintsView> hintsView_;
  // The online group's question before a friend is removed, and its wait for a nickname search.
  engine::Ref<KRMPopupView> deleteFriendConfirmation_;
  engine::Ref<KRMWorkingIndicator> nicknameSearchIndicator_;
  // The friends group's dialogs.
  engine::Ref<KRMFriendsList> friendsList_;
  engine::Ref<KRMFriendInvitationLayer> friendInvitationLayer_;
  engine::Ref<KRMFriendsListItemPopUp> friendProfilePopup_;
  engine::Ref<KRMWorkingIndicator> addFriendLoadingIndicator_;
  // The notifications group's popup, its wait and the warning before leaving a table for an invitation.
  engine::Ref<KRMInvitationPopup> invitationPopup_;
  engine::Ref<KRMWorkingIndicator> notificationUpdateIndicator_;
  engine::Ref<KRMPopupView> gameAcceptWarning_;
  // The store group's Orvek level chooser.
  engine::Ref<KRMInAppPurchasePopup> inAppPurchasePopup_;
};

}  // namespace dovrin
