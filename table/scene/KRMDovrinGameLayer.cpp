/*
 * Assembles the table scene and runs its side buttons, settings popup and ways of quitting. The
 * facade is stored before the builders run, because they read the game's mode from it and pass it
 * to their widgets. Gesture notifications are observed from early in the setup until the
 * destructor, so their handlers can meet widgets that are not built yet. Of the two ways to quit,
 * one leaves at once and the other goes through the game client.
 */
#include "table/scene/KRMDovrinGameLayer.h"

#include <fmt/format.h>

#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "screens/friends/KRMInvitationNotificator.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "services/bridges/KRMGoogleAnalyticsBridge.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {
namespace {

constexpr const char* kLeftPanel = "Misc/bet_panel_left.png";
constexpr const char* kSettingsButton = "Misc/settings.png";
constexpr const char* kFriendsButton = "Misc/myfriends_button.png";
constexpr const char* kChatButton = "Misc/Chat_button.png";
constexpr engine::Vec2 kSettingsPosition{15, 230};
constexpr engine::Vec2 kBellPosition{5, 180};
constexpr engine::Vec2 kFriendsPosition{15, 155};
constexpr engine::Vec2 kChatPosition{15, 120};
constexpr engine::Vec2 kWifiChatPosition{15, 190};
constexpr int kSideButtonZ = 224;
// One above the gestures' 299, so the settings popup covers a gesture that is playing.
constexpr int kPopupZ = 300;
/// The settings popup shows the last three digits of the game id.
constexpr int kShownGameIdDigits = 1000;
constexpr float kArabicGameIdSize = 9;
constexpr float kArabicGameIdY = 206;

/// "Game ID : 457" and "Public game", in the order of the app's language.
std::string gameIdMessage(int gameId) {
  const std::string id = std::to_string(gameId % kShownGameIdDigits);
  const std::string title = localizedText(TextId::GameIdCaption);
  const std::string kind = localizedText(TextId::PublicGame);
  return isArabic() ? fmt::format("{} : {}\n\n{}", id, kind, title)
                    : fmt::format("{} : {}\n\n{}", title, id, kind);
}

}  // namespace

KRMDovrinGameLayer::KRMDovrinGameLayer() = default;

