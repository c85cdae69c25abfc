// Making and joining tables: creation and instant play, the grants that build the table, the creation
// time-out, the gesture relay and the answers to invitations.
#include <array>

#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "rules/cards/EUtilities.h"
#include "rules/protocol/Escaping.h"
#include "rules/room/ELocalRouter.h"
#include "services/bridges/KRMGoogleAnalyticsBridge.h"
#include "services/lobby/KRMLobby.h"
#include "services/lobby/KRMLobbyXMessageController.h"
#include "services/rest/JsonReader.h"
// The lobby makes the table of each game: this include points from the services back to the table.
#include "table/client/KRMDovrinFacade.h"

namespace dovrin {
namespace {

// Lobby codes.
constexpr int kCreateOnline = 802, kCreateWifi = 550, kInstantPlay = 800, kJoinByInvitation = 551;
// 550 and 551 serve in both directions: sent they are requests, received they are grants.
constexpr int kCreateGranted = 550, kJoinGranted = 551, kNewTableGranted = 552, kInstantGranted = 553;
constexpr int kRelayToMember = 504;
/// Where each grant carries its game id; the seat follows it, except in 550 (always seat 0).
struct Grant {
  int code;
  // An index into the fields after the leading "-10" is removed: "552,77,2" has its game id at 1
  // and its seat at 2.
  std::size_t gameField;
};
constexpr Grant kGrants[] = {
    {kCreateGranted, 2}, {kJoinGranted, 2}, {kNewTableGranted, 1}, {kInstantGranted, 1}};
constexpr std::size_t kJoinSeatField = 3;
/// The third field of a grant without seat, whatever its first: the game id then leads.
constexpr int kSeatlessGrants[] = {850, 852};
constexpr std::string_view kCreateGrantedText = "CreateGameGranted";
constexpr int kFailedGame = -1;
// Core codes carried by 504.
constexpr int kGestureCore = 0, kInvitationAnswerCore = 11;
/// The gesture relay: recipient, two fields, core code, payload.
constexpr std::size_t kGestureFields = 6;

/// Instant play's fixed turn time, and the score and turn time of a table joined by invitation.
constexpr int kInstantTurnTime = 20;
constexpr int kInvitedScore = 31, kInvitedTurnTime = 0;
constexpr const char* kTimeOutKey = "gameCreationFailed";
constexpr const char* kEventCategory = "action_log";

/// The invitation backgrounds by index: "images/<name>_comp_thumb.jpg".
constexpr std::array<std::string_view, 20> kBackgrounds = {
    "alley", "rooftop", "rouche", "metro", "doha", "sheesha", "tahrir", "stadium", "pyramids", "friends",
    "beach", "khalifa", "f1",     "petra", "palm", "burj",    "yacht",  "mafia",   "updown",   "castle"};

int intValue(const std::string& text) { return EUtilities::GetIntVal(text); }

/// "SeatN" for the four seats, else the text's integer value.
int seatOf(const std::string& field) {
  for (int seat = 0; seat < 4; ++seat) {
    if (field == "Seat" + std::to_string(seat)) return seat;
  }
  return intValue(field);
}

// The result points into the constant table, or is null when the code is no grant.
const Grant* findGrant(int code) {
  for (const Grant& grant : kGrants) {
    if (grant.code == code) return &grant;
  }
  return nullptr;
}

// A lobby message behind a game id arrives with its mark still inside: in "9001,-10,852" the third
// field is 852 and the game id 9001 leads.
bool isSeatless(const std::vector<std::string>& fields) {
  if (fields.size() < 3) return false;
  for (const int code : kSeatlessGrants) {
    if (intValue(fields[2]) == code) return true;
  }
  return false;
}

/// The background index that an invitation's JSON names; `current` when it names none of ours.
int backgroundOf(const std::string& json, int current) {
  const engine::Ref<engine::Dictionary> data = readJsonObject(json);
  const engine::Ref<engine::String> name = data ? data->getAs<engine::String>("selectedBackground") : nullptr;
  // JSON that is unreadable or has no name gives background 0; `current` is kept only for a name
  // that matches no entry. "images/metro_comp_thumb.jpg" gives 3.
  if (!name) return 0;
  for (std::size_t index = 0; index < kBackgrounds.size(); ++index) {
    if (name->value() == "images/" + std::string(kBackgrounds[index]) + "_comp_thumb.jpg") {
      return static_cast<int>(index);
    }
  }
  return current;
}

struct GrantEvents {
  int code;
  const char* online;
  const char* wifi;
  const char* offline;
};
constexpr GrantEvents kGrantEvents[] = {
    {kCreateGranted, "Create Online Game Successful (User inside Game)",
     "Wifi Game Started (User inside Game)", "Offline Game Started (User inside Game)"},
    {kJoinGranted, "Join Online Game granted (User taken to already active online game after instant play)",
     "Wifi Game Started", "Offline Game Started"},
    {kNewTableGranted, "Join Online Game Granted (new game created for user after instant play)",
     "Wifi Game Started", "Offline Game Started"},
    {kInstantGranted, "Instant Play Game Granted", "Wifi Game Started", "Offline Game Started"},
};

}  // namespace

void KRMLobby::createGame(int score, int turnTime, const std::string& password,
                          const std::string& /*friends*/, int backgroundId, int gameTypeId) {
  // This must run before the settings are filled, since the host's member id changes here and is
  // copied into them below. The router's background ids are one higher than the indexes used here:
  // index 3 goes out as 4.
  if (isWifiHost()) {
    router_->setScore(score);
    router_->setBackgroundId(backgroundId + 1);
    memberId_ = ELocalRouter::kHostId;
  }
  const int passwordValue = intValue(password);
  settings_.scoreToWin = score;
  settings_.turnTime = turnTime;
  settings_.memberId = memberId_;
  settings_.setPassword(password);
  settings_.backgroundId = backgroundId;
  // Privacy is decided on the integer value of the password, which is also what the online request
  // carries, while the settings keep the text as typed.
  settings_.isPrivate = passwordValue != GameSettings::kNoPassword;
  if (settings_.isOnline()) {
    sendMessage({std::string(kLobbyMark), std::to_string(kCreateOnline), std::to_string(memberId_), "1",
                 std::to_string(score), settings_.isPrivate ? "1" : "0", std::to_string(passwordValue), "1",
                 "0", std::to_string(gameTypeId)});
  }
  // On the WiFi host the request goes out only after this, so even a grant that came back within
  // that call would find a timer to cancel.
  armCreationTimeOut(settings_.isWifi ? kWifiCreationTimeOut : kOnlineCreationTimeOut);
  // The host's own request goes to its room server, which grants the room to everybody, the host included
  // (its server hands the host's broadcasts back to it).
  if (isWifiHost()) sendLocalMessage(std::string(kLobbyMark) + "," + std::to_string(kCreateWifi) + "*");
}

void KRMLobby::instantPlay(int score, int /*turnTime*/, const std::string& minPrestige,
                           const std::string& /*friends*/, int gameTypeId) {
  if (isWifiClient())
    sendLocalMessage("200," + cleanField(memberName_) + "," + std::to_string(settings_.gender));
  settings_.turnTime = kInstantTurnTime;
  settings_.memberId = memberId_;
  settings_.scoreToWin = score;
  settings_.setPassword("");
  settings_.isPrivate = false;
  sendMessage({std::string(kLobbyMark), std::to_string(kInstantPlay), std::to_string(memberId_), "1",
               std::to_string(score), minPrestige, std::to_string(GameSettings::kNoPassword), "1", "0",
               std::to_string(gameTypeId)});
  // A timer left from an earlier creation is dropped in every mode, but only WiFi starts a new
  // one; online instant play waits without a time-out of its own.
  cancelCreationTimeOut();
  if (settings_.isWifi) armCreationTimeOut(kWifiCreationTimeOut);
}

void KRMLobby::armCreationTimeOut(float seconds) {
  // Cancelling first keeps at most one timer pending under the key, so a second attempt gets its
  // full time instead of the rest of the first.
  cancelCreationTimeOut();
  engine::Director::getInstance().getScheduler().scheduleOnce(
      this, kTimeOutKey, [this](float) { gameCreationFailed(); }, seconds);
  // This flag must change together with the scheduler entry: cancelCreationTimeOut does nothing
  // while it is false, which lets callers cancel without knowing whether a timer runs.
  creationArmed_ = true;
}

void KRMLobby::cancelCreationTimeOut() {
  if (!creationArmed_) return;
  engine::Director::getInstance().getScheduler().unschedule(this, kTimeOutKey);
  creationArmed_ = false;
}

void KRMLobby::gameCreationFailed() {
  cancelCreationTimeOut();
  navigate(action::kGameCreationError);
}

// Handles what concerns tables: a 504 goes to the gesture relay, and other codes count only if
// decodeGrant recognises a grant. The routing code passes the same fields on to the invitation
// store afterwards, so returning early here does not end the message's handling.
void KRMLobby::executeMessage(const Fields& fields) {
  if (fields.empty()) return;
  const int code = intValue(fields[0]);
  if (code == kRelayToMember) {
    relayGesture(fields);
    return;
  }
  int grant = 0, gameId = 0, seat = kFailedGame;
  if (!decodeGrant(fields, grant, gameId, seat)) return;
  // A refused request comes as a grant with game id -1, for example "553,-1". It leads to the
  // error screen and leaves the settings untouched.
  if (gameId == kFailedGame) {
    navigate(action::kGameCreationError);
    return;
  }
  // openTable takes no arguments, so the game id and seat must be in the settings before it is
  // called.
  settings_.gameId = gameId;
  settings_.seat = seat;
  openTable();
  logGrant(grant);
}

// Returns false when the message should open nothing, and true when the out values are to be acted
// on, which includes a failure told by game id -1. The code may be rewritten on the way, so the
// caller logs the returned one.
bool KRMLobby::decodeGrant(const Fields& fields, int& code, int& gameId, int& seat) {
  code = intValue(fields[0]);
  const Grant* grant = findGrant(code);
  const bool seatless = !grant && isSeatless(fields);
  if (!grant && !seatless) return false;
  const std::size_t gameField = grant ? grant->gameField : 0;
  // While a table exists further grants are ignored, as are those too short to hold a game id.
  // Both leave before the timer is touched.
  if (fields.size() <= gameField || facade_) return false;
  // The timer stops for failed grants too; otherwise the time-out could show the creation error a
  // second time.
  cancelCreationTimeOut();
  gameId = intValue(fields[gameField]);
  if (seatless) {
    // The seatless codes have no row in the event table, so they are logged as 553: "9001,-10,852"
    // yields code 553, game 9001 and seat -1.
    code = kInstantGranted;
    seat = kFailedGame;
    return true;
  }
  if (code == kCreateGranted) {
    seat = 0;
    // The second field exists because the size check above already required the game id at index
    // 2.
    return fields[1] == kCreateGrantedText;
  }
  if (code == kJoinGranted) {
    if (fields.size() <= kJoinSeatField) {
      // A 551 without its seat field is reported as a failure, not skipped, so the player gets the
      // error screen instead of waiting on.
      gameId = kFailedGame;
      return true;
    }
    // The inviter hears of the acceptance only now that the server has granted the seat;
    // gameInvitationHandler stored the id when the player chose to join.
    if (gameId != kFailedGame && !inviterId_.empty()) answerInvitation(inviterId_, fields[gameField], true);
    seat = seatOf(fields[kJoinSeatField]);
    return true;
  }
  const std::string seatField = fields.size() > gameField + 1 ? fields[gameField + 1] : "-1";
  // For 553 the text "Seat0" means no fixed seat: "553,77,Seat0" gives -1 and "553,77,Seat2" gives
  // 2, while "552,77,Seat0" gives 0. A missing seat field also ends as -1.
  seat = code == kInstantGranted && seatField == "Seat0" ? kFailedGame : seatOf(seatField);
  return true;
}

void KRMLobby::logGrant(int code) const {
  for (const GrantEvents& events : kGrantEvents) {
    if (events.code != code) continue;
    // Offline is tested first, so it wins if the WiFi flag is set as well.
    const char* text = settings_.isOffline ? events.offline : settings_.isWifi ? events.wifi : events.online;
    KRMGoogleAnalyticsBridge::logEvents(text, kEventCategory);
  }
}

void KRMLobby::relayGesture(const Fields& fields) {
  // The core code is read at index 4, one place later than the invitation store finds its own. An
  // answer such as "504,12,-1,11,77,34,Ann,1" has 77 there, fails the test and is left to the
  // store.
  if (fields.size() < kGestureFields || intValue(fields[1]) != memberId_ ||
      intValue(fields[4]) != kGestureCore) {
    return;
  }
  const engine::Ref<engine::Dictionary> gesture = readJsonObject(decode(fields[5]));
  // A gesture is shown only at an open table that is not offline, and only if its JSON has a
  // "text".
  if (!gesture || !facade_ || settings_.isOffline || !gesture->has("text")) return;
  engine::NotificationCenter::getInstance().post(notification::kShowGesture, gesture.get());
}

// The "yes" result has its ids at the top level of the answer, while "join" and "ignore" have them
// under "data" and do nothing without it.
void KRMLobby::gameInvitationHandler(engine::Dictionary* answer) {
  if (!answer) return;
  const std::string result = answer->getString("result");
  const engine::Ref<engine::Dictionary> data = answer->getDictionary("data");
  if (result == "yes") {
    // The old game is left before the new one is requested, because decodeGrant ignores grants
    // while a table exists.
    quitGame();
    settings_.backgroundId = 0;
    joinInvitedGame(answer->getString("gameID"));
    answerInvitation(answer->getString("memberID"), answer->getString("gameID"), true);
    navigate(action::kShowGameAfterInvitationAccept);
  } else if (result == "join" && data) {
    // With "justJoinGame" set to "true" the stored invitations are left as they are.
    if (answer->getString("justJoinGame") != "true" && invitationStore_) {
      invitationStore_->invitationAccepted(intValue(data->getString("memberID")),
                                           intValue(data->getString("gameID")));
    }
    quitGame();
    if (data->has("selectedBackground")) {
      settings_.backgroundId = backgroundOf(data->getString("selectedBackground"), settings_.backgroundId);
    }
    joinInvitedGame(data->getString("gameID"));
    // Unlike "yes", which answers at once, "join" only remembers the inviter; the acceptance goes
    // out with a successful 551.
    inviterId_ = data->getString("memberID");
    navigate(action::kShowGameAfterInvitationAccept);
  } else if (result == "ignore" && data) {
    if (invitationStore_) {
      invitationStore_->invitationRefused(intValue(data->getString("memberID")),
                                          intValue(data->getString("gameID")));
    }
    // Without a sender there is nobody to answer, but the invitation list is still refreshed.
    if (data->has("memberID"))
      answerInvitation(data->getString("memberID"), data->getString("gameID"), false);
    navigate(action::kRefreshInvitations);
  }
}

void KRMLobby::joinInvitedGame(const std::string& gameId) {
  settings_.scoreToWin = kInvitedScore;
  settings_.turnTime = kInvitedTurnTime;
  settings_.memberId = memberId_;
  settings_.setPassword("");
  settings_.gameId = intValue(gameId);
  settings_.seat = kFailedGame;
  sendMessage({std::string(kLobbyMark), std::to_string(kJoinByInvitation), gameId, "-1", "1", "0"});
}

void KRMLobby::answerInvitation(const std::string& inviterId, const std::string& gameId, bool accept) {
  // The receiving side drops the first three fields after the mark and reads code, game, member,
  // name and result by position, so this order must match the one in
  // KRMLobbyXMessageController::answer.
  sendMessage({std::string(kLobbyMark), std::to_string(kRelayToMember), inviterId, "-1",
               std::to_string(kInvitationAnswerCore), gameId, std::to_string(memberId_),
               cleanField(memberName_), accept ? "1" : "0"});
}

}  // namespace dovrin
