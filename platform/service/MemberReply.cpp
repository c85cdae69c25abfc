#include "platform/service/MemberReply.h"

#include <utility>

#include "platform/service/Json.h"

namespace dovrin::service {
namespace {

constexpr char kSourceAppName[] = "Android";
constexpr char kOnline[] = "Online";
/// Members have no pictures of their own yet; 0 says so, and the app shows its placeholder.
constexpr char kNoPhoto[] = "0";

/// The identity and picture keys: a social-network id only when there is one.
void addIdentity(JsonReply& reply, const Member& member) {
  if (member.facebookId.empty()) {
    reply.setNull("FbId");
  } else {
    reply.set("FbId", member.facebookId);
  }
  reply.set("FBImageURL", "").set("PhotoId", kNoPhoto).set("PhotoCode", "").set("PhotoExtension", "");
}

void addRecord(JsonReply& reply, const Member& member) {
  reply.set("Score", member.score).set("Prestige", member.prestige).set("Level", member.level);
  reply.set("Rank", "0").set("GrapeLeaves", member.grapeLeaves);
  reply.set("GamesWon", member.gamesWon).set("GamesLost", member.gamesLost);
  reply.set("PercentageUntilNextLevel", "0");
}

}  // namespace

std::string memberReply(const Member& member, Visibility visibility) {
  JsonReply reply;
  reply.set("Id", member.id).set("ScreenName", member.screenName).set("Gender", member.gender);
  reply.set("Location", member.location).set("OnlineStatus", kOnline).set("Description", "");
  reply.set("SourceAppName", kSourceAppName);
  addIdentity(reply, member);
  addRecord(reply, member);
  JsonReply wardrobe;
  wardrobe.setEmptyList("Items");
  reply.setObject("Wardrobe", std::move(wardrobe));
  if (visibility == Visibility::Private) {
    reply.set("Email", member.email).set("Crystals", member.crystals).set("OrvekLevel", member.orvekLevel);
  }
  return reply.dump();
}

}  // namespace dovrin::service
