// What the main menu's controller asks the web service for on the player's behalf, and what it makes of
// the replies.
#include <jansson.h>

#include <cstdlib>
#include <memory>

#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "rules/protocol/Escaping.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/store/KRMStoreProducts.h"
#include "services/model/KRMModel.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

constexpr char kSourceApp[] = "7";
constexpr char kOnline[] = "1";
constexpr char kLobbyMark[] = "-10";
constexpr char kRelayToMember[] = "504";
constexpr char kAnyTable[] = "-1";
constexpr char kInvitationCore[] = "7";
/// The article type of the sheeshas in a wardrobe.
constexpr int kSheeshaArticle = 12;
constexpr char kUpgradeDate[] = "/Date(1395222625516)/";
constexpr char kCrystals[] = "Crystals";
constexpr char kInvitationBackground[] = "images/alley_comp_thumb.jpg";

// The root object's answers ("orvek") to a purchase.
constexpr char kBoughtItem[] = "0";
constexpr char kBoughtOrvek[] = "1";
constexpr char kBoughtGesture[] = "3";
constexpr char kUsedItem[] = "1";

// The nickname search's answers.
constexpr char kRequestSent[] = "Friend request sent";
constexpr char kRequestRefused[] = "Friend request already sent / Nickname Not Found";
constexpr char kSearchTitle[] = "Search By Nickname";
constexpr char kErrorTitle[] = "Error";

/// The web service's refusal of a purchase that the member's crystals do not cover.
constexpr int kPaymentRequired = 402;

/// The speed that an invitation names for a table's turn time.
struct Speed {
  int turnTime;
  const char* name;
};
constexpr Speed kSpeeds[] = {{-1, "NO_TIMERS"}, {0, "NO_TIMERS"}, {1, "SLOW"},
                             {8, "SLOW"},       {2, "FAST"},      {20, "FAST"}};
constexpr char kOtherSpeed[] = "FAST";

// The table is searched from the top and the first equal turn time decides: 8 gives "SLOW", 20
// gives "FAST", and a value not listed, such as 15, falls through to kOtherSpeed.
const char* speedOf(int turnTime) {
  for (const Speed& speed : kSpeeds)
    if (speed.turnTime == turnTime) return speed.name;
  return kOtherSpeed;
}

/// The gestures, bought in the table's own panel.
bool isGesture(int productId) {
  // Both ends of the range count, so 171 and 175 are gestures and 176 is not. The answer picks the
  // request type in purchaseItemWithCrystals, and through it the "orvek" value that read
  // announces.
  return (productId >= 171 && productId <= 175) || productId == 184 || productId == 185;
}

/// The invitation to a table as the invited member's lobby reads it, before escaping.
std::string invitationJson(const GameSettings& settings, long long prestige) {
  // The smart pointer releases the root object on return. Each json_object_set_new below hands its
  // new value over to that object, so the values must not be released on their own.
  const std::unique_ptr<json_t, decltype(&json_decref)> object(json_object(), &json_decref);
  json_t* json = object.get();
  json_object_set_new(json, "replaceOrvek", json_integer(0));
  json_object_set_new(json, "timerToPlay", json_integer(settings.turnTime));
  json_object_set_new(json, "gameSpeedType", json_string(speedOf(settings.turnTime)));
  json_object_set_new(json, "gameid", json_integer(settings.gameId));
  json_object_set_new(json, "gameType", json_string("PUBLIC"));
  json_object_set_new(json, "minPrestige", json_integer(0));
  json_object_set_new(json, "userPrestige", json_integer(prestige));
  json_object_set_new(json, "privateGame", json_false());
  json_object_set_new(json, "selectedBackground", json_string(kInvitationBackground));
  json_object_set_new(json, "scoreToWin", json_integer(settings.scoreToWin));
  char* text = json_dumps(json, JSON_COMPACT | JSON_PRESERVE_ORDER);
  // json_dumps returns a buffer that the caller has to free, or null on failure. The text is
  // copied before the buffer goes, a failure becomes "{}", and freeing null does nothing.
  std::string written = text ? text : "{}";
  std::free(text);
  return written;
}

/// Why a purchase came to nothing, in the words the store's own check uses for too few crystals.
std::string purchaseFailure(int code) {
  if (code == kPaymentRequired) return KRMStoreProducts::kNotEnoughCrystals;
  return localizedText(code == load_error::kNoNetwork ? TextId::UnableToConnectOnline : TextId::Error);
}

void postNicknameAnswer(const std::string& message, const char* title) {
  navigate(action::kShowErrorMessageForNickName, {{"message", message}, {"title", title}});
}

}  // namespace

