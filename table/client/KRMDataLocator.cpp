/*
 * Holds the table's roster and turns the seat identities into roster users. The identities are
 * written through a mutable reference, so a change takes effect only when updatePlayingUsers runs,
 * which then has the scene redraw the seats. Roster notices reach the scene through the facade,
 * which is held weakly and may have no scene at the time.
 */
#include "table/client/KRMDataLocator.h"

#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextPattern.h"
#include "services/roster/KRMUserValueObject.h"
#include "services/roster/KRMUsersList.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/scene/KRMDovrinGameLayer.h"

namespace dovrin {
namespace {

constexpr const char* kEmptySeat = "0";

}  // namespace

KRMDataLocator::~KRMDataLocator() = default;

bool KRMDataLocator::initWithFacade(KRMDovrinFacade* facade) {
  facade_ = facade;
  usersList_ = KRMUsersList::create(this);
  scores_.clear();
  return usersList_ != nullptr;
}

KRMDovrinFacade* KRMDataLocator::getFacade() const { return facade_.get(); }

KRMUserValueObject* KRMDataLocator::userAt(int seat) const {
  return seat >= 0 && seat < kSeats ? playingUsers_[seat].get() : nullptr;
}

bool KRMDataLocator::hasAllPlayingUsers() const {
  for (const engine::Ref<KRMUserValueObject>& user : playingUsers_) {
    if (!user) return false;
  }
  return true;
}

// Not a pure read: it also writes the seat number into the user.
std::string KRMDataLocator::getPlayingUserNameAt(int seat) {
  KRMUserValueObject* user = userAt(seat);
  if (user == nullptr) return {};
  user->setSeatNumber(seat);
  return user->getDisplayName();
}

void KRMDataLocator::updatePlayingUsers() {
  for (int seat = 0; seat < kSeats; ++seat) {
    engine::Ref<KRMUserValueObject>& user = playingUsers_[seat];
    const std::string& identity = playingUsersIdentifiers_[seat];
    // A seat whose user is unchanged is left alone. A seat whose user was not found stays null,
    // fails this test and is looked up again on the next call.
    if (user && user->getIdent() == identity) continue;
    if (user) {
      user->setSeatNumber(KRMUserValueObject::kNoSeat);
      user->setIsSpectator(true);
      user = nullptr;
    }
    if (identity != kEmptySeat && usersList_) user = usersList_->userByIdent(identity);
  }
  // Comes after the loop, so that the scene draws from four refreshed seats and not from a
  // half-updated table.
  notifyView();
}

void KRMDataLocator::notifyView() {
  KRMDovrinFacade* facade = getFacade();
  // The scene can be missing: the facade creates this object before the scene and drops the scene
  // when the game is quit.
  if (KRMDovrinGameLayer* table = facade != nullptr ? facade->getDovrinGame() : nullptr) {
    table->drawGameRoomUsers();
  }
}

void KRMDataLocator::announceMemberJoin(const std::string& name) {
  announce(TextId::PlayerJoinedTable, name);
}

void KRMDataLocator::announceMemberLeft(const std::string& name) { announce(TextId::PlayerLeftTable, name); }

void KRMDataLocator::announce(TextId text, const std::string& name) {
  KRMDovrinFacade* facade = getFacade();
  if (KRMDovrinGameLayer* table = facade != nullptr ? facade->getDovrinGame() : nullptr) {
    table->addSystemMessage(formatText(text, {name}));
  }
}

}  // namespace dovrin
