/*
 * Runs the popup of a free seat, which offers sitting down or adding a computer player, and serves
 * as base for the card of an occupied seat. init() creates the side icon, and popupContent() picks
 * the buttons by kind and starts listening for a level choice. Some buttons act on the game engine
 * and close the popup; others open another screen and just hide it. After the level menu, the
 * choice comes back as a notification to orvekSelected(), which waitingForLevel_ guards. The
 * facade must be set before popupContent().
 */
#include "table/seats/KRMSeatOptionsPopup.h"

#include <iterator>

#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/UserModelKeys.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/seats/KRMPlayerOptions.h"

namespace dovrin {
namespace {

constexpr const char* kRedIcon = "RedIconCharacter.png";
constexpr const char* kBlueIcon = "BlueIconCharacter.png";
constexpr engine::Vec2 kSideIconPosition{185, 265};
constexpr engine::Vec2 kAddOrvekClose{337, 258};
/// The buttons stand this far below the panel's top, less half their height; a pair stands higher, so
/// that the second stays inside the panel.
constexpr float kMainButtonDrop = 180;
constexpr float kFirstOfTwoDrop = 160;
constexpr float kSecondButtonDrop = 205;
constexpr const char* kArabicTitle = "خيارات المقعد";
constexpr engine::Size kTitleBox{300, 100};
/// Arabic letters stand larger at one size: at this one the body's lines match the English body's.
constexpr float kArabicBodySize = 12;
constexpr int kBasicLevel = 1;

KRMGameEngine* tableClient(const KRMAbstractView& view) {
  return view.getFacade() ? view.getFacade()->getGameEngine() : nullptr;
}

}  // namespace

KRMSeatOptionsPopup::~KRMSeatOptionsPopup() {
  // The observer's callback holds a bare pointer to this popup, so it must be gone before the
  // popup is. The plate can also remove a popup without closePopup(), and then this is the place
  // where that happens.
  engine::NotificationCenter::getInstance().removeObserver(this, notification::kOrvekSelected);
}

bool KRMSeatOptionsPopup::init(KRMPlayerOptions* plate) {
  if (!KRMBasePopup::init()) return false;
  plate_ = plate;
  sideIcon_ = createImageView(kRedIcon);
  // The icon is added beside the panel and not inside it, so the panel's scale does not affect it.
  // The base init must have given the panel a parent by now.
  getPanel()->getParent()->addChild(sideIcon_);
  setTouchEnabled(true);
  return true;
}

KRMPlayerOptions* KRMSeatOptionsPopup::getPlate() const { return plate_.get(); }

void KRMSeatOptionsPopup::setPlate(KRMPlayerOptions* plate) { plate_ = plate; }

void KRMSeatOptionsPopup::placeSideIcon(bool redSide, engine::Vec2 position) {
  setImageFor(*sideIcon_, redSide ? kRedIcon : kBlueIcon);
  sideIcon_->setPosition(position);
}

// The handler is called through a member pointer, so a virtual method such as optionHandler() runs
// the override of the actual popup. The popup is held weakly, to avoid a cycle with its own
// button. The result is null when no button could be made, and callers check for it.
engine::Ref<KRMButton> KRMSeatOptionsPopup::makeButton(ImageId image, engine::Vec2 position,
                                                       void (KRMSeatOptionsPopup::*handler)()) {
  const std::string picture = localizedImagePath(image);
  engine::Ref<KRMButton> button = KRMButton::buttonWithNormalImage(
      picture, picture,
      [popup = engine::WeakRef<KRMSeatOptionsPopup>(this), handler](engine::MenuItem*) {
        if (engine::Ref<KRMSeatOptionsPopup> alive = popup.lock()) (alive.get()->*handler)();
      },
      TouchPriority::PopupButtons);
  if (!button) return nullptr;
  button->setPosition(position);
  getPanel()->addChild(button);
  return button;
}

void KRMSeatOptionsPopup::popupContent(bool redSide, int kind, int seat, const std::string& message) {
  placeSideIcon(redSide, kSideIconPosition);
  kind_ = kind;
  // Removing first keeps a repeated call from registering the observer twice, which would handle
  // one choice two times.
  engine::NotificationCenter::getInstance().removeObserver(this, notification::kOrvekSelected);
  engine::NotificationCenter::getInstance().addObserver(
      this, std::string(notification::kOrvekSelected), [this](engine::Object* info) { orvekSelected(info); });
  waitingForLevel_ = false;
  if (kind == kAddOrvek) fillAddOrvek();
  if (kind == kSitHere) fillSitHere();
  // Has to follow the fill methods, because the height depends on whether a second button exists.
  placeMainButton();
  seat_ = seat;
  setMessage(message);
  engine::Label& body = *getMessageLabel();
  body.setFontSize(byLanguage(body.getFontSize(), kArabicBodySize));
  setSeatTitle();
}

void KRMSeatOptionsPopup::fillAddOrvek() {
  // In a WiFi game one button adds the computer player directly. Otherwise the first button leads
  // to the level menu and the second to the friend list.
  const bool wifi = getFacade() && getFacade()->getGameSettings().isWifi;
  if (wifi) {
    mainButton_ = makeButton(ImageId::AddOrvekButton, {}, &KRMSeatOptionsPopup::optionHandler);
  } else {
    mainButton_ = makeButton(ImageId::AddOrvekButton, {}, &KRMSeatOptionsPopup::addGeniusOrvekClicked);
    secondButton_ = makeButton(ImageId::AddGeniusOrvekButton, {}, &KRMSeatOptionsPopup::addFriendClicked);
    if (secondButton_) {
      const engine::Size panel = getPanel()->getContentSize();
      const engine::Size item = secondButton_->getMenuItem()->getContentSize();
      secondButton_->setPosition({panel.width / 2, panel.height - item.height / 2 - kSecondButtonDrop});
    }
  }
  getCloseButton()->setPosition(kAddOrvekClose);
}

void KRMSeatOptionsPopup::fillSitHere() {
  mainButton_ = makeButton(ImageId::SitHereButton, {}, &KRMSeatOptionsPopup::optionHandler);
}

void KRMSeatOptionsPopup::placeMainButton() {
  // Kinds other than adding and sitting down make no button here.
  if (!mainButton_) return;
  const engine::Size panel = getPanel()->getContentSize();
  const engine::Size item = mainButton_->getMenuItem()->getContentSize();
  const float drop = secondButton_ ? kFirstOfTwoDrop : kMainButtonDrop;
  // The position is the button's centre. In a panel 300 high, a button 40 high stands at 300 - 20
  // - 180 = 100 when alone, and at 120 above a second one at 75.
  mainButton_->setPosition({panel.width / 2, panel.height - item.height / 2 - drop});
}

void KRMSeatOptionsPopup::setSeatTitle() {
  engine::Label* title = getTitleLabel();
  title->setString(byLanguage<std::string>("Seat Options", kArabicTitle));
  title->setFontSize(byLanguage(26.0f, 13.0f));
  title->setDimensions(kTitleBox);
  title->setPosition(byLanguage(engine::Vec2{240, 227}, engine::Vec2{240, 218}));
}

void KRMSeatOptionsPopup::optionHandler() {
  if (KRMGameEngine* client = tableClient(*this)) {
    if (kind_ == kAddOrvek) client->addOrvek(seat_);
    if (kind_ == kSitHere) client->sitAt(seat_);
  }
  closePopup();
}

void KRMSeatOptionsPopup::addGeniusOrvekClicked() {
  // The level last stored in the settings goes along to the menu, or 0 when none is stored.
  const int level = engine::Settings::getInstance().getIntegerForKey(setting::kUserOrvekLevel, 0);
  navigate(action::kShowOrvekMenu, {{"level", std::to_string(level)}});
  waitingForLevel_ = true;
  // Hidden and not closed: closePopup() would remove the observer that has to receive the choice.
  hide();
}

void KRMSeatOptionsPopup::addFriendClicked() {
  navigate(action::kAddFriendList);
  hide();
}

// The notification reaches each popup that observes it, and only one that opened the level menu
// may answer. Level 1 adds the basic computer player; higher levels index kGeniusOrveks from 0, so
// level 2 gives entry 0 and level 3 entry 1.
void KRMSeatOptionsPopup::orvekSelected(engine::Object* info) {
  const auto* choice = dynamic_cast<engine::Dictionary*>(info);
  if (!waitingForLevel_ || !choice) return;
  const int level = choice->getInt("level");
  const int genius = level - kBasicLevel - 1;
  KRMGameEngine* client = tableClient(*this);
  if (level == kBasicLevel) {
    if (client) client->addOrvek(seat_);
  } else if (genius >= 0 && genius < static_cast<int>(std::size(kGeniusOrveks))) {
    if (client) client->addGeniusOrvek(seat_, kGeniusOrveks[genius]);
  } else {
    // A level outside the list adds nobody and leaves the popup waiting for another choice.
    return;
  }
  closePopup();
}

void KRMSeatOptionsPopup::buttonHandler() { closePopup(); }

void KRMSeatOptionsPopup::closePopup() {
  // Without this reference, removeFromParent() could destroy the popup while the method is still
  // running.
  engine::Ref<KRMSeatOptionsPopup> self(this);
  engine::NotificationCenter::getInstance().removeObserver(this, notification::kOrvekSelected);
  if (KRMPlayerOptions* plate = plate_.get()) plate->setOptionPopUp(nullptr);
  removeFromParent();
}

}  // namespace dovrin
