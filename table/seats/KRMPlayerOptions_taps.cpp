// What a tap on a name plate or on its sit-down arrow opens or asks for.

#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMPlayerOptions.h"
#include "table/seats/KRMPlayerOptionsPopup.h"
#include "table/seats/KRMSeatOptionsPopup.h"

namespace dovrin {
namespace {

/// The WiFi host keeps seat 0.
constexpr int kHostSeat = 0;

// True for an empty text as well, since nothing but spaces is skipped and the search then finds no
// character.
bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

/// Where the popups of a plate go: the table scene, or the stage when the plate stands alone.
engine::Node* popupParent(KRMDovrinFacade* facade) {
  // The result is null when there is neither a table scene nor a running scene; both open methods
  // then give up.
  if (facade && facade->getDovrinGame()) return facade->getDovrinGame();
  return engine::Director::getInstance().getRunningScene();
}

}  // namespace

// The plate's option type picks the popup and its kind. Plates for standing up and kicking react
// only when they carry a name, so a tap on a blank one does nothing.
void KRMPlayerOptions::optionHandler() {
  const bool named = !isBlank(nameLabel_->getString());
  switch (optionType_) {
    case kSitDown:
      openSeatPopup(KRMSeatOptionsPopup::kSitHere, static_cast<int>(TextId::SitHereAndPlay));
      break;
    case kStandUp:
      if (!named) break;
      // The host's own seat opens as a plain profile with an explanation, and so without the
      // stand-up button.
      if (isWifi() && seat_ == kHostSeat)
        openPlayerPopup(KRMPlayerOptionsPopup::kProfile, localizedText(TextId::HostCannotStandUp));
      else
        openPlayerPopup(KRMPlayerOptionsPopup::kStandUp, "");
      break;
    case kAddOrvek:
      openSeatPopup(KRMSeatOptionsPopup::kAddOrvek, static_cast<int>(TextId::AddOrvekOrWait));
      break;
    case kRemoveOrvek:
      openPlayerPopup(KRMPlayerOptionsPopup::kRemoveOrvek, "");
      break;
    case kKickPlayer:
      if (named) openPlayerPopup(KRMPlayerOptionsPopup::kKickPlayer, "");
      break;
    default: {
      // For the remaining types the locator decides, not the name label: the profile opens only if
      // it knows a user at this seat.
      KRMDataLocator* locator = getFacade() ? getFacade()->getDataLocator() : nullptr;
      if (locator && locator->userAt(seat_)) openPlayerPopup(KRMPlayerOptionsPopup::kProfile, "");
      break;
    }
  }
}

// The order matters: the old popup goes first, the facade is set before popupContent() reads it,
// and animateIn() runs once the popup is in the scene. The pointer kept at the end is what
// removeStandingPopup() and getOptionPopUp() use.
void KRMPlayerOptions::openSeatPopup(int kind, int messageText) {
  removeStandingPopup(kSeatPopupTag);
  engine::Node* parent = popupParent(getFacade());
  if (!parent) return;
  engine::Ref<KRMSeatOptionsPopup> popup = KRMSeatOptionsPopup::create(this);
  popup->setFacade(getFacade());
  popup->popupContent(seat_ % 2 == 0, kind, seat_, localizedText(messageText));
  parent->addChild(popup, kPopupZ, kSeatPopupTag);
  popup->animateIn();
  seatPopup_ = popup.get();
}

void KRMPlayerOptions::openPlayerPopup(int kind, const std::string& message) {
  removeStandingPopup(kPlayerPopupTag);
  engine::Node* parent = popupParent(getFacade());
  if (!parent) return;
  engine::Ref<KRMPlayerOptionsPopup> popup = KRMPlayerOptionsPopup::create(this);
  popup->setFacade(getFacade());
  // Even seats are the red side, so seats 0 and 2 pass true and seats 1 and 3 pass false.
  // imagePath_ is the plate's own picture file, which the card shows for a member.
  popup->popupContent(seat_ % 2 == 0, kind, seat_, message, imagePath_);
  parent->addChild(popup, kPopupZ, kPlayerPopupTag);
  popup->animateIn();
  playerPopup_ = popup.get();
}

// Each kind of popup is tracked by its own pointer, so opening one leaves a standing popup of the
// other kind alone. A popup that has no parent any more needs no removal.
void KRMPlayerOptions::removeStandingPopup(int tag) {
  KRMSeatOptionsPopup* standing = tag == kSeatPopupTag ? seatPopup_.get() : playerPopup_.get();
  if (standing && standing->getParent()) standing->removeFromParent();
}

void KRMPlayerOptions::sitHandler() {
  if (isOffline()) return;
  // The plate switches to its seated look right after the request, without checking a result.
  if (KRMGameEngine* client = engine()) client->sitAt(seat_);
  showSeated(true);
}

// closePopup() of the card calls this with null, so that the plate forgets a popup that is leaving
// the scene.
void KRMPlayerOptions::setPLayerPopUp(KRMPlayerOptionsPopup* popup) { playerPopup_ = popup; }

void KRMPlayerOptions::setOptionPopUp(KRMSeatOptionsPopup* popup) { seatPopup_ = popup; }

KRMPlayerOptionsPopup* KRMPlayerOptions::getPlayerPopUp() const { return playerPopup_.get(); }

KRMSeatOptionsPopup* KRMPlayerOptions::getOptionPopUp() const { return seatPopup_.get(); }

}  // namespace dovrin
