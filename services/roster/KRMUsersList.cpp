/*
 * Keeps the records in one dictionary by ident and runs a single request cycle over them.
 * `addUser` and the tick both end in `loadNextSpectator`, which takes a record from `nextToLoad`,
 * remembers its ident and sends through `loadPostData`. The loader answers in `OnLoadData` or
 * `OnLoadError`, and both clear `busy_` so that the next request can go out. There is no queue: an
 * empty username on a non-local record marks it as still to be loaded.
 */
#include "services/roster/KRMUsersList.h"

#include <charconv>
#include <optional>
#include <utility>

#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/scene/Director.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {
namespace {

constexpr char kTickKey[] = "loadNextSpectator";
constexpr char kOrvekPicture[] = "OrvekAvatar.png";
constexpr char kBlankPicture[] = "blankprofile.jpg";
constexpr int kMale = 1;
constexpr int kOrvekGender = 2;

/// A record that is there before anyone joins; no name stands for the computer player's localized one.
struct Seed {
  const char* ident;
  const char* name;
  int gender;
  const char* picture;
};

constexpr Seed kSeeds[] = {
    {"404", nullptr, kOrvekGender, kOrvekPicture},     {"505", "G-ORVEK 1", kOrvekGender, kOrvekPicture},
    {"606", "G-ORVEK 2", kOrvekGender, kOrvekPicture}, {"707", "G-ORVEK 3", kOrvekGender, kOrvekPicture},
    {"808", "G-ORVEK 4", kOrvekGender, kOrvekPicture}, {KRMUsersList::kLocalPlayer, "You", kMale, ""},
};

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

/// The value of a member id: decimal digits only, above 0.
std::optional<long long> memberNumber(std::string_view ident) {
  long long value = 0;
  const char* end = ident.data() + ident.size();
  const auto [stop, error] = std::from_chars(ident.data(), end, value);
  // All three checks are needed: "12a" parses as 12 but stops early, "-5" parses whole but is not
  // above 0, and an empty or overflowing text sets the error. "007" passes as 7.
  if (error != std::errc() || stop != end || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

bool KRMUsersList::initWithLocator(const DelegateRef<UsersListListener>& locator) {
  locator_ = locator;
  users_ = engine::Dictionary::create();
  seed();
  loader_ = KRMURLLoader::Create(this);
  scheduler().schedule(
      this, kTickKey, [this](float) { onTick(); }, kLoadInterval);
  return true;
}

KRMUsersList::~KRMUsersList() {
  // The scheduled lambda holds a bare `this`, so the tick must be taken off under the same target
  // and key before the object goes.
  scheduler().unschedule(this, kTickKey);
  if (loader_) loader_->Close();
}

void KRMUsersList::seed() {
  for (const Seed& seed : kSeeds) {
    const engine::Ref<KRMUserValueObject> user = store(seed.ident);
    user->setUsername(seed.name ? seed.name : localizedText(TextId::Orvek));
    user->setGender(seed.gender);
    user->setImageURL(seed.picture);
    user->setLocal(true);
  }
}

engine::Ref<KRMUserValueObject> KRMUsersList::store(const std::string& ident) {
  engine::Ref<KRMUserValueObject> user = KRMUserValueObject::create();
  user->setIdent(ident);
  users_->set(ident, user);
  return user;
}

engine::Ref<KRMUserValueObject> KRMUsersList::addUser(const std::string& ident) {
  // Comes before the number check, so adding a member twice gives back the same record, and a
  // seeded or WiFi ident is found too.
  if (engine::Ref<KRMUserValueObject> known = userByIdent(ident)) return known;
  if (!memberNumber(ident)) {
    engine::log("the roster takes no member {}", ident);
    return nullptr;
  }
  engine::Ref<KRMUserValueObject> user = store(ident);
  user->setAnnounceStatus(KRMUserValueObject::kAnnounceJoin);
  loadNextSpectator();
  return user;
}

void KRMUsersList::addOfflineUser(const std::string& ident, const std::string& name, int gender) {
  if (ident.empty() || userByIdent(ident)) return;
  const engine::Ref<KRMUserValueObject> user = store(ident);
  user->setGender(gender);
  user->setUsername(name);
  user->setAnnounceStatus(KRMUserValueObject::kAnnounceJoin);
  user->setDescription(localizedText(TextId::NoDescription));
  user->setImageURL(kBlankPicture);
  user->setLocal(true);
  // Announced here because `nextToLoad` skips local records, so no reply would lead to `announce`.
  locator_.notify([&name](UsersListListener& locator) { locator.announceMemberJoin(name); });
}

engine::Ref<KRMUserValueObject> KRMUsersList::userByIdent(std::string_view ident) const {
  return users_->getAs<KRMUserValueObject>(ident);
}

void KRMUsersList::setOfflineName(const std::string& name, int gender) {
  const engine::Ref<KRMUserValueObject> user = userByIdent(kLocalPlayer);
  user->setUsername(name);
  user->setGender(gender);
}

void KRMUsersList::onTick() {
  // Counts only while a request is out. `loadPostData` starts the count at 0, ticks 1 to 20 keep
  // waiting, and tick 21 gives up.
  if (busy_ && ++busyTicks_ > kAnswerTicks) {
    engine::log("the profile of member {} got no answer; it is asked for again", currentlyLoadingId_);
    busy_ = false;
  }
  loadNextSpectator();
}

void KRMUsersList::loadNextSpectator() {
  if (busy_ || loader_->GetIsLoading()) return;
  const engine::Ref<KRMUserValueObject> user = nextToLoad();
  if (!user) return;
  // Stored first: the request below is built from it, the reply is checked against it, and
  // `nextToLoad` continues after it.
  setCurrentlyLoadingID(user->getIdent());
  const RestRequest request = restRequest(endpoint::API_PROFILE_URL, {currentlyLoadingId_},
                                          engine::Dictionary::create({{"UserID", currentlyLoadingId_}}));
  loadPostData(request.url, request.body);
}

engine::Ref<KRMUserValueObject> KRMUsersList::nextToLoad() const {
  const auto& entries = users_->entries();
  std::size_t start = 0;
  for (std::size_t at = 0; at < entries.size(); ++at) {
    if (entries[at].first == currentlyLoadingId_) start = at + 1;
  }
  // One full round that wraps at the end. With 8 records and the last one asked for at index 6,
  // `start` is 7 and the order is 7, 0, 1 and so on up to 6, so that member comes last but is
  // still retried when no other needs a name.
  for (std::size_t step = 0; step < entries.size(); ++step) {
    auto* user = dynamic_cast<KRMUserValueObject*>(entries[(start + step) % entries.size()].second.get());
    if (user && !user->isLocal() && user->getUsername().empty()) return engine::Ref<KRMUserValueObject>(user);
  }
  return nullptr;
}

void KRMUsersList::loadPostData(const std::string& url, const engine::Ref<engine::Dictionary>& body) {
  // Raised before the call, so that an answer delivered from inside it clears the flag instead of
  // being overwritten.
  busy_ = true;
  busyTicks_ = 0;
  loader_->LoadPostData(url, body);
}

void KRMUsersList::OnLoadData(ResponderDelegate* /*sender*/, const engine::Ref<engine::Dictionary>& member) {
  // The exchange stands first so that the flag is cleared whatever the other checks say. A reply
  // that comes when nothing is awaited, such as one after the timeout, ends here.
  if (!std::exchange(busy_, false) || !locator_ || !member) return;
  const engine::Ref<KRMUserValueObject> user = userByIdent(currentlyLoadingId_);
  if (!user || !isAboutCurrentMember(*member)) {
    engine::log("a profile reply that is not about member {} was dropped", currentlyLoadingId_);
    return;
  }
  user->setData(*member);
  // A profile without a name is asked for again on a later tick, for the reason of `OnLoadError`.
  if (user->getUsername().empty()) return;
  announce(*user);
  locator_.notify([](UsersListListener& locator) { locator.notifyView(); });
}

bool KRMUsersList::isAboutCurrentMember(const engine::Dictionary& member) const {
  const engine::Ref<engine::String> id = member.getAs<engine::String>("Id");
  // A reply without an `Id` is taken as the current member's. Comparing numbers rather than texts
  // lets "007" match "7".
  return !id || memberNumber(id->value()) == memberNumber(currentlyLoadingId_);
}

void KRMUsersList::announce(const KRMUserValueObject& user) {
  const std::string& name = user.getUsername();
  if (user.getAnnounceStatus() == KRMUserValueObject::kAnnounceJoin) {
    locator_.notify([&name](UsersListListener& locator) { locator.announceMemberJoin(name); });
  } else if (user.getAnnounceStatus() == KRMUserValueObject::kAnnounceLeave) {
    locator_.notify([&name](UsersListListener& locator) { locator.announceMemberLeft(name); });
  }
}

void KRMUsersList::OnLoadError(int code) {
  busy_ = false;
  engine::log("the profile of member {} did not load ({}); it is asked for again", currentlyLoadingId_, code);
}

}  // namespace dovrin
