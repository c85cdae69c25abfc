/*
 * Reads and changes members' balances with the database's mutex held for the whole call; both
 * writers commit only after their update has run.
 */
#include "platform/service/game/TableLedger.h"

#include <mutex>

namespace dovrin::service::game {

bool TableLedger::chargeFee(std::int64_t memberId, std::int64_t fee) {
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  // The balance is tested in the statement that lowers it, so no gap lies between check and
  // charge: with 30 leaves, a fee of 40 matches no row.
  Statement charge(
      db_.handle(),
      "UPDATE members SET grape_leaves = grape_leaves - ?1 WHERE id = ?2 AND grape_leaves >= ?1");
  charge.bind(1, fee).bind(2, memberId).run();
  // An unknown member ends here too, not told apart from one with too few leaves.
  if (db_.changes() == 0) return false;
  transaction.commit();
  return true;
}

void TableLedger::settleGame(std::int64_t memberId, std::int64_t grapeLeaves, std::int64_t experience,
                             bool won) {
  std::lock_guard lock(db_.mutex());
  Transaction transaction(db_);
  Statement settle(db_.handle(),
                   "UPDATE members SET grape_leaves = grape_leaves + ?1, score = score + ?2, "
                   "games_won = games_won + ?3, games_lost = games_lost + ?4 WHERE id = ?5");
  // A win adds 1 to games_won and 0 to games_lost, a loss the reverse.
  settle.bind(1, grapeLeaves).bind(2, experience).bind(3, std::int64_t{won}).bind(4, std::int64_t{!won});
  settle.bind(5, memberId).run();
  transaction.commit();
}

std::int64_t TableLedger::grapeLeaves(std::int64_t memberId) {
  std::lock_guard lock(db_.mutex());
  Statement query(db_.handle(), "SELECT grape_leaves FROM members WHERE id = ?1");
  return query.bind(1, memberId).step() ? query.integer(0) : 0;
}

}  // namespace dovrin::service::game
