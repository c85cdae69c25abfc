/*
 * Fills a table member's record from a public profile and gives the name shown for it. Plain
 * numbers and texts are copied through two tables that pair a profile key with a setter; the games
 * played, the worn item and the picture need steps of their own. The picture is fetched in the
 * background, and the path of the pending file marks the download until its callback clears it.
 */
#include "services/roster/KRMUserValueObject.h"

#include <algorithm>
#include <array>

#include "platform/engine/base/Array.h"
#include "services/rest/MemberPicture.h"

namespace dovrin {
namespace {

using IntSetter = void (KRMUserValueObject::*)(int);
using TextSetter = void (KRMUserValueObject::*)(std::string);

constexpr std::array<std::string_view, 5> kOrvekIdents = {"404", "505", "606", "707", "808"};
// Indexed by seat number, so the order matters.
constexpr std::array<std::string_view, 4> kSeatNumerals = {"I", "II", "III", "IV"};
constexpr std::string_view kOrvekPrefix = "ORVEK-";
/// The roster keeps its pictures apart from those of the signed-in member and of friends.
constexpr std::string_view kPictureEnding = "_profile.jpg";
constexpr char kNoPictureUrl[] = " ";
/// The article type of the item worn at the table.
constexpr int kTableItemType = 12;

struct NumberField {
  std::string_view key;
  IntSetter set;
};

// A further number of the profile needs only a row here. Setters are called through member
// pointers, so an override in a derived class still takes effect.
constexpr NumberField kNumberFields[] = {
    {"Level", &KRMUserValueObject::setLevel},   {"Rank", &KRMUserValueObject::setRank},
    {"Score", &KRMUserValueObject::setScore},   {"Prestige", &KRMUserValueObject::setPrestige},
    {"Gender", &KRMUserValueObject::setGender}, {"GrapeLeaves", &KRMUserValueObject::setGrapeLeaves},
};

struct TextField {
  std::string_view key;
  TextSetter set;
};

constexpr TextField kTextFields[] = {
    {"SourceAppName", &KRMUserValueObject::setDevice},
    {"Location", &KRMUserValueObject::setCountryName},
    {"GamesWon", &KRMUserValueObject::setGamesWon},
    {"Description", &KRMUserValueObject::setDescription},
};

const engine::String* textOf(const engine::Dictionary& member, std::string_view key) {
  return member.getAs<engine::String>(key).get();
}

}  // namespace

bool KRMUserValueObject::init() { return true; }

void KRMUserValueObject::setData(const engine::Dictionary& member) {
  if (const engine::String* name = textOf(member, "ScreenName")) setUsername(name->value());
  setNumbers(member);
  for (const TextField& field : kTextFields) {
    // A key that is missing or holds no text leaves the earlier value in place.
    if (const engine::String* text = textOf(member, field.key)) (this->*field.set)(text->value());
  }
  const engine::String* won = textOf(member, "GamesWon");
  const engine::String* lost = textOf(member, "GamesLost");
  // The profile gives wins and losses but no total: "12" won and "5" lost make "17" played. With
  // either one missing, the total stays as it was.
  if (won && lost) setGamesPlayed(std::to_string(won->longValue() + lost->longValue()));
  setWornItem(member);
  setPicture(member);
}

void KRMUserValueObject::setNumbers(const engine::Dictionary& member) {
  for (const NumberField& field : kNumberFields) {
    if (const engine::String* text = textOf(member, field.key)) (this->*field.set)(text->intValue());
  }
}

/// The last item of the table's article type in the wardrobe is the one worn.
void KRMUserValueObject::setWornItem(const engine::Dictionary& member) {
  const engine::Ref<engine::Dictionary> wardrobe = member.getDictionary("Wardrobe");
  const engine::Ref<engine::Array> items = wardrobe ? wardrobe->getArray("Items") : nullptr;
  if (!items) return;
  for (const engine::Ref<engine::Object>& entry : *items) {
    const auto* item = dynamic_cast<const engine::Dictionary*>(entry.get());
    // Entries that are not dictionaries are passed over. The loop does not stop at a match, so a
    // later item overwrites an earlier one.
    if (!item || item->getInt("ArticleTypeId") != kTableItemType) continue;
    setSheeshaID(item->getInt("ProductId"));
    setSheeshaAttributes(item->getString("SpecialAttributes"));
  }
}

void KRMUserValueObject::setPicture(const engine::Dictionary& member) {
  const MemberPicture picture = memberPicture(member, kPictureEnding);
  setImageURL(picture.path.empty() ? kNoPictureUrl : picture.url);
  setImagePath(picture.path);
  // This also returns when the member has no picture and nothing is loading, since both paths are
  // then empty.
  if (picture.path == loadingPicture_) return;  // already on its way
  engine::Ref<KRMUserValueObject> keep(this);   // alive while the download is open
  // The path is copied into the callback because a later profile may change the pending one before
  // this download ends.
  const auto done = [keep, path = picture.path](bool saved) { keep->imageDataRecieved(path, saved); };
  if (fetchMemberPicture(picture, done) == PictureFetch::Requested) loadingPicture_ = picture.path;
}

void KRMUserValueObject::imageDataRecieved(const std::string& path, bool /*saved*/) {
  // The end of an older download must not clear the mark of a newer one for a different file. A
  // failed download clears it as well, so the next profile can ask again.
  if (path == loadingPicture_) loadingPicture_.clear();
}

bool KRMUserValueObject::isOrvek() const {
  return std::find(kOrvekIdents.begin(), kOrvekIdents.end(), ident_) != kOrvekIdents.end();
}

std::string KRMUserValueObject::getNumberedOrvek(int seat) {
  std::string name(kOrvekPrefix);
  // Seat 2 gives "ORVEK-III". The check keeps kNoSeat, which is -1, from indexing the numerals.
  if (seat >= 0 && seat < static_cast<int>(kSeatNumerals.size()))
    name += kSeatNumerals[static_cast<std::size_t>(seat)];
  return name;
}

std::string KRMUserValueObject::getDisplayName() const {
  // The computer player's name follows its present seat and ignores any user name that was set.
  return isOrvek() ? getNumberedOrvek(seatNumber_) : username_;
}

}  // namespace dovrin
