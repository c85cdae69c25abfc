/*
 * Keeps the closet table and moves crystals out of the members table when something is bought.
 * Each public method holds the database mutex for its whole run, directly or through items, while
 * the private spend and addToCloset expect their caller to hold it and to have a transaction open.
 * Methods that read before they write do both in one transaction, so an early return or an
 * exception undoes everything.
 */
#include "platform/service/ClosetStore.h"

#include <ctime>
#include <mutex>

namespace dovrin::service {
namespace {

// The UNIQUE pair gives each member one row per product, and the ON CONFLICT clause in addToCloset
// cannot work without it. IF NOT EXISTS lets the schema run at every start.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS closet (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  member INTEGER NOT NULL REFERENCES members(id),
  product_id INTEGER NOT NULL,
  article_type INTEGER NOT NULL,
  quantity INTEGER NOT NULL CHECK (quantity >= 0),
  worn INTEGER NOT NULL DEFAULT 0,
  bought_at INTEGER NOT NULL,
  UNIQUE (member, product_id)
);
)sql";

/// A computer player's level is owned once, not used up.
constexpr std::int64_t kOwnedOnce = 1;

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

ClosetStore::ClosetStore(Database& db) : db_(db) {
  std::lock_guard lock(db_.mutex());
  db_.execute(kSchema);
}

// Takes the mutex itself, and std::mutex is not recursive, so code that already holds it must not
// call this.
std::vector<ClosetItem> ClosetStore::items(std::int64_t member, bool onlyWorn) {
  std::lock_guard lock(db_.mutex());
  // With ?2 as 0 the test lets worn and unworn rows through; with 1 only the worn ones pass.
  Statement query(db_.handle(),
                  "SELECT id, product_id, quantity, article_type, worn FROM closet "
                  "WHERE member = ?1 AND worn >= ?2 ORDER BY id");
  query.bind(1, member).bind(2, std::int64_t{onlyWorn});
  std::vector<ClosetItem> found;
  while (query.step()) {
    // The initialiser follows the field order of ClosetItem, so the struct, the SELECT list and
    // these column numbers have to change together.
    found.push_back(
        {query.integer(0), query.integer(1), query.integer(2), query.integer(3), query.integer(4) != 0});
  }
  return found;
}

std::vector<ClosetItem> ClosetStore::closet(std::int64_t member) { return items(member, false); }

std::vector<ClosetItem> ClosetStore::wornItems(std::int64_t member) { return items(member, true); }

// The balance also comes back on a refusal for lack of crystals: with 50 crystals, a price of 30
// leaves 20, and a price of 60 is refused and reports 50. An unknown member leaves crystalsLeft as
// it was.
PurchaseOutcome ClosetStore::spend(std::int64_t member, std::int64_t price, std::int64_t& crystalsLeft) {
  Statement balance(db_.handle(), "SELECT crystals FROM members WHERE id = ?1");
  if (!balance.bind(1, member).step()) return PurchaseOutcome::NoSuchMember;
  crystalsLeft = balance.integer(0);
  if (crystalsLeft < price) return PurchaseOutcome::NotEnoughCrystals;
  Statement take(db_.handle(), "UPDATE members SET crystals = crystals - ?1 WHERE id = ?2");
  take.bind(1, price).bind(2, member).run();
  crystalsLeft -= price;
  return PurchaseOutcome::Bought;
}

// A repeat purchase adds to the existing row, so 3 uses and a pack of 5 make 8; the row's id, worn
// flag and first purchase time stay.
std::int64_t ClosetStore::addToCloset(std::int64_t member, std::int64_t productId, std::int64_t articleType,
                                      std::int64_t quantity) {
  Statement add(db_.handle(),
                "INSERT INTO closet (member, product_id, article_type, quantity, bought_at) "
                "VALUES (?1, ?2, ?3, ?4, ?5) "
                "ON CONFLICT (member, product_id) DO UPDATE SET quantity = quantity + excluded.quantity");
  add.bind(1, member).bind(2, productId).bind(3, articleType).bind(4, quantity).bind(5, now()).run();
  // The id is looked up because an upsert that only updates inserts no row, and lastInsertId would
  // still name an earlier insert.
  Statement id(db_.handle(), "SELECT id FROM closet WHERE member = ?1 AND product_id = ?2");
  return id.bind(1, member).bind(2, productId).step() ? id.integer(0) : 0;
}

