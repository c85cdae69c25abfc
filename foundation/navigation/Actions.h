// The names of the steps that screens, popups, the lobby, the table and the room server ask the root object
// for through the notification "navigation", and of the other notifications of the app. Each name is
// written here once.
#pragma once

#include <string_view>

namespace dovrin {

/// The notification that carries a navigation request: a dictionary whose "action" names the step.
inline constexpr std::string_view kNavigation = "navigation";

namespace action {

// Start, sign-up and account.
inline constexpr std::string_view kStartGame = "startGame";
// Each constant views a string literal, which lives as long as the program, so a view may be
// stored or passed by value. What travels in a request is the text, not the constant: renaming a
// constant changes nothing at run time, while editing its text changes the request for every
// sender and receiver.
inline constexpr std::string_view kSplashLoadStarted = "splashLoadStarted";
inline constexpr std::string_view kSplashRemoved = "splashRemoved";
inline constexpr std::string_view kGotoSignUpScreen = "gotoSignUpScreen";
inline constexpr std::string_view kSignup = "signup";
// Both this text and "signup" are wholly lower case, while "gotoSignUpScreen" has a capital U;
// texts compare case-sensitively, so "signUp" or "signIn" would equal neither.
inline constexpr std::string_view kSignin = "signin";
inline constexpr std::string_view kGotoCreateAccount = "gotoCreateAccount";
inline constexpr std::string_view kGotoLoginView = "gotoLoginView";
inline constexpr std::string_view kCreateGuestAccount = "createGuestAccount";
inline constexpr std::string_view kSignupForFacebookNavigation = "signupForFacebookNavigation";
inline constexpr std::string_view kGenderSelection = "genderSelection";
inline constexpr std::string_view kCreateFemaleGuestAccount = "createFemaleGuestAccount";
inline constexpr std::string_view kCreateMaleGuestAccount = "createMaleGuestAccount";
// Guests have texts of their own for the three stages: guestLoggingIn, guestLoginError and
// guestLoginSuccess stand beside loggingIn, loginError and loginSuccess. Code that must react to
// both kinds of login has to test both texts of a pair.
inline constexpr std::string_view kGuestLoggingIn = "guestLoggingIn";
inline constexpr std::string_view kLoggingIn = "loggingIn";
inline constexpr std::string_view kLoginError = "loginError";
inline constexpr std::string_view kGuestLoginError = "guestLoginError";
inline constexpr std::string_view kFacebookSignupError = "facebookSignupError";
inline constexpr std::string_view kLoginSuccess = "loginSuccess";
inline constexpr std::string_view kGuestLoginSuccess = "guestLoginSuccess";
inline constexpr std::string_view kRegistering = "registering";
inline constexpr std::string_view kRegistrationSuccess = "registrationSuccess";
// Compare whole texts, never beginnings: the 19 letters of "registrationSuccess" also open this
// longer name, so a prefix test for the short one would accept this one too.
inline constexpr std::string_view kRegistrationSuccessAfterFacebookAssociation =
    "registrationSuccessAfterFacebookAssociation";
inline constexpr std::string_view kRegistrationError = "registrationError";
inline constexpr std::string_view kRemovePopupAndEnterLobby = "removePopupAndEnterLobby";
// Begins with all 24 letters of "removePopupAndEnterLobby", so only a full comparison separates
// the two ways into the lobby.
inline constexpr std::string_view kRemovePopupAndEnterLobbyWithFacebookLogin =
    "removePopupAndEnterLobbyWithFacebookLogin";
inline constexpr std::string_view kEmailPasswordError = "emailPasswordError";
inline constexpr std::string_view kShowErrorMessage = "showErrorMessage";
inline constexpr std::string_view kVersionNeedsUpdate = "versionNeedsUpdate";
inline constexpr std::string_view kGoToStore = "goToStore";
// Not interchangeable with "closePopup": the two are separate texts, and a receiver that tests for
// one does not see the other.
inline constexpr std::string_view kRemovePopupView = "removePopupView";
inline constexpr std::string_view kClosePopup = "closePopup";
inline constexpr std::string_view kHideCurrentControllerActivity = "hideCurrentControllerActivity";
inline constexpr std::string_view kHowToPlay = "howToPlay";
inline constexpr std::string_view kPlayOffline = "playOffline";
// The trailing 1 is part of the text and all that separates this step from "playOffline".
// "languageChanged" and "languageChanged1" form the same kind of pair, so trimming digits would
// merge two requests.
inline constexpr std::string_view kPlayOffline1 = "playOffline1";
inline constexpr std::string_view kLanguageChanged = "languageChanged";
inline constexpr std::string_view kLanguageChanged1 = "languageChanged1";
inline constexpr std::string_view kPerformLogout = "performLogout";
inline constexpr std::string_view kInAppStore = "inAppStore";
inline constexpr std::string_view kPlayOnline = "playOnline";

// Lobby, tables and connection.
inline constexpr std::string_view kGotoCreateGame = "gotoCreateGame";
inline constexpr std::string_view kGotoJoinGame = "gotoJoinGame";
inline constexpr std::string_view kCreateGame = "createGame";
// The capital suffix makes this a step apart from "createGame", whose ten letters it starts with.
inline constexpr std::string_view kCreateGameNA = "createGameNA";
inline constexpr std::string_view kLowerLevelSelected = "lowerLevelSelected";
inline constexpr std::string_view kInstantPlay = "instantPlay";
inline constexpr std::string_view kGameReady = "gameReady";
inline constexpr std::string_view kLobbyConnecting = "lobbyConnecting";
inline constexpr std::string_view kLobbyReady = "lobbyReady";
inline constexpr std::string_view kLobbyDisconnection = "lobbyDisconnection";
inline constexpr std::string_view kLobbyReconnect = "lobbyReconnect";
inline constexpr std::string_view kOfflineMode = "offlineMode";
inline constexpr std::string_view kShowRejected = "showRejected";
inline constexpr std::string_view kGameCreationError = "gameCreationError";
inline constexpr std::string_view kJoinedGame = "joinedGame";
inline constexpr std::string_view kQuitGame = "quitGame";
// Adds to "quitGame" without replacing it. "quitFromGame", listed with the small popups, is a
// third text, so a change to one quitting step leaves the other two untouched.
inline constexpr std::string_view kQuitGameWithMessage = "quitGameWithMessage";
inline constexpr std::string_view kScheduleQuitGame = "scheduleQuitGame";
// Stands ahead of the shorter name that it extends. The order of the constants has no effect,
// since each is looked up by its own name and no index or range is built from them.
inline constexpr std::string_view kSetupOfflineMode2 = "setupOfflineMode2";
inline constexpr std::string_view kSetupOfflineMode = "setupOfflineMode";
inline constexpr std::string_view kBack = "back";
inline constexpr std::string_view kHideScoreSheet = "hideScoreSheet";
inline constexpr std::string_view kUnmuted = "unmuted";

// WiFi.
inline constexpr std::string_view kLocalPlay = "localPlay";
inline constexpr std::string_view kGotoJoinWifiNotif = "gotoJoinWifiNotif";
inline constexpr std::string_view kShowWifiJoinRequestPopup = "showWifiJoinRequestPopup";
// This text and "RejectWifiPlayer" start with a capital, while every other action text here starts
// in lower case. "addWifiPlayer" would therefore not match; use the constant instead of deriving
// the text from the usual pattern.
inline constexpr std::string_view kAddWifiPlayer = "AddWifiPlayer";
inline constexpr std::string_view kRejectWifiPlayer = "RejectWifiPlayer";
inline constexpr std::string_view kDisconnectWifiClient = "disconnectWifiClient";
inline constexpr std::string_view kWifiHostQuitGame = "wifiHostQuitGame";

// Invitations and friends.
inline constexpr std::string_view kShowInvitations = "showInvitations";
inline constexpr std::string_view kHideInvitations = "hideInvitations";
inline constexpr std::string_view kRefreshInvitations = "refreshInvitations";
inline constexpr std::string_view kShowGameAfterInvitationAccept = "showGameAfterInvitationAccept";
// The spelling is the identity of the step: constant and text agree letter for letter, and so do
// "sendInviteOrMessageTroughLobby" and "updateGesturePices". Changing a letter in the text here
// alone would cut off any place that holds the text as a literal.
inline constexpr std::string_view kShowFriendInvitatiomAccept = "showFriendInvitatiomAccept";
inline constexpr std::string_view kAcceptedFriendInviteHide = "acceptedFriendInviteHide";
inline constexpr std::string_view kMissedGameInvitationHide = "missedGameInvitationHide";
inline constexpr std::string_view kShowActivityIndicatorForNotificationUpdate =
    "showActivityIndicatorForNotificationUpdate";
inline constexpr std::string_view kRemoveNotificationUpdateActivity = "removeNotificationUpdateActivity";
// Though it speaks of notifications, this is a value for the "action" key. It is sent through
// navigate() and is not itself the name of a posted notification; the same goes for
// "updatePushNotification".
inline constexpr std::string_view kRequestNewNotifications = "requestNewNotifications";
// Rejected, accepted and ignored are three texts, so the answer can be read from the action alone,
// without a further key.
inline constexpr std::string_view kRejectedGameInvite = "rejectedGameInvite";
inline constexpr std::string_view kAcceptedGameInvite = "acceptedGameInvite";
inline constexpr std::string_view kIgnoredGameInvite = "ignoredGameInvite";
inline constexpr std::string_view kGameAcceptWarning = "gameAcceptWarning";
inline constexpr std::string_view kGameAcceptOkForJoining = "gameAcceptOkForJoining";
// Differs from "gameAcceptCancelForJoining" only by the word For. Both begin with
// "gameAcceptCancel", which is a step too, so three requests share the same first 16 letters.
inline constexpr std::string_view kGameAcceptCancelJoining = "gameAcceptCancelJoining";
// Also the opening of "gameAcceptOkForJoining"; test for equality, or the joining variant is taken
// for this one.
inline constexpr std::string_view kGameAcceptOk = "gameAcceptOk";
inline constexpr std::string_view kGameAcceptCancel = "gameAcceptCancel";
inline constexpr std::string_view kGameAcceptCancelForJoining = "gameAcceptCancelForJoining";
inline constexpr std::string_view kSendInviteOrMessage = "sendInviteOrMessage";
inline constexpr std::string_view kSendInviteOrMessageTroughLobby = "sendInviteOrMessageTroughLobby";
inline constexpr std::string_view kDeleteFriend = "deleteFriend";
// The removal of a friend has several texts that start with the 12 letters of "deleteFriend": the
// plain step, this one and "deleteFriendConfirmFailed". The notification "friendDeleted" turns the
// words round and belongs to the other namespace.
inline constexpr std::string_view kDeleteFriendConfirmed = "deleteFriendConfirmed";
inline constexpr std::string_view kDeleteFriendConfirmFailed = "deleteFriendConfirmFailed";
inline constexpr std::string_view kDeleteAndUpdateFriendList = "deleteAndUpdateFriendList";
inline constexpr std::string_view kUpdateFriendList = "updateFriendList";
// Friend is singular here and plural in "removeFriendsList", so the one text cannot be formed from
// the other by swapping the verb.
inline constexpr std::string_view kAddFriendList = "addFriendList";
inline constexpr std::string_view kRemoveFriendsList = "removeFriendsList";
inline constexpr std::string_view kShowFriendsInvitationDialog = "showFriendsInvitationDialog";
inline constexpr std::string_view kRemoveFriendsInvitationDialog = "removeFriendsInvitationDialog";
inline constexpr std::string_view kRemoveFriendListItemPopup = "removeFriendListItemPopup";
inline constexpr std::string_view kShowPlayerProfileInformationDialog = "showPlayerProfileInformationDialog";
inline constexpr std::string_view kSearchByNickName = "searchByNickName";
// Starts with the 16 letters of "showErrorMessage", which is the general step in the first group.
inline constexpr std::string_view kShowErrorMessageForNickName = "showErrorMessageForNickName";
// Shares the stem "friendInvitationLayer" with the dismiss step, and that stem in turn starts with
// the notification name "friendInvitation".
inline constexpr std::string_view kFriendInvitationLayerLoadingMessages =
    "friendInvitationLayerLoadingMessages";
inline constexpr std::string_view kFriendInvitationLayerDismiss = "friendInvitationLayerDismiss";
inline constexpr std::string_view kUpdatePushNotification = "updatePushNotification";

// Hints, settings and small popups.
inline constexpr std::string_view kShowHint = "showHint";
// A step can be posted by name alone, because navigate() defaults its keys to an empty list. When
// keys go along, as with "showHint", their values are texts even if they hold numbers: a width of
// zero is sent as "0".
inline constexpr std::string_view kHideHint = "hideHint";
inline constexpr std::string_view kShowFriendHint = "showFriendHint";
inline constexpr std::string_view kShowHelpPopup = "showHelpPopup";
inline constexpr std::string_view kShowMainMenuSettings = "showMainMenuSettings";
inline constexpr std::string_view kOpenBackgroundSelector = "openBackgroundSelector";
inline constexpr std::string_view kInputFieldRequired = "inputFieldRequired";
inline constexpr std::string_view kShowAppRating = "showAppRating";
inline constexpr std::string_view kQuitFromGame = "quitFromGame";
inline constexpr std::string_view kDismissQuitDialog = "dismissQuitDialog";
inline constexpr std::string_view kGeneralMessage = "generalMessage";
inline constexpr std::string_view kCountryPickerRequired = "countryPickerRequired";
inline constexpr std::string_view kGotoFacebookLogin = "gotoFacebookLogin";
inline constexpr std::string_view kFacebookSignIn = "facebookSignIn";
inline constexpr std::string_view kLoggedOut = "loggedOut";
inline constexpr std::string_view kLogActions = "logActions";
inline constexpr std::string_view kHideTopOrvek = "hideTopOrvek";
inline constexpr std::string_view kToggleOrvek = "toggleOrvek";
// The side is part of the name, so left and right are two steps and not one step with a side key.
inline constexpr std::string_view kShowLeftOrvek = "showLeftOrvek";
inline constexpr std::string_view kShowRightOrvek = "showRightOrvek";

// Store and items.
inline constexpr std::string_view kUpdateMyStuffDefaults = "updateMyStuffDefaults";
inline constexpr std::string_view kUpdateGesturePices = "updateGesturePices";
// The same two words as "consumeItem" in the other order, and a different request; mixing up the
// constants still compiles, since both are plain string views.
inline constexpr std::string_view kItemConsumed = "itemConsumed";
// Three names nest here: the notification "updateMyStuff" opens the action
// "updateMyStuffDefaults", which opens this one.
inline constexpr std::string_view kUpdateMyStuffDefaultsCompleted = "updateMyStuffDefaultsCompleted";
inline constexpr std::string_view kConsumeItem = "consumeItem";
inline constexpr std::string_view kWearTakeOff = "wearTakeOff";
inline constexpr std::string_view kPurchaseItemCrystal = "purchaseItemCrystal";
inline constexpr std::string_view kPurchaseOrvekCrystal = "purchaseOrvekCrystal";
inline constexpr std::string_view kRemoveLoadingPopup = "removeLoadingPopup";
inline constexpr std::string_view kItemPurchaseSuccessful = "itemPurchaseSuccessful";
inline constexpr std::string_view kShowPopupMessage = "showPopupMessage";
inline constexpr std::string_view kShowOrvekMenu = "showOrvekMenu";

// Posted and handled by nobody.
inline constexpr std::string_view kForgotPassword = "forgotPassword";

}  // namespace action

namespace notification {

// Names in this namespace identify notifications themselves: they take the place that kNavigation
// has in a post. Passing one to navigate() would compile, but would post "navigation" with that
// text as its action, and observers of the name itself would not be reached.
inline constexpr std::string_view kGameInvitation = "gameInvitation";
inline constexpr std::string_view kFriendInvitation = "friendInvitation";
inline constexpr std::string_view kGameMissedInvitation = "gameMissedInvitation";
inline constexpr std::string_view kFriendRequestAcceptedInvitation = "friendRequestAcceptedInvitation";
inline constexpr std::string_view kFriendInvitationUpdate = "friendInvitationUpdate";
// Word order matters: "gameMissedInvitation" puts Game first, while this name and the action
// "missedGameInvitationHide" put missed first.
inline constexpr std::string_view kMissedGameInvitationUpdate = "missedGameInvitationUpdate";
inline constexpr std::string_view kFriendAcceptNotifUpdate = "friendAcceptNotifUpdate";
inline constexpr std::string_view kInvitationsUpdate = "invitationsUpdate";
inline constexpr std::string_view kInvitationsActive = "invitationsActive";
// Enabling and disabling are two notifications, so an observer that needs both changes has to
// register for both names.
inline constexpr std::string_view kEnableInvitations = "enableInvitations";
inline constexpr std::string_view kDisableInvitations = "disableInvitations";
inline constexpr std::string_view kPlayAgain = "playAgain";
inline constexpr std::string_view kLeaveTable = "leaveTable";
inline constexpr std::string_view kGestureSelection = "gestureSelection";
// Shares only its first 13 letters with "gestureSelection"; the two are separate notifications.
inline constexpr std::string_view kGestureSelectedPlayer = "gestureSelectedPlayer";
inline constexpr std::string_view kGestureCancel = "gestureCancel";
inline constexpr std::string_view kShowGesture = "showGesture";
inline constexpr std::string_view kUpdateAvailableLabels = "updateAvailableLabels";
inline constexpr std::string_view kUpdateMyStuff = "updateMyStuff";
inline constexpr std::string_view kUpdateCrystalsShop = "updateCrystalsShop";
inline constexpr std::string_view kUserModelUpdate = "userModelUpdate";
inline constexpr std::string_view kProfileImageUpdate = "profileImageUpdate";
inline constexpr std::string_view kGamesStats = "gamesStats";
inline constexpr std::string_view kFriendDeleted = "friendDeleted";
inline constexpr std::string_view kOrvekSelected = "orvekSelected";
// The only text here written with underscores, so it cannot be derived from the constant's name as
// the others can.
inline constexpr std::string_view kEventComeToForeground = "event_come_to_foreground";

}  // namespace notification

}  // namespace dovrin
