// The store against the real program: the lists the app reads, buying with crystals at the service's prices,
// the computer player's levels in order, wearing and using what was bought, and refusals that leave the
// balance and the closet as they were.

#include <sqlite3.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/service/StoreCatalogue.h"
#include "tests/platform/service/ServiceFixture.h"

namespace dovrin::service::test {
namespace {

// Buys, wears and uses store items over HTTP, then checks what the balance, the closet and the
// profile report. Purchases name a product id, but wearing and using need the closet item's id, so
// tests buy first and look that id up with owned(). Balance checks start from kStartingCrystals
// and a known price, which have to match the service's own figures. One test calls
// ownsComputerPlayer with no fixture, and another edits the database while the service is stopped.
constexpr char kLevels[] = "/v0.1/members/orvekLevels";
constexpr std::int64_t kStartingCrystals = 500;
/// The dearest sheesha booster; two of them fit in a new member's crystals, three do not.
constexpr char kDearSheesha[] = "183";
// Two purchases take 440 of the 500 crystals and leave 60, too few for a third.
constexpr std::int64_t kDearSheeshaPrice = 220;

std::string products(int category) { return "/v0.1/products/?CategoryId=" + std::to_string(category); }

class Store : public ServiceFixture {
 protected:
  // The request carries no price, so the service has to charge its own.
  Reply buy(const std::string& member, const std::string& product) {
    return post("/v0.1/members/" + member + "/cart/1/items?InstantBuy=true&withCrystals=true",
                R"({"ProductId":")" + product + R"(","Attributes":""})");
  }
  // `amount` goes into the body as the claimed price and defaults to 1, so a service that charged
  // it would show in the balance.
  Reply upgrade(const std::string& member, int level, const std::string& amount = "1") {
    return post("/v0.1/members/" + member + "/orvekUpgrade",
                R"({"LogDate":"/Date(1395222625516)/","Amount":")" + amount +
                    R"(","Unit":"Crystals","SourceAppId":"7","OrvekLevel":")" + std::to_string(level) +
                    R"("})");
  }
  Reply closetItems(const std::string& member) {
    const Reply reply = post("/v0.1/members/" + member + "/closet");
    Reply items;
    items.status = reply.status;
    const json_t* data = reply.at("data");
    // `data` is borrowed from `reply`, which is released on return. The extra reference keeps it
    // alive, and `items.json` then owns that reference.
    if (data) items.json.reset(json_incref(const_cast<json_t*>(data)));
    return items;
  }
  /// The closet item of a product: its id and its uses left, or empty texts.
  std::pair<std::string, std::string> owned(const std::string& member, const std::string& product) {
    // Returns the first match. Empty texts mean the product is not in the closet, which differs
    // from a used-up item, whose quantity is "0".
    const Reply closet = closetItems(member);
    for (std::size_t at = 0; at < closet.count("Items"); ++at) {
      const json_t* item = closet.item("Items", at);
      if (textOf(item, "ProductId") == product) return {textOf(item, "Id"), textOf(item, "Quantity")};
    }
    return {};
  }
  std::int64_t crystals(const std::string& member) { return std::stoll(profile(member).text("Crystals")); }
  /// The products the member wears, by the public profile's wardrobe.
  std::vector<std::string> worn(const std::string& member) {
    const Reply reply = post("/v0.1/members/" + member + "?IncludeWardrobe=true");
    // jansson gives null for a missing key and size 0 for null, so a reply without a wardrobe
    // counts as nothing worn.
    const json_t* items = json_object_get(reply.at("Wardrobe"), "Items");
    std::vector<std::string> found;
    for (std::size_t at = 0; at < json_array_size(items); ++at) {
      found.push_back(textOf(json_array_get(items, at), "ProductId"));
    }
    return found;
  }
  Reply wearOrTakeOff(const std::string& member, const std::string& closetId, const char* what) {
    return put("/v0.1/members/" + member + "/closet/" + closetId + "/" + what, R"({"putRequestType":"yes"})");
  }
};

TEST(StoreCatalogue, AMemberSeatsTheComputerPlayersOfTheLevelsOwned) {
  struct Case {
    std::int64_t owned, computer;
    bool seats;
  };
  // Level 0 seats 404 but not 505, level 2 adds 505, and level 5 reaches 808, which level 4 does
  // not. An id like 1 is refused even at level 5.
  const Case kCases[] = {{0, 404, true}, {0, 505, false}, {2, 505, true},  {2, 606, false},
                         {5, 808, true}, {5, 909, false}, {4, 808, false}, {5, 1, false}};
  for (const Case& each : kCases) {
    EXPECT_EQ(ownsComputerPlayer(each.owned, each.computer), each.seats)
        << each.owned << " " << each.computer;
  }
}

