// What a table moves in the members' balances: the entry fee a seated member pays when a game starts, and
// what a finished game pays and counts. Each change is one transaction on the members' database.
#pragma once

#include <cstdint>

#include "platform/service/Database.h"

namespace dovrin::service::game {

class TableLedger {
 public:
  explicit TableLedger(Database& db) : db_(db) {}

  /// Takes the fee in grape leaves; false, and nothing taken, when the member has not that many.
  bool chargeFee(std::int64_t memberId, std::int64_t fee);
  /// Pays grape leaves and experience for a finished game and counts it won or lost.
  void settleGame(std::int64_t memberId, std::int64_t grapeLeaves, std::int64_t experience, bool won);
  /// The member's grape leaves, 0 for no such member.
  std::int64_t grapeLeaves(std::int64_t memberId);

 private:
  Database& db_;
};

}  // namespace dovrin::service::game
