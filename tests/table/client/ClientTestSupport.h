// An offline table whose client is ticked by the test, one tick at a time: the pump's own timer is stopped
// and `tick` calls the very function the timer calls, so pacing is counted in ticks, not in seconds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "tests/table/support/TableFixtures.h"

namespace dovrin::test {

class TickedClientTable : public ::testing::Test {
 protected:
  /// A turn time no server sends, which a queued "19" message leaves behind as a mark.
  static constexpr int kMarkTurnTime = 45;

  explicit TickedClientTable(const OfflineTable::Options& options = {}) : table_(options) {
    engine().stopPoller();
    engine().clearMessageQueue();
  }

  KRMGameEngine& engine() { return *table_.gameEngine(); }
  KRMDataLocator& state() { return *table_.state(); }
  KRMDovrinFacade& facade() { return *table_.facade(); }

  void tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) engine().checkMessages();
  }
  /// Ticks until the queue is empty; false when it is still busy after `limit` ticks.
  bool drain(int limit = 400) {
    for (int i = 0; i < limit && !engine().getMessageQueue().empty(); ++i) tick();
    return engine().getMessageQueue().empty();
  }
  void queue(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) engine().addMessageToQueue(text);
  }
  void queueMark() { engine().addMessageToQueue("19," + std::to_string(kMarkTurnTime)); }
  bool markHandled() const { return table_.facade()->settings().turnTime == kMarkTurnTime; }
  /// The tick, counted from 1, on which the mark queued behind everything else is handled; 0 when it is
  /// not handled within `limit` ticks.
  int ticksUntilMark(int limit = 200) {
    queueMark();
    for (int count = 1; count <= limit; ++count) {
      tick();
      if (markHandled()) return count;
    }
    return 0;
  }
  /// Seats 1 to 3 taken by the computer player, as the offline rules engine reports them.
  void seatComputers() {
    engine().executeMessage({"6", "1", "404", "404", "404"});
    engine().clearMessageQueue();
  }

  OfflineTable table_;
};

}  // namespace dovrin::test
