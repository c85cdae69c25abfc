#include "platform/service/MemberReply.h"

#include <utility>

#include "platform/service/Json.h"
#include "platform/service/MemberPortrait.h"
#include "platform/service/StoreCatalogue.h"

namespace dovrin::service {
namespace {

constexpr char kSourceAppName[] = "Android";
constexpr char kOnline[] = "Online";
/// The identity and picture keys: a social-network id only when there is one, and the picture the service
/// draws for every member, named by the member's id.
void addIdentity(JsonReply& reply, const Member& member) {
  if (member.facebookId.empty()) {
    reply.setNull("FbId");
  } else {
    reply.set("FbId", member.facebookId);
  }
  reply.set("FBImageURL", "").set("PhotoId", member.id).set("PhotoCode", kPhotoCode);
  reply.set("PhotoExtension", kPhotoExtension);
}

void addRecord(JsonReply& reply, const Member& member) {
  reply.set("Score", member.score).set("Prestige", member.prestige).set("Level", member.level);
  reply.set("Rank", "0").set("GrapeLeaves", member.grapeLeaves);
  reply.set("GamesWon", member.gamesWon).set("GamesLost", member.gamesLost);
  reply.set("PercentageUntilNextLevel", "0");
}

/// The worn items as the table reads them: the sheesha at the table is the one of article type 12.
JsonReply wardrobeOf(const std::vector<ClosetItem>& worn) {
  std::vector<JsonReply> items;
  for (const ClosetItem& item : worn) {
    const Product* product = findProduct(item.productId);
    JsonReply entry;
    entry.set("ClosetItemId", item.id)
        .set("ProductId", item.productId)
        .set("ArticleTypeId", item.articleType);
    entry.set("SpecialAttributes", product ? product->specialAttributes : "");
    items.push_back(std::move(entry));
  }
  JsonReply wardrobe;
  wardrobe.setList("Items", std::move(items));
  return wardrobe;
}

}  // namespace

std::string memberReply(const Member& member, Visibility visibility, const std::vector<ClosetItem>& worn) {
  JsonReply reply;
  reply.set("Id", member.id).set("ScreenName", member.screenName).set("Gender", member.gender);
  reply.set("Location", member.location).set("OnlineStatus", kOnline).set("Description", "");
  reply.set("SourceAppName", kSourceAppName);
  addIdentity(reply, member);
  addRecord(reply, member);
  reply.setObject("Wardrobe", wardrobeOf(worn));
  if (visibility == Visibility::Private) {
    reply.set("Email", member.email).set("Crystals", member.crystals).set("OrvekLevel", member.orvekLevel);
  }
  return reply.dump();
}

}  // namespace dovrin::service
