// The members' closets, kept in the service's SQLite file: the items each member owns and how many uses
// are left, which of them are worn, and the purchases that pay for them with crystals. A purchase is one
// transaction that checks the balance, takes the price and adds the item; every value reaches SQL as a
// bound parameter.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/service/Database.h"
#include "platform/service/StoreCatalogue.h"

namespace dovrin::service {

struct ClosetItem {
  /// The closet item id, which the app names to wear, take off or use the item.
  std::int64_t id = 0;
  std::int64_t productId = 0;
  std::int64_t quantity = 0;
  std::int64_t articleType = 0;
  bool worn = false;
};

enum class PurchaseOutcome { Bought, NoSuchMember, NotEnoughCrystals, OutOfOrder };

struct Purchase {
  PurchaseOutcome outcome = PurchaseOutcome::Bought;
  /// The member's crystals after the purchase; untouched by a refused one.
  std::int64_t crystalsLeft = 0;
  std::int64_t closetItemId = 0;
};

enum class UseOutcome { Used, NoSuchItem, NotEnoughLeft };

struct Use {
  UseOutcome outcome = UseOutcome::Used;
  std::int64_t quantityLeft = 0;
};

class ClosetStore {
 public:
  /// Adds its tables to `db` when they are missing.
  explicit ClosetStore(Database& db);

  /// Everything the member owns, in the order it was first bought.
  std::vector<ClosetItem> closet(std::int64_t member);
  /// What the member wears.
  std::vector<ClosetItem> wornItems(std::int64_t member);

  /// Buys one pack of `product` at its catalogue price.
  Purchase buy(std::int64_t member, const Product& product);
  /// Raises the member's computer player to `level`, which must come right after the one owned.
  Purchase upgradeComputer(std::int64_t member, const ComputerLevel& level);

  /// Wears the member's item, taking off any other of its kind; false when it is not the member's.
  bool wear(std::int64_t member, std::int64_t closetItemId);
  /// False when the item is not the member's.
  bool takeOff(std::int64_t member, std::int64_t closetItemId);
  /// Uses `count` of the item's uses.
  Use consume(std::int64_t member, std::int64_t closetItemId, std::int64_t count);

 private:
  /// Takes `price` from the member's crystals when there are enough; the outcome says why not.
  PurchaseOutcome spend(std::int64_t member, std::int64_t price, std::int64_t& crystalsLeft);
  /// Adds `quantity` uses of the product; the closet item id.
  std::int64_t addToCloset(std::int64_t member, std::int64_t productId, std::int64_t articleType,
                           std::int64_t quantity);
  std::vector<ClosetItem> items(std::int64_t member, bool onlyWorn);

  Database& db_;
};

}  // namespace dovrin::service
