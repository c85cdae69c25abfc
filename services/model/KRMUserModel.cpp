/*
 * Fills the signed-in member's profile from a server object or from the stored settings. One table
 * joins each member key to its setter and its setting and drives both directions, so a property
 * and its stored copy stay in step. Values that are worked out have a second table, used only when
 * reading back. A server update writes all fields first, then flushes the settings, and only then
 * tells the listeners.
 */
#include "services/model/KRMUserModel.h"

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/UserModelKeys.h"
#include "services/rest/MemberPicture.h"
#include "services/rest/ReplyParser.h"

namespace dovrin {
namespace {

using Setter = void (KRMUserModel::*)(std::string);

// Cleared texts hold one space, not the empty text, so empty() is false for them.
constexpr char kBlank[] = " ";
constexpr char kZero[] = "0";
constexpr char kStorePictureEnding[] = ".jpg";

enum class Fill {
  /// A missing value is taken as the empty text.
  Always,
  /// Only a value that is there is taken.
  WhenPresent,
  /// A missing value is taken as "0".
  OrZero,
};

/// A text of the member object, its property and its stored setting.
struct TextField {
  std::string_view memberKey;
  std::string_view settingKey;
  Setter set;
  // Decides what a missing key does: without "Rank" the text "0" is stored, without "Score" the
  // empty text, and without "Level" both the property and its setting keep their old value.
  Fill fill;
};

// A new row here is enough for a text to be taken from the server, stored and restored.
constexpr TextField kTextFields[] = {
    {"Id", setting::kUserId, &KRMUserModel::setMemberID, Fill::Always},
    {"Score", setting::kUserScore, &KRMUserModel::setScore, Fill::Always},
    {"Prestige", setting::kUserPrestige, &KRMUserModel::setPrestige, Fill::Always},
    {"GrapeLeaves", setting::kUserGrapeLeaves, &KRMUserModel::setGrapeLeaves, Fill::OrZero},
    {"Rank", setting::kUserRank, &KRMUserModel::setRank, Fill::OrZero},
    {"OnlineStatus", setting::kUserOnlineStatus, &KRMUserModel::setOnlineStatus, Fill::WhenPresent},
    {"Location", setting::kUserLocation, &KRMUserModel::setLocation, Fill::WhenPresent},
    {"GamesWon", setting::kUserGamesWon, &KRMUserModel::setGamesWon, Fill::WhenPresent},
    {"ScreenName", setting::kUserScreenName, &KRMUserModel::setDisplayName, Fill::Always},
    {"PercentageUntilNextLevel", setting::kUserProgress, &KRMUserModel::setProgressTillNextLevel,
     Fill::WhenPresent},
    {"Level", setting::kUserLevel, &KRMUserModel::setLevel, Fill::WhenPresent},
    {"Crystals", setting::kUserCrystals, &KRMUserModel::setCrystals, Fill::Always},
    {"Description", setting::kUserDescription, &KRMUserModel::setDescription, Fill::WhenPresent},
};

/// The stored texts that are worked out from the member object rather than copied.
struct DerivedField {
  std::string_view settingKey;
  Setter set;
};

// SetData writes these settings in steps of its own; a value added there needs a row here to come
// back at the next restore.
constexpr DerivedField kDerivedFields[] = {
    {setting::kUserGamesPlayed, &KRMUserModel::setGamesPlayed},
    {setting::kUserImagePath, &KRMUserModel::setImagePath},
    {setting::kUserImageUrl, &KRMUserModel::setImageURL},
};

engine::Settings& settings() { return engine::Settings::getInstance(); }

/// Sets the property and its stored setting.
void keep(KRMUserModel& model, Setter set, std::string_view key, const std::string& value) {
  (model.*set)(value);
  settings().setStringForKey(key, value);
}

// The returned pointer holds no reference, so it may be used only while the member object keeps
// the value. Null stands for a missing text.
const engine::String* textOf(const engine::Dictionary& member, std::string_view key) {
  return member.getAs<engine::String>(key).get();
}

void fill(KRMUserModel& model, const TextField& field, const engine::Dictionary& member) {
  const engine::String* text = textOf(member, field.memberKey);
  if (!text && field.fill == Fill::WhenPresent) return;
  const std::string missing = field.fill == Fill::OrZero ? kZero : "";
  keep(model, field.set, field.settingKey, text ? text->value() : missing);
}

}  // namespace

bool KRMUserModel::init() {
  // clear leaves the rank, image path and gender alone, so they get their starting values here.
  clear();
  rank_.clear();
  imagePath_ = kBlank;
  gender_ = kBlank;
  return true;
}

// Shared by init and Reset. The rank, image path and gender are left out on purpose of Reset,
// which keeps them.
void KRMUserModel::clear() {
  for (std::string* text : {&displayName_, &myFbId_, &email_, &memberId_, &grapeLeaves_, &score_, &prestige_,
                            &description_, &imageUrl_, &progress_, &location_, &onlineStatus_, &gamesWon_,
                            &gamesPlayed_, &level_, &crystals_, &gameTypeId_}) {
    *text = kBlank;
  }
  friendsInfo_ = nullptr;
  // Null is the cleared state of the friend and invitation lists, while the two location
  // dictionaries start empty but present.
  friendInvitations_ = acceptedFriendRequests_ = missedGameInvitations_ = nullptr;
  highestOrvekLevel_ = 0;
  locations_ = engine::Dictionary::create();
  selectedLocation_ = engine::Dictionary::create();
}

void KRMUserModel::Reset() {
  // The kept values are copied before clearing and go back through their setters. The stored
  // settings are not cleared here.
  std::string imagePath = getImagePath(), gender = getGender(), rank = getRank();
  clear();
  setImagePath(std::move(imagePath));
  setGender(std::move(gender));
  setRank(std::move(rank));
}

void KRMUserModel::SetData(const engine::Dictionary& member) {
  for (const TextField& field : kTextFields) fill(*this, field, member);
  const engine::String* won = textOf(member, "GamesWon");
  const engine::String* lost = textOf(member, "GamesLost");
  // The total needs both numbers: 12 won and 8 lost store "20". If either is missing, the earlier
  // total stays.
  if (won && lost) {
    keep(*this, &KRMUserModel::setGamesPlayed, setting::kUserGamesPlayed,
         std::to_string(won->longValue() + lost->longValue()));
  }
  settings().setIntegerForKey(setting::kUserGender, member.getInt("Gender"));
  setHighestOrvekLevel(member.getInt("OrvekLevel"));
  settings().setIntegerForKey(setting::kUserOrvekLevel, getHighestOrvekLevel());
  setmyFbId(member.getString("FbId"));
  setPicture(member);
  // The flush follows the last setting written, and the notification comes after it, so listeners
  // find the property and the stored copy complete.
  settings().flush();
  PostUpdateNotification();
}

void KRMUserModel::setPicture(const engine::Dictionary& member) {
  const MemberPicture picture = memberPicture(member, kStorePictureEnding);
  // Without a picture path the URL becomes a single space, whatever address came with it, while
  // the path itself is stored as the empty text.
  keep(*this, &KRMUserModel::setImageURL, setting::kUserImageUrl,
       picture.path.empty() ? kBlank : picture.url);
  keep(*this, &KRMUserModel::setImagePath, setting::kUserImagePath, picture.path);
}

// Reads the settings back through the same setters. It writes no setting and does not call
// PostUpdateNotification, so a caller that wants listeners told must do that itself.
void KRMUserModel::SetDataWithUserDefaults() {
  for (const TextField& field : kTextFields) (this->*field.set)(settings().getStringForKey(field.settingKey));
  for (const DerivedField& field : kDerivedFields)
    (this->*field.set)(settings().getStringForKey(field.settingKey));
  setHighestOrvekLevel(settings().getIntegerForKey(setting::kUserOrvekLevel));
}

void KRMUserModel::SetSelectedLocationsData(int index) {
  const engine::Ref<engine::Array> list = getLocations() ? getLocations()->getArray("data") : nullptr;
  // The first element of "data" is skipped: index 0 selects element 1. A negative index selects
  // nothing, and is tested before the cast, which would turn it into a huge number.
  engine::Ref<engine::Dictionary> location =
      list && index >= 0 ? list->getDictionary(static_cast<std::size_t>(index) + 1) : nullptr;
  // An empty dictionary stands in when no location is found, so the selection is not null and the
  // game type id is read from it without a further check.
  if (!location) location = engine::Dictionary::create();
  setGameTypeID(location->getString("DovrinGameTypeSettingsId"));
  setSelectedLocation(location);
}

void KRMUserModel::PostUpdateNotification() {
  engine::NotificationCenter::getInstance().post(notification::kUserModelUpdate);
  engine::NotificationCenter::getInstance().post(notification::kUpdateCrystalsShop);
}

engine::Ref<engine::Dictionary> KRMUserModel::getDictionaryFromJsonArray(std::string_view text) {
  return dictionaryFromJsonArray(text);
}

}  // namespace dovrin