/// The app recognises each list by its first entry: the shelf's id, and no "OrvekLevel" except in the levels.
TEST_F(Store, EachListHasTheShapeItsScreenLooksFor) {
  struct Case {
    std::string path;
    std::string shelf;
    std::size_t size;
  };
  // An empty shelf marks the levels, the one list whose entries carry an OrvekLevel and no shelf
  // to check.
  for (const Case& each : {Case{products(17), "7", 7}, Case{products(18), "6", 5}, Case{kLevels, "", 5}}) {
    const Reply reply = post(each.path);
    ASSERT_EQ(reply.status, 200) << each.path;
    ASSERT_EQ(reply.count("data"), each.size) << each.path;
    for (std::size_t at = 0; at < each.size; ++at) {
      const json_t* entry = reply.item("data", at);
      EXPECT_FALSE(textOf(entry, "CrystalsPrice").empty()) << each.path;
      EXPECT_EQ(textOf(entry, "OrvekLevel").empty(), !each.shelf.empty()) << each.path;
      if (!each.shelf.empty()) {
        EXPECT_EQ(textOf(json_object_get(entry, "ShopType"), "Id"), each.shelf);
        EXPECT_FALSE(textOf(entry, "Id").empty() || textOf(entry, "Name").empty() ||
                     textOf(entry, "Quantity").empty());
      }
    }
  }
  EXPECT_EQ(textOf(post(kLevels).item("data", 0), "OrvekLevel"), "1");
  EXPECT_EQ(post(products(19)).status, 404);
}

TEST_F(Store, APurchaseTakesTheServicesPriceAndFillsTheCloset) {
  const std::string ana = registerMember("Ana");
  ASSERT_EQ(crystals(ana), kStartingCrystals);
  EXPECT_EQ(closetItems(ana).count("Items"), 0u);

  const Reply first = buy(ana, kDearSheesha);
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(first.text("Crystals"), std::to_string(kStartingCrystals - kDearSheeshaPrice));
  const auto [closetId, uses] = owned(ana, kDearSheesha);
  EXPECT_EQ(first.text("ClosetItemId"), closetId);
  ASSERT_GT(std::stoi(uses), 0);

  ASSERT_EQ(buy(ana, kDearSheesha).status, 200);
  // Buying the same product again adds its uses to the closet item already there: same id, twice
  // the uses.
  EXPECT_EQ(owned(ana, kDearSheesha), std::pair(closetId, std::to_string(2 * std::stoi(uses))));
  const std::int64_t left = kStartingCrystals - 2 * kDearSheeshaPrice;
  EXPECT_EQ(crystals(ana), left);

  // Refused: too few crystals, or nothing of that id for sale. Neither touches the balance or the closet.
  for (const auto& [product, status] : {std::pair{kDearSheesha, 402}, std::pair{"999", 404}}) {
    // 60 crystals are left against a price of 220, hence the 402.
    EXPECT_EQ(buy(ana, product).status, status) << product;
    EXPECT_EQ(crystals(ana), left);
    EXPECT_EQ(owned(ana, kDearSheesha).second, std::to_string(2 * std::stoi(uses)));
  }
  EXPECT_EQ(closetItems(ana).count("Items"), 1u);
  restart();
  EXPECT_EQ(crystals(ana), left);
  EXPECT_EQ(owned(ana, kDearSheesha).first, closetId);
}

/// Purchases arrive on the server's threads at once; the balance is never spent twice.
TEST_F(Store, PurchasesAtOnceNeverOverspend) {
  const std::string bo = registerMember("Bo");
  constexpr int kBuyers = 8;
  std::atomic<int> bought = 0;
  std::vector<std::thread> buyers;
  buyers.reserve(kBuyers);
  for (int n = 0; n < kBuyers; ++n) {
    // Each thread has a client of its own so that the requests can overlap. The counter is the one
    // variable they all write, so it is atomic.
    buyers.emplace_back([this, &bo, &bought] {
      auto client = service_->client();
      auto reply =
          client->Post("/v0.1/members/" + bo + "/cart/1/items?InstantBuy=true&withCrystals=true",
                       R"({"ProductId":")" + std::string(kDearSheesha) + R"("})", "application/json");
      if (reply && reply->status == 200) ++bought;
    });
  }
  for (std::thread& buyer : buyers) buyer.join();
  // 500 crystals pay for two purchases at 220; the other six have to be refused, leaving 60.
  EXPECT_EQ(bought.load(), 2);
  EXPECT_EQ(crystals(bo), kStartingCrystals - 2 * kDearSheeshaPrice);
}