int KRMMainMenuViewController::closetItemOf(int productId) {
  // The id is kept as text under a key made from the product. A missing entry reads as "", which
  // atoi turns into 0, and the callers take 0 or less as no item.
  const std::string stored =
      engine::Settings::getInstance().getStringForKey(setting::ClosetId(productId), "");
  return std::atoi(stored.c_str());
}

// Friends.

void KRMMainMenuViewController::setInviteOrMessageToFriend(int index, const GameSettings& settings) {
  const engine::Ref<engine::Dictionary> buddy = friendAt(index);
  if (!buddy) return;
  if (buddy->getString("OnlineStatus") == kOnline) {
    inviteOnlineFriend(*buddy, settings);
    return;
  }
  // Only the offline push is held back by a friend request that still waits for its reply; the
  // online invitation above goes out whatever isBusy says.
  if (isBusy() || local_) return;
  send(kPushToOfflineFriend, restRequest(endpoint::API_PUSH_NOTIFICATION_URL,
                                         {ownId(), buddy->getString("Id"), std::to_string(settings.gameId)}));
}

/// The invitation goes through the lobby; the push beside it tells the friend's other devices.
void KRMMainMenuViewController::inviteOnlineFriend(const engine::Dictionary& buddy,
                                                   const GameSettings& settings) {
  const std::string own = ownId(), friendId = buddy.getString("Id"), game = std::to_string(settings.gameId);
  KRMModel* model = getModel();
  const std::string name = model && model->getuserModel() ? model->getuserModel()->getDisplayName() : "";
  const std::string invitation =
      encode(invitationJson(settings, std::atoll(buddy.getString("Prestige").c_str())));
  // The message is a plain list without keys, so the order of its nine fields must stay as it is.
  // A player without a name still fills the eighth place with an empty text, which keeps the
  // invitation ninth.
  const engine::Ref<engine::Array> message = engine::Array::create();
  for (const std::string& field :
       {std::string(kLobbyMark), std::string(kRelayToMember), friendId, std::string(kAnyTable),
        std::string(kInvitationCore), game, own, cleanField(name), invitation})
    message->add(field);
  // Neither read nor failed does anything for this type, so the lobby message below goes out
  // however the push fares.
  send(kGameInvitePush, restRequest(endpoint::API_GAME_INVITE_PUSH, {own, friendId, game}));
  const engine::Ref<engine::Dictionary> request =
      engine::Dictionary::create({{"action", std::string(action::kSendInviteOrMessageTroughLobby)}});
  request->set("arrayOfTheMessage", message);
  sendNotification(request.get());
}

void KRMMainMenuViewController::deleteFriend(int index) {
  const engine::Ref<engine::Dictionary> buddy = friendAt(index);
  // An index without a friend ends here. On success read posts kFriendDeleted, while a failed
  // deletion is passed over without a message.
  if (isBusy() || local_ || !buddy) return;
  send(kDeleteFriend, restRequest(endpoint::kDeleteFriend, {ownId(), buddy->getString("Id")}));
}

bool KRMMainMenuViewController::searchByNickName(const std::string& nickname) {
  // False means that nothing was sent and no answer will come. After true the outcome arrives
  // later through postNicknameAnswer, called from readNicknameReply or from failed.
  if (isBusy() || local_) return false;
  send(kFriendRequestByName, restRequest(endpoint::kFriendRequestByName, {ownId(), nickname},
                                         engine::Dictionary::create({{"displayname", nickname}})));
  return true;
}

// Crystals and items.

bool KRMMainMenuViewController::purchaseOrvekWithCrystals(int level, int amount) {
  if (local_) return false;
  // The numbers go into the body as text: level 3 for 50 becomes "OrvekLevel" "3" and "Amount"
  // "50". The true below says only that the request was handed over; read or failed reports the
  // result.
  send(kOrvekUpgrade, restRequest(endpoint::kOrvekUpgrade, {ownId()},
                                  engine::Dictionary::create({{"LogDate", kUpgradeDate},
                                                              {"Amount", std::to_string(amount)},
                                                              {"Unit", kCrystals},
                                                              {"SourceAppId", kSourceApp},
                                                              {"OrvekLevel", std::to_string(level)}})));
  return true;
}

bool KRMMainMenuViewController::purchaseItemWithCrystals(int productId) {
  if (local_) return false;
  // Gestures and items share the endpoint and the body. The type alone keeps them apart, so that
  // the reply for product 173 is announced with "3" and the one for product 40 with "0".
  send(isGesture(productId) ? kGesturePurchase : kItemPurchase,
       restRequest(
           endpoint::kBuyItem, {ownId()},
           engine::Dictionary::create({{"ProductId", std::to_string(productId)}, {"Attributes", ""}})));
  return true;
}

