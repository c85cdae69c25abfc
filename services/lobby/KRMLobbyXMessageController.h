// The game invitations that other members sent to the player, relayed by the game service or brought by a
// push notification, kept by sender and game; and the answers of members whom the player invited, turned into
// navigation steps. The lobby hands it every lobby message after its own handling.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"

namespace dovrin {

class KRMLobbyXMessageController : public engine::Object {
 public:
  static engine::Ref<KRMLobbyXMessageController> create(int memberId) {
    return engine::create<KRMLobbyXMessageController>(memberId);
  }
  bool init(int memberId) { return initWithMemberID(memberId); }
  bool initWithMemberID(int memberId);

  /// One lobby message, its "-10" mark removed.
  void parseMessage(const std::vector<std::string>& fields);
  /// A core message: texts, or for a push invitation the code 8 and the push dictionary. The text is not
  /// used.
  void parseCoreMessage(std::string_view text, const engine::Array& fields);
  void invitationAccepted(int memberId, int gameId) { forget(memberId, gameId); }
  void invitationRefused(int memberId, int gameId) { forget(memberId, gameId); }

  /// Sender's member id -> game id -> entry ("state", "memberName", "memberID", "gameID", "gameData").
  engine::Dictionary& getInvitations() { return *invitations_; }
  int getInvitationsCount() const;
  /// Posts "invitationsUpdate" with the count.
  void postUpdate() const;

 private:
  void store(const engine::Ref<engine::Dictionary>& entry);
  void answer(const engine::Array& fields);
  void forget(int memberId, int gameId);

  int memberId_ = 0;
  engine::Ref<engine::Dictionary> invitations_;
};

}  // namespace dovrin