Purchase ClosetStore::buy(std::int64_t member, const Product& product) {
  std::lock_guard lock(db_.mutex());
  // Declared after the lock, so it is destroyed first: a rollback on early return still runs under
  // the mutex.
  Transaction transaction(db_);
  Purchase purchase;
  purchase.outcome = spend(member, product.crystalsPrice, purchase.crystalsLeft);
  if (purchase.outcome != PurchaseOutcome::Bought) return purchase;
  purchase.closetItemId = addToCloset(member, product.id, product.articleType, product.quantity);
  transaction.commit();
  return purchase;
}

Purchase ClosetStore::upgradeComputer(std::int64_t member, const ComputerLevel& level) {
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  Statement owned(db_.handle(), "SELECT orvek_level FROM members WHERE id = ?1");
  if (!owned.bind(1, member).step()) return {PurchaseOutcome::NoSuchMember};
  // Checked before spend, so asking for a level out of turn costs nothing.
  if (owned.integer(0) != levelNeededBefore(level.level)) return {PurchaseOutcome::OutOfOrder};
  Purchase purchase;
  purchase.outcome = spend(member, level.crystalsPrice, purchase.crystalsLeft);
  if (purchase.outcome != PurchaseOutcome::Bought) return purchase;
  Statement raise(db_.handle(), "UPDATE members SET orvek_level = ?1 WHERE id = ?2");
  raise.bind(1, level.level).bind(2, member).run();
  purchase.closetItemId = addToCloset(member, level.productId, kComputerPlayerItem, kOwnedOnce);
  transaction.commit();
  return purchase;
}

bool ClosetStore::wear(std::int64_t member, std::int64_t closetItemId) {
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  Statement kind(db_.handle(), "SELECT article_type FROM closet WHERE id = ?1 AND member = ?2");
  if (!kind.bind(1, closetItemId).bind(2, member).step()) return false;
  // Clears the whole kind, the chosen item included, so this has to come before the update that
  // marks the item worn.
  Statement others(db_.handle(), "UPDATE closet SET worn = 0 WHERE member = ?1 AND article_type = ?2");
  others.bind(1, member).bind(2, kind.integer(0)).run();
  Statement wearIt(db_.handle(), "UPDATE closet SET worn = 1 WHERE id = ?1");
  wearIt.bind(1, closetItemId).run();
  transaction.commit();
  return true;
}

bool ClosetStore::takeOff(std::int64_t member, std::int64_t closetItemId) {
  std::lock_guard lock(db_.mutex());
  Statement update(db_.handle(), "UPDATE closet SET worn = 0 WHERE id = ?1 AND member = ?2");
  update.bind(1, closetItemId).bind(2, member).run();
  // SQLite counts matched rows even when the value stays the same, so taking off an owned item
  // that is not worn still gives true. The count is read under the lock, before another thread's
  // statement can replace it.
  return db_.changes() > 0;
}

Use ClosetStore::consume(std::int64_t member, std::int64_t closetItemId, std::int64_t count) {
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  Statement left(db_.handle(), "SELECT quantity FROM closet WHERE id = ?1 AND member = ?2");
  if (!left.bind(1, closetItemId).bind(2, member).step()) return {UseOutcome::NoSuchItem};
  const std::int64_t quantity = left.integer(0);
  // With 5 uses left, a count of 2 reports 3 left, and a count of 7 is refused and reports 5. A
  // row that reaches 0 is kept.
  if (quantity < count) return {UseOutcome::NotEnoughLeft, quantity};
  Statement use(db_.handle(), "UPDATE closet SET quantity = quantity - ?1 WHERE id = ?2");
  use.bind(1, count).bind(2, closetItemId).run();
  transaction.commit();
  return {UseOutcome::Used, quantity - count};
}

}  // namespace dovrin::service