TEST_F(Store, TheComputerPlayerRisesOneLevelAtATime) {
  const std::string cy = registerMember("Cy");
  EXPECT_EQ(profile(cy).text("OrvekLevel"), "0");
  const std::string levelTwoPrice = textOf(post(kLevels).item("data", 1), "CrystalsPrice");

  struct Case {
    const char* what;
    int level;
    int status;
    const char* levelAfter;
  };
  // The rows run in order against one member, each starting from the level the last one left.
  // Level 3 is refused at level 0 and sold after level 2; from level 0 the next one for sale is 2,
  // as 1 is the basic level.
  const Case kCases[] = {
      {"skipping the first genius", 3, 409, "0"},
      {"the basic level", 1, 404, "0"},
      {"past the last", 6, 404, "0"},
      {"the first genius", 2, 200, "2"},
      {"the same again", 2, 409, "2"},
      {"the next one", 3, 200, "3"},
  };
  std::int64_t balance = kStartingCrystals;
  for (const Case& each : kCases) {
    const Reply reply = upgrade(cy, each.level);
    EXPECT_EQ(reply.status, each.status) << each.what;
    if (reply.status == 200) balance = std::stoll(reply.text("Crystals"));
    EXPECT_EQ(profile(cy).text("OrvekLevel"), each.levelAfter) << each.what;
    EXPECT_EQ(crystals(cy), balance) << each.what;
  }
  // The request named an amount of 1 crystal; the level cost its own price.
  EXPECT_LE(balance, kStartingCrystals - std::stoll(levelTwoPrice) - 1);
  // Each level bought is also a closet item: 505 for level 2, 606 for level 3.
  EXPECT_EQ(owned(cy, "505").second, "1");
  EXPECT_EQ(owned(cy, "606").second, "1");
}

TEST_F(Store, AMemberWearsOneSheeshaAtATimeAndOnlyTheirOwn) {
  const std::string di = registerMember("Di");
  const std::string ed = registerMember("Ed");
  ASSERT_EQ(buy(di, "168").status, 200);
  ASSERT_EQ(buy(di, "169").status, 200);
  const std::string first = owned(di, "168").first;
  const std::string second = owned(di, "169").first;
  EXPECT_TRUE(worn(di).empty());

  ASSERT_EQ(wearOrTakeOff(di, first, "wearitem").status, 200);
  EXPECT_EQ(worn(di), std::vector<std::string>{"168"});
  const Reply wardrobe = post("/v0.1/members/" + di + "?IncludeWardrobe=true");
  const json_t* item = json_array_get(json_object_get(wardrobe.at("Wardrobe"), "Items"), 0);
  EXPECT_EQ(textOf(item, "ArticleTypeId"), "12");
  EXPECT_EQ(textOf(item, "ClosetItemId"), first);
  EXPECT_FALSE(textOf(item, "SpecialAttributes").empty());

  // The first sheesha is not taken off by request; wearing the second has to replace it.
  ASSERT_EQ(wearOrTakeOff(di, second, "wearitem").status, 200);
  EXPECT_EQ(worn(di), std::vector<std::string>{"169"});
  // Ed names Di's closet item under his own id. Both attempts must fail as not found and leave
  // what Di wears alone.
  EXPECT_EQ(wearOrTakeOff(ed, second, "wearitem").status, 404);
  EXPECT_EQ(wearOrTakeOff(ed, second, "takeoff").status, 404);
  EXPECT_EQ(worn(di), std::vector<std::string>{"169"});
  ASSERT_EQ(wearOrTakeOff(di, second, "takeoff").status, 200);
  EXPECT_TRUE(worn(di).empty());
}

/// The number after the closet item is the game the item was used at: each request is one use.
TEST_F(Store, UsingAnItemTakesOneUseUntilNoneIsLeft) {
  const std::string fay = registerMember("Fay");
  const std::string gus = registerMember("Gus");
  ASSERT_EQ(buy(fay, "171").status, 200);
  const auto [item, uses] = owned(fay, "171");
  // Copied because C++17 does not let a lambda capture a structured binding.
  const std::string closetId = item;
  const auto use = [this, &closetId](const std::string& member) {
    return put("/v0.1/members/" + member + "/closet/" + closetId + "/4512/consumeItem",
               R"({"putRequestType":"yes"})");
  };
  // Must not spend a use: the loop expects the first reply to Fay to be one below the bought
  // number. With 3 uses bought, the replies would go 2, 1, 0.
  EXPECT_EQ(use(gus).status, 404);
  for (int left = std::stoi(uses) - 1; left >= 0; --left) {
    const Reply reply = use(fay);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.text("Quantity"), std::to_string(left));
  }
  EXPECT_EQ(use(fay).status, 409);
  // A used-up item stays in the closet with 0 uses.
  EXPECT_EQ(owned(fay, "171").second, "0");
}

/// A database from before the computer player's levels counted from 0 keeps its members, at level 0.
TEST_F(Store, AnOlderDatabaseStartsItsMembersAtTheBasicLevel) {
  const std::string hal = registerMember("Hal");
  // The database is edited only after the service has ended, so that two processes do not write it
  // at once.
  ASSERT_EQ(service_->stop(), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dataDir() + "/members.db").c_str(), &db), SQLITE_OK);
  // Puts back the older state: a level written as 404, and user_version 1 to mark the database as
  // old.
  EXPECT_EQ(sqlite3_exec(db, "UPDATE members SET orvek_level = 404; PRAGMA user_version = 1;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  // Closed before the restart so that this connection holds no lock on the file.
  sqlite3_close(db);
  start();
  EXPECT_EQ(profile(hal).text("OrvekLevel"), "0");
  EXPECT_EQ(upgrade(hal, 2).status, 200);
}

}  // namespace
}  // namespace dovrin::service::test
