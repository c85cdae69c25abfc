/*
 * Builds the main menu and routes its friend data. The mode in local_ must be set before the
 * build, since buildView picks pictures by it and makes the friends strip only online; arrange and
 * registerEvents then work on the four buttons buildView left in the members. Online,
 * scheduleForUpdateFriendList asks the controller for the friends, and their list comes back later
 * through upDateFriendList.
 */
#include "screens/menus/KRMMainMenuView.h"

#include <string>

#include "foundation/kit/KRMBaseController.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/platform/Settings.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "services/model/KRMModel.h"

namespace dovrin {
namespace {

/// The buttons stand about the width and height of the menu's ground picture.
constexpr float kRowHeightShare = 0.98f;
constexpr float kStoreHeightShare = 1.01f;
constexpr float kJoinX = 181;
constexpr float kWidthShare = 0.6f;
constexpr float kCreateInset = 95;
constexpr float kOfflineInset = 20;
constexpr float kStoreInset = 18;

/// The WiFi menu names its own join and host buttons: the online pictures read as the online modes.
constexpr const char* kJoinWifiPicture[] = {"SelectModeScreen/joinWifi.png",
                                            "SelectModeScreen/joinWifi_ar.png"};
constexpr const char* kHostWifiPicture[] = {"SelectModeScreen/hostWifi.png",
                                            "SelectModeScreen/hostWifi_ar.png"};

// The parameter takes arrays of exactly two paths, the Arabic one second, so a list of another
// length does not compile.
std::string localPicture(const char* const (&picture)[2]) {
  return byLanguage<std::string>(picture[0], picture[1]);
}

/// The size of the menu's ground picture that the buttons are placed by.
engine::Size groundSize() {
  // The sprite is made only to be measured and never joins the stage. Without a picture the size
  // is 0 by 0, and arrange places by its fixed offsets alone.
  engine::Ref<engine::Sprite> ground = KRMSprite::createImageView(localizedImagePath(ImageId::ModeOption1));
  return ground ? ground->getContentSize() : engine::Size{};
}

}  // namespace

engine::Ref<KRMMainMenuView> KRMMainMenuView::create(KRMBaseController* controller, bool isLocal) {
  engine::Ref<KRMMainMenuView> view(new KRMMainMenuView());
  // Set after initWithController, the mode would come too late to change the pictures or leave out
  // the strip.
  view->setIsLocal(isLocal);
  const bool built = view->initWithController(controller, engine::Color4B(255, 255, 255, 0), kWidth, kHeight);
  return built ? view : nullptr;
}

void KRMMainMenuView::setIsLocal(bool local) {
  local_ = local;
  engine::log("Set is Local is set in Main menu {}", local ? 1 : 0);
}

void KRMMainMenuView::buildView() {
  KRMBaseView::buildView();
  topInfo_ = KRMTopInfoView::create(getController(), local_);
  if (topInfo_) getContentLayer()->addChild(topInfo_);
  storeLocations();
  join_ = addMenuButton(local_ ? localPicture(kJoinWifiPicture) : localizedImagePath(ImageId::PlayOnline));
  create_ = addMenuButton(local_ ? localPicture(kHostWifiPicture) : localizedImagePath(ImageId::PlayLocal));
  offline_ = addMenuButton(localizedImagePath(ImageId::PlayOffline));
  store_ = addMenuButton(localizedImagePath(ImageId::ShopButton));
  // In local mode friendsList_ stays null, which turns upDateFriendList and both touch switches
  // into no-ops for the strip.
  if (local_) return;
  friendsList_ =
      KRMFriendsList::create(KRMFriendsListItem::kMainMenu, engine::Color4B(255, 255, 255, 0), {}, false);
  if (friendsList_) getContentLayer()->addChild(friendsList_);
}

/// The stored game locations go into the member's profile, for the game screens to offer.
void KRMMainMenuView::storeLocations() {
  KRMBaseController* controller = getController();
  KRMModel* model = controller ? controller->getModel() : nullptr;
  if (!model || !model->getuserModel()) return;
  // With nothing stored, the empty default is still parsed and its result handed to the profile.
  const std::string stored = engine::Settings::getInstance().getStringForKey(setting::kLocationsData, "");
  model->getuserModel()->setLocations(KRMUserModel::getDictionaryFromJsonArray(stored));
}

engine::Ref<KRMButton> KRMMainMenuView::addMenuButton(const std::string& path) {
  // The null label and empty text leave the wording to the picture. The button gets its action
  // name only in registerEvents.
  engine::Ref<KRMButton> button = createUIButtonView(path, path, nullptr, "", kButtonFrame, actionHandler());
  if (button) getContentLayer()->addChild(button);
  return button;
}

void KRMMainMenuView::arrange() {
  const engine::Size ground = groundSize();
  const float row = kRowHeightShare * ground.height;
  // With a ground picture 200 wide the share is 120: offline stands at x = 120 - 20 = 100, create
  // at kWidth - 215 and store at kWidth - 102. Join keeps its fixed x.
  const float farX = kWidth - kWidthShare * ground.width;
  const std::pair<KRMButton*, engine::Vec2> places[] = {
      {join_.get(), {kJoinX, row}},
      {create_.get(), {farX - kCreateInset, row}},
      {offline_.get(), {kWidthShare * ground.width - kOfflineInset, row}},
      {store_.get(), {farX + kStoreInset, kStoreHeightShare * ground.height}},
  };
  for (const auto& [button, at] : places)
    if (button) button->setPosition(at);
}

void KRMMainMenuView::registerEvents() {
  // Both modes use the same action names; only the pictures of join and create differ.
  const std::pair<KRMButton*, std::string_view> actions[] = {
      {join_.get(), action::kGotoJoinGame},
      {create_.get(), action::kGotoCreateGame},
      {offline_.get(), action::kPlayOffline},
      {store_.get(), action::kInAppStore},
  };
  for (const auto& [button, name] : actions)
    if (button) registerButtonEventNotifName(*button, name);
}

void KRMMainMenuView::scheduleForUpdateFriendList() {
  // The key is the one the controller schedules under, so a direct call also cancels a run still
  // waiting and the list is not requested twice.
  unschedule(kFriendListKey);
  auto* controller = dynamic_cast<KRMMainMenuViewController*>(getController());
  if (!controller) return;
  controller->setIsInGameList(false);
  controller->getFriendListData(0);
}

void KRMMainMenuView::upDateFriendList(engine::Dictionary* friends) {
  if (friendsList_) friendsList_->updateFriendListView(friends);
  KRMBaseController* controller = getController();
  KRMModel* model = controller ? controller->getModel() : nullptr;
  // The locations are read only for the log line below, which counts 0 when the controller, model
  // or member is absent.
  const engine::Dictionary* locations =
      model && model->getuserModel() ? model->getuserModel()->getLocations().get() : nullptr;
  engine::log("Locations Data count {}", locations ? locations->size() : 0);
}

// The controller's friendRequestsListed also reads the strip's touch state, and asks for the
// friends again only while it is enabled.
void KRMMainMenuView::disableFriendListTouches() {
  if (friendsList_) friendsList_->setTouchesOn(false);
}

void KRMMainMenuView::enableFriendListTouches() {
  if (friendsList_) friendsList_->setTouchesOn(true);
}

void KRMMainMenuView::addWifiList() {
  if (!local_) return;
  // The reference is weak because the list's back button removes it from the menu by itself; null
  // here means there is nothing to take away.
  if (KRMJoinWifiList* shown = wifiList_.get()) shown->removeFromParent();
  engine::Ref<KRMJoinWifiList> list = KRMJoinWifiList::create();
  if (!list) return;
  wifiList_ = list;
  // The content layer now keeps the list alive, as wifiList_ does not own it.
  getContentLayer()->addChild(list);
}

}  // namespace dovrin
