/*
 * Builds the home screen from the top bar, four mode buttons, the info and language buttons and a
 * line of counts, and polls for the member's friend requests. The mode buttons share one action
 * handler and get their meaning in registerEvents(), while the info and language buttons run
 * methods of this view through call(). buildView() has to come before arrange() and
 * registerEvents(), which work on the buttons it made and pass over null ones. The counts arrive
 * by notification, and the poll started in buildView() goes through the controller.
 */
#include "screens/menus/KRMMainScreenView.h"

#include <string>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextPattern.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "screens/menus/KRMInfoView.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/menus/KRMTopInfoView.h"

namespace dovrin {
namespace {

// Alpha 0 keeps the view's own background see-through.
const engine::Color4B kClear{255, 255, 255, 0};
/// Above the tops of the mode buttons, which reach 209, and below the top bar, which begins at 240.
constexpr engine::Vec2 kCountsPosition{240, 224};
constexpr float kCountsFontSize = 18;
constexpr float kCountsFontSizeArabic = 10;
/// Below the top bar's settings button and name plate, which it would cover at the bar's height.
constexpr engine::Vec2 kInfoPosition{25, 228};
constexpr int kInfoPanelZ = 230;
/// Above the English button's line: the Arabic face's line is taller and would reach below the screen.
constexpr engine::Vec2 kArabicPosition{432, 17};
constexpr engine::Vec2 kEnglishPosition{384, 16};
// The mode buttons stand in a row at the height of the ground picture, measured by its size.
constexpr float kRowHeight = 0.98f;
constexpr float kStoreHeight = 1.01f;
constexpr float kSideFactor = 0.6f;
// Unlike the x of the other three mode buttons, this one does not depend on the width of the
// ground picture.
constexpr float kOnlineX = 181;
constexpr float kLocalInset = 95;
constexpr float kOfflineInset = 20;
constexpr float kStoreOutset = 18;

void place(engine::Node* node, engine::Vec2 position) {
  if (node) node->setPosition(position);
}

}  // namespace

engine::Ref<KRMMainScreenView> KRMMainScreenView::create(KRMBaseController* controller) {
  engine::Ref<KRMMainScreenView> view(new KRMMainScreenView());
  // When the setup fails the caller gets null, and the view goes with its last reference.
  return view->initWithController(controller, kClear, kWidth, kHeight) ? view : nullptr;
}

KRMMainScreenView::~KRMMainScreenView() {
  // Inside a destructor this call reaches the version of this class, not an override in a derived
  // one.
  unregisterEvents();
  engine::NotificationCenter::getInstance().removeObserver(this, notification::kGamesStats);
}

KRMButton::Callback KRMMainScreenView::call(Handler handler) {
  // The callback holds the view weakly, so a button that outlives the screen does nothing when
  // tapped. The locked reference keeps the view alive until the handler returns, even if the
  // handler leads to the screen being dropped.
  return [view = engine::WeakRef<KRMMainScreenView>(this), handler](engine::MenuItem*) {
    if (engine::Ref<KRMMainScreenView> alive = view.lock()) (alive.get()->*handler)();
  };
}

void KRMMainScreenView::buildView() {
  // The base view comes first, because the content layer it provides takes the children added
  // below.
  KRMBaseView::buildView();
  topInfo_ = KRMTopInfoView::create(getController(), /*isLocal=*/false);
  if (topInfo_) getContentLayer()->addChild(topInfo_, 0, 0);
  buildButtons();
  // Set on its bottom line: the Arabic text opens with an empty line, which may stand above the box.
  counts_ = engine::Label::create(" ", kAppFont, byLanguage(kCountsFontSize, kCountsFontSizeArabic),
                                  KRMMainScreenView::kCountsSize, engine::TextHAlignment::Center,
                                  engine::TextVAlignment::Bottom);
  counts_->setColor(kLabelColor);
  getContentLayer()->addChild(counts_);
  // The callback captures a bare pointer to the view, so the destructor has to remove this
  // observer under the same name.
  engine::NotificationCenter::getInstance().addObserver(
      this, std::string(notification::kGamesStats),
      [this](engine::Object* stats) { notificationhandler(stats); });
  // The first request goes out at once instead of waiting for the poll, and without the poll's
  // check for a busy loader.
  askForFriendRequests();
  schedule(
      kPollKey, [this](float) { checkFriendNotif(); }, kPollInterval);
}

engine::Ref<KRMButton> KRMMainScreenView::addModeButton(ImageId image) {
  const std::string path = localizedImagePath(image);
  // The same picture serves both states of the button. What a tap means is not set here but in
  // registerEvents(), which ties the button to a named action.
  engine::Ref<KRMButton> button =
      createUIButtonView(path, path, nullptr, "", kModeButtonSize, actionHandler());
  if (button) getContentLayer()->addChild(button);
  return button;
}

void KRMMainScreenView::buildButtons() {
  playOnline_ = addModeButton(ImageId::PlayOnline);
  playLocal_ = addModeButton(ImageId::PlayLocal);
  playOffline_ = addModeButton(ImageId::PlayOffline);
  store_ = addModeButton(ImageId::ShopButton);
  info_ = createUIButtonView(kInfoButton, kInfoButton, nullptr, "", kInfoButtonSize,
                             call(&KRMMainScreenView::aboutHandler));
  if (info_) getContentLayer()->addChild(info_);
  // Both language buttons, only where the device can show Arabic.
  LanguageButtons languages =
      LanguageButtons::add(*getContentLayer(), call(&KRMMainScreenView::setArabicLanguage),
                           call(&KRMMainScreenView::setEnglishLanguage));
  arabic_ = std::move(languages.arabic);
  english_ = std::move(languages.english);
}

void KRMMainScreenView::arrange() {
  const engine::Size ground = pictureSize(ImageId::ModeOption1);
  // The side distance follows the ground picture. With a picture 200 wide it is 120, which puts
  // the offline button at 120 - 20 = 100, the local button 120 + 95 = 215 from the right edge and
  // the store 120 - 18 = 102 from it.
  const float side = kSideFactor * ground.width;
  // A picture 200 high gives a row at 196 and the store a little higher, at 202.
  const float row = kRowHeight * ground.height;
  place(playOnline_.get(), {kOnlineX, row});
  place(playLocal_.get(), {kWidth - side - kLocalInset, row});
  place(playOffline_.get(), {side - kOfflineInset, row});
  place(store_.get(), {kWidth - side + kStoreOutset, kStoreHeight * ground.height});
  place(counts_.get(), kCountsPosition);
  place(info_.get(), kInfoPosition);
  place(arabic_.get(), kArabicPosition);
  place(english_.get(), kEnglishPosition);
}

void KRMMainScreenView::registerEvents() {
  // Only the four mode buttons are named here; the info and language buttons already carry their
  // own callbacks.
  if (playOnline_) registerButtonEventNotifName(*playOnline_, action::kPlayOnline);
  if (playLocal_) registerButtonEventNotifName(*playLocal_, action::kLocalPlay);
  if (playOffline_) registerButtonEventNotifName(*playOffline_, action::kPlayOffline);
  if (store_) registerButtonEventNotifName(*store_, action::kInAppStore);
}

void KRMMainScreenView::unregisterEvents() {
  // The members keep their references, so the getters still return the buttons after they have
  // left the screen.
  for (KRMButton* button : {playOnline_.get(), playLocal_.get(), playOffline_.get(), store_.get()})
    if (button) button->removeFromParent(/*cleanup=*/true);
}

void KRMMainScreenView::activate() {
  KRMBaseView::activate();
  KRMSoundManager* sound = KRMSoundManager::getInstance();
  // Music that is already playing runs on, rather than starting again from the beginning each time
  // the screen is activated.
  if (!sound->isMusicPlaying()) sound->playMusic(kMusicTrack);
}

void KRMMainScreenView::askForFriendRequests() {
  // With no controller, or one of another type, the cast gives null and no request is made.
  auto* controller = dynamic_cast<KRMMainScreenController*>(getController());
  const std::string member = engine::Settings::getInstance().getStringForKey(setting::kMemberId);
  // Without a member there is nobody to ask for.
  if (controller && !member.empty()) controller->getFriendNotifications(member);
}

void KRMMainScreenView::checkFriendNotif() {
  auto* controller = dynamic_cast<KRMMainScreenController*>(getController());
  // A poll that falls due while any request of the web service waits is skipped.
  if (controller && !controller->getLoader()->GetIsLoading()) askForFriendRequests();
}

void KRMMainScreenView::aboutHandler() {
  if (!infoView_) {
    // A failed creation leaves the member null, so the next tap tries again. Once made, the panel
    // is kept, and a hidden one is simply shown again.
    infoView_ = KRMInfoView::create();
    if (!infoView_) return;
    infoView_->setPosition(KRMInfoView::kPosition);
    // The panel is a child of the view itself rather than of the content layer.
    addChild(infoView_, kInfoPanelZ);
  }
  if (!infoView_->isVisible()) infoView_->setVisible(true);
}

void KRMMainScreenView::setArabicLanguage() { LanguageButtons::choose(true); }

void KRMMainScreenView::setEnglishLanguage() { LanguageButtons::choose(false); }

void KRMMainScreenView::notificationhandler(engine::Object* object) {
  const auto* stats = dynamic_cast<engine::Dictionary*>(object);
  // A notification without an object, or with one of the two counts missing, leaves the line as it
  // was. Until the first complete one arrives, the label holds the blank it was created with.
  if (!stats || !stats->has("GameCount") || !stats->has("PlayerCount") || !counts_) return;
  // The order of the values matters to the text pattern: players come first, then games. With 120
  // players in 30 games it receives "120" and "30".
  counts_->setString(formatText(TextId::UsersOnlineInGames,
                                {stats->getString("PlayerCount"), stats->getString("GameCount")}));
}

}  // namespace dovrin
