/*
 * Strips the lobby envelope from a message, reads the core message inside it, and either keeps an
 * invitation or turns a member's answer into a navigation step. A relayed message loses two
 * leading fields and an addressed one three, after which both run through the same core parser.
 * Kept invitations live in one shared dictionary, by sender and then by game, which storing,
 * forgetting and counting all work on. A new invitation and a removal both end in a posted count.
 * The dictionary is made at initialisation and used without a null check, so initialisation must
 * come first.
 */
#include "services/lobby/KRMLobbyXMessageController.h"

#include <utility>

#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/NotificationCenter.h"
#include "rules/cards/EUtilities.h"
#include "rules/protocol/Escaping.h"
#include "services/jni/JavaLog.h"

namespace dovrin {

namespace {

// Lobby codes.
constexpr int kRelayed = 502, kAddressed = 504;
constexpr int kIgnored[] = {1004, 900, 901};
// Core codes.
constexpr int kProbe = 0, kInvitation = 7, kPushInvitation = 8, kAnswer = 11;
// The answers to the player's invitation.
constexpr int kRefused = 0, kAccepted = 1, kIgnoredAnswer = 2;

constexpr std::string_view kPending = "pending", kIgnore = "ignore";

int Code(const engine::Array& fields, size_t index = 0) {
  return EUtilities::GetIntVal(fields.getString(index));
}

engine::Ref<engine::Dictionary> Entry(std::string name, std::string member, std::string game) {
  return engine::Dictionary::create({{"state", std::string(kPending)},
                                     {"memberName", std::move(name)},
                                     {"memberID", std::move(member)},
                                     {"gameID", std::move(game)}});
}

}  // namespace

bool KRMLobbyXMessageController::initWithMemberID(int memberId) {
  memberId_ = memberId;
  invitations_ = engine::Dictionary::create();
  return true;
}

void KRMLobbyXMessageController::parseMessage(const std::vector<std::string>& fields) {
  if (fields.empty()) return;
  const int code = EUtilities::GetIntVal(fields[0]);
  for (const int ignored : kIgnored) {
    if (code == ignored) return;
  }
  // Without an envelope code the message is parsed from its first field, so its lobby code is then
  // read as a core code.
  size_t first = 0;
  if (code == kRelayed) first = 2;
  if (code == kAddressed) {
    // For member 12, "504,12,-1,11,77,34,Ann,1" passes and leaves "11,77,34,Ann,1": member 34,
    // named Ann, accepts game 77. With another recipient the message is dropped here.
    if (fields.size() < 2 || EUtilities::GetIntVal(fields[1]) != memberId_) return;
    first = 3;
  }
  const engine::Ref<engine::Array> core = engine::Array::create();
  // An envelope with nothing behind it gives an empty array, which the core parser returns on.
  for (size_t index = first; index < fields.size(); ++index) core->add(fields[index]);
  parseCoreMessage({}, *core);
}

void KRMLobbyXMessageController::parseCoreMessage(std::string_view /*text*/, const engine::Array& fields) {
  if (fields.empty()) return;
  switch (Code(fields)) {
    case kProbe:
      jni::log(jni::LogLevel::Info, "COM 504", "message 0");
      break;
    case kInvitation: {
      if (fields.size() < 5) return;
      // The wire order is code, game, sender, name, data, so the ids and the name are picked from
      // back to front.
      auto entry = Entry(fields.getString(3), fields.getString(2), fields.getString(1));
      entry->set("gameData", decode(fields.getString(4)));
      store(entry);
      break;
    }
    case kPushInvitation: {
      const engine::Ref<engine::Dictionary> push = fields.getDictionary(1);
      if (!push) return;
      // An entry from a push has no "gameData", so readers of the dictionary must allow for its
      // absence.
      store(Entry(push->getString("displayName"), push->getString("memberId"), push->getString("gameId")));
      break;
    }
    case kAnswer:
      answer(fields);
      break;
    default:
      break;
  }
}

/// A member's answer to the player's own invitation.
void KRMLobbyXMessageController::answer(const engine::Array& fields) {
  if (fields.size() < 5) return;
  const std::string member = fields.getString(2), name = fields.getString(3);
  switch (Code(fields, 4)) {
    case kAccepted:
      navigate(action::kAcceptedGameInvite, {{"displayName", name}});
      break;
    case kRefused:
      navigate(action::kRejectedGameInvite, {{"displayName", name}});
      break;
    case kIgnoredAnswer: {
      // An ignored invitation is reported only when nothing is kept from that member. The empty
      // check matters because forget leaves a sender's dictionary in place after its last game is
      // removed.
      const engine::Ref<engine::Dictionary> sent = invitations_->getDictionary(member);
      if (!sent || sent->empty()) navigate(action::kIgnoredGameInvite, {{"displayName", name}});
      break;
    }
    default:
      break;
  }
}

/// A new invitation is kept and counted; one already kept only goes back to pending.
void KRMLobbyXMessageController::store(const engine::Ref<engine::Dictionary>& entry) {
  const std::string sender = entry->getString("memberID"), game = entry->getString("gameID");
  engine::Ref<engine::Dictionary> games = invitations_->getDictionary(sender);
  if (!games) {
    games = engine::Dictionary::create();
    invitations_->set(sender, games);
  }
  // The first entry for a sender and game stays: a repeat changes at most its state, so its name
  // and data are not refreshed. An entry in state "ignore" is left alone, and no update is posted
  // because the count is the same.
  const engine::Ref<engine::Dictionary> kept = games->getDictionary(game);
  if (!kept) {
    games->set(game, entry);
    postUpdate();
  } else if (const std::string state = kept->getString("state"); state != kPending && state != kIgnore) {
    kept->set("state", std::string(kPending));
  }
}

// The ids are turned into decimal text to match the stored keys. The update is posted even when
// nothing was removed.
void KRMLobbyXMessageController::forget(int memberId, int gameId) {
  if (const engine::Ref<engine::Dictionary> games = invitations_->getDictionary(std::to_string(memberId))) {
    games->remove(std::to_string(gameId));
  }
  postUpdate();
}

int KRMLobbyXMessageController::getInvitationsCount() const {
  int count = 0;
  for (const auto& [sender, games] : *invitations_) {
    // Entries count whatever their state, "ignore" included: two games from one sender and one
    // from another give 3, and a sender with no games left adds 0.
    if (const auto* entries = dynamic_cast<const engine::Dictionary*>(games.get())) count += entries->size();
  }
  return count;
}

void KRMLobbyXMessageController::postUpdate() const {
  const engine::Ref<engine::Dictionary> update =
      engine::Dictionary::create({{"invitationsCount", std::to_string(getInvitationsCount())}});
  engine::NotificationCenter::getInstance().post(notification::kInvitationsUpdate, update.get());
}

}  // namespace dovrin