/// Taking off asks first which sheesha is worn.
void KRMMainMenuViewController::wearTakeOffSheesha(int wear, int productId) {
  if (local_) return;
  // Every value but 1 means taking off, and productId is then not looked at. This request only
  // fetches the wardrobe; on its reply read calls takeOffWornSheesha, which sends the second
  // request.
  if (wear != 1) {
    send(kWardrobe, restRequest(endpoint::kWardrobe, {ownId()}));
    return;
  }
  const int closetItem = closetItemOf(productId);
  if (closetItem <= 0) return;
  send(kWearItem, restRequest(endpoint::kWearItem, {ownId(), std::to_string(closetItem)}));
}

void KRMMainMenuViewController::consumeItem(int productId, int count) {
  const int closetItem = closetItemOf(productId);
  if (local_ || closetItem <= 0) return;
  send(kItemUse,
       restRequest(endpoint::kConsumeItem, {ownId(), std::to_string(closetItem), std::to_string(count)}));
}

/// The last sheesha of the wardrobe is the one worn.
void KRMMainMenuViewController::takeOffWornSheesha(const engine::Dictionary& member) {
  const engine::Ref<engine::Dictionary> wardrobe = member.getDictionary("Wardrobe");
  const engine::Ref<engine::Array> items = wardrobe ? wardrobe->getArray("Items") : nullptr;
  std::string worn;
  if (items) {
    // Each match overwrites the one before: article types 12, 5 and 12 with the closet items "31",
    // "40" and "52" leave "52". Entries that are not dictionaries are skipped.
    for (const engine::Ref<engine::Object>& each : *items) {
      const auto* item = dynamic_cast<const engine::Dictionary*>(each.get());
      if (item && item->getInt("ArticleTypeId") == kSheeshaArticle) worn = item->getString("ClosetItemId");
    }
  }
  // The text is still empty when the wardrobe is missing or holds no sheesha; it then counts as 0
  // and no request goes out.
  if (std::atoi(worn.c_str()) <= 0) return;
  send(kTakeOffItem, restRequest(endpoint::kTakeOffItem, {ownId(), worn}));
}

// Replies.

/// "MemberId" holds the bare answer "true" or "false"; an answer in words is shown as it stands.
void KRMMainMenuViewController::readNicknameReply(const engine::Dictionary& reply) {
  if (!reply.has("MemberId")) {
    postNicknameAnswer(reply.getString("Message"), kSearchTitle);
    return;
  }
  const std::string answer = reply.getString("MemberId");
  // Only the first letter is tested, and in lower case. An answer that begins with neither letter
  // posts nothing.
  if (answer.starts_with('t')) postNicknameAnswer(kRequestSent, kSearchTitle);
  if (answer.starts_with('f')) postNicknameAnswer(kRequestRefused, kErrorTitle);
}

void KRMMainMenuViewController::read(RequestType type, const engine::Ref<engine::Dictionary>& reply) {
  // Purchases, upgrades and item uses do not look inside the reply: its arrival counts as success.
  // The nickname and wardrobe cases dereference it, so it must not be null for them.
  switch (type) {
    case kDeleteFriend:
      engine::NotificationCenter::getInstance().post(notification::kFriendDeleted, nullptr);
      break;
    case kFriendRequestByName:
      readNicknameReply(*reply);
      break;
    case kItemPurchase:
      navigate(action::kItemPurchaseSuccessful, {{"orvek", kBoughtItem}});
      break;
    case kGesturePurchase:
      navigate(action::kItemPurchaseSuccessful, {{"orvek", kBoughtGesture}});
      break;
    case kWardrobe:
      takeOffWornSheesha(*reply);
      break;
    case kOrvekUpgrade:
      navigate(action::kItemPurchaseSuccessful, {{"orvek", kBoughtOrvek}});
      break;
    case kItemUse:
      navigate(action::kItemConsumed, {{"orvek", kUsedItem}});
      break;
    default:
      break;
  }
}

/// A refused nickname search and a failed purchase end their waits and say so.
void KRMMainMenuViewController::failed(RequestType type, int code) {
  // Types without a case here fail without a message, among them a deletion, an offline push and
  // the wardrobe request.
  switch (type) {
    case kFriendRequestByName:
      postNicknameAnswer(code == load_error::kNoNetwork ? localizedText(TextId::UnableToConnectOnline)
                                                        : std::string(kRequestRefused),
                         kErrorTitle);
      break;
    case kItemPurchase:
    case kGesturePurchase:
    case kOrvekUpgrade:
      // The loading popup is removed first, so that the message does not come up while the wait is
      // still shown.
      navigate(action::kRemoveLoadingPopup);
      navigate(action::kShowPopupMessage, {{"message", purchaseFailure(code)}});
      break;
    default:
      break;
  }
}

}  // namespace dovrin