// The observers hold a plain pointer to this scene, so they must go before it does; a notification
// posted later would call into a destroyed object.
KRMDovrinGameLayer::~KRMDovrinGameLayer() {
  engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool KRMDovrinGameLayer::initWithFacade(KRMDovrinFacade* facade) {
  if (!init(engine::Color4B{255, 255, 255, 0}, 0, 0)) return false;
  setTag(0);
  // A popup told to end the game (the message box of a lost connection, say) quits through its table.
  KRMBasePopup::setTableQuit([](KRMDovrinFacade* table) {
    // The lambda captures nothing and finds the game to quit through the facade it is given, so it
    // keeps no pointer to this scene that could outlive it.
    if (table != nullptr && table->getDovrinGame() != nullptr) table->getDovrinGame()->forceQuit();
  });
  observeGestures();
  // Has to come before the builders: without a facade both mode checks answer false, so an offline
  // table would be built with a visible chat button and the gestures view.
  setFacade(facade);
  buildBackground();
  buildScoreBoard();
  buildSeatsAndTable();
  buildIndicators();
  buildHand();
  buildBiddingBar();
  buildReadyButton();
  buildHistoryTab();
  buildSuitIndicator();
  buildSideButtons();
  buildSuddenDeath();
  buildClaimButton();
  buildSuitSelector();
  buildScoreSheet();
  buildMessagePopup();
  buildChatHistory();
  buildGestures();
  return true;
}

void KRMDovrinGameLayer::buildSideButtons() {
  // The panel has the same z as the buttons, 224, and is added before them so that they draw over
  // it.
  leftPanel_ = engine::Sprite::create(kLeftPanel);
  if (leftPanel_) {
    leftPanel_->setAnchorPoint({0, 0});
    leftPanel_->setPosition({0, 0});
    addChild(leftPanel_, kSideButtonZ);
  }
  settingsButton_ = createButtonView(kSettingsButton, [this](engine::MenuItem*) { settingsHandler(); });
  if (settingsButton_) {
    settingsButton_->setPosition(kSettingsPosition);
    addChild(settingsButton_, kSideButtonZ);
  }
  buildInvitationBadge();
  friendsButton_ =
      createButtonView(kFriendsButton, [](engine::MenuItem*) { navigate(action::kAddFriendList); });
  if (friendsButton_) {
    friendsButton_->setPosition(kFriendsPosition);
    friendsButton_->setVisible(!isOffline() && !isWifi());
    addChild(friendsButton_, kSideButtonZ);
  }
  chatButton_ = createButtonView(kChatButton, [this](engine::MenuItem*) { openChatHandler(); });
  if (chatButton_) {
    // In a WiFi game the bell and the friends button are hidden, so the chat button moves up from
    // y 120 to 190, into the space they leave.
    chatButton_->setPosition(isWifi() ? kWifiChatPosition : kChatPosition);
    chatButton_->setVisible(!isOffline());
    addChild(chatButton_, kSideButtonZ);
  }
}

/// The bell that the menus' bell shares its counts with; a WiFi game has no notifications.
void KRMDovrinGameLayer::buildInvitationBadge() {
  const engine::Ref<KRMInvitationNotificator> bell =
      KRMInvitationNotificator::create({{0, 0}, KRMInvitationNotificator::kFrame}, /*insideGame=*/true);
  if (!bell) return;
  bell->setViewType(KRMInvitationNotificator::kTable);
  bell->setPosition(kBellPosition);
  bell->setVisible(!isWifi());
  invitationBadge_ = bell;
  addChild(bell, kSideButtonZ);
}

bool KRMDovrinGameLayer::isOffline() const {
  return getFacade() != nullptr && getFacade()->getGameSettings().isOffline;
}

bool KRMDovrinGameLayer::isWifi() const {
  return getFacade() != nullptr && getFacade()->getGameSettings().isWifi;
}

void KRMDovrinGameLayer::setInAppPurchasePopup(engine::Node* /*popup*/) {}

// Changes only the scene's reference: the old selector is not taken out of the scene here, nor the
// new one added. The same holds for the two setters below.
void KRMDovrinGameLayer::setSuitSelector(KRMSuitSelector* selector) { suitSelector_ = engine::Ref(selector); }

void KRMDovrinGameLayer::setScoreBar(KRMScoreBar* bar) { scoreBar_ = engine::Ref(bar); }

void KRMDovrinGameLayer::setCardsHolder(KRMCardHolder* holder) { cardsHolder_ = engine::Ref(holder); }

KRMCharacter* KRMDovrinGameLayer::getCharacter(int seat) const {
  return seat >= 0 && seat < kSeats ? characters_[seat].get() : nullptr;
}

KRMPlayerOptions* KRMDovrinGameLayer::getSeatOptions(int seat) const {
  return seat >= 0 && seat < kSeats ? seatOptions_[seat].get() : nullptr;
}

// The popup is made once and kept, so later presses show the same one with the message it got the
// first time.
void KRMDovrinGameLayer::settingsHandler() {
  const GameSettings settings = getFacade()->getGameSettings();
  // Runs before the check for an existing popup, so that reopening the popup pauses the offline
  // game again.
  if (settings.isOffline) engine::Director::getInstance().pause();
  if (settingsPopup_) {
    if (!settingsPopup_->isVisible()) settingsPopup_->show();
    return;
  }
  engine::Ref<KRMSettingsPopup> popup = KRMSettingsPopup::create();
  if (settings.isOnline()) {
    popup->setLeftAlignedMessage(gameIdMessage(settings.gameId));
    // The Arabic face is tall: at the popup's usual size and place its third line runs into the music
    // button, so it is smaller and starts just under the title.
    if (isArabic()) {
      popup->getMessageLabel()->setFontSize(kArabicGameIdSize);
      popup->getMessageLabel()->setPositionY(kArabicGameIdY);
    }
  }
  popup->setFacade(getFacade());
  settingsPopup_ = popup;
  addChild(settingsPopup_, kPopupZ);
  settingsPopup_->animateIn();
}

void KRMDovrinGameLayer::forceQuit() {
  const GameSettings settings = getFacade()->getGameSettings();
  // Offline is tested first, so it wins if both flags are set; with neither, the game counts as
  // online.
  const char* event = settings.isOffline ? "Offline Game Finished"
                      : settings.isWifi  ? "Wifi Game Finished"
                                         : "Online Game Finished";
  KRMGoogleAnalyticsBridge::logEvents(event, "button_click");
  navigate(action::kQuitGame);
}

// Passes the request to the game client and does not navigate by itself, unlike forceQuit; without
// a facade or a client the press does nothing.
void KRMDovrinGameLayer::quitGameForHardwareBackButton() {
  if (getFacade() && getFacade()->getGameEngine()) getFacade()->getGameEngine()->requestQuitGame();
}

}  // namespace dovrin
