// What one device's table showed of a game, frame by frame, in a form that every device of the room can
// compare: the four cards of each trick as the history strip keeps them by seat, the scores each time the
// score badge changed, and the chat lines. Seats are the room's, as every table numbers them.
#pragma once

#include <string>
#include <vector>

namespace dovrin {
class KRMDovrinGameLayer;
}  // namespace dovrin

namespace dovrin::test {

class TableRecord {
 public:
  /// Stands between the tricks of one hand and the next.
  static constexpr const char* kHandEnd = "end";

  /// Reads what the table shows now and keeps what is new.
  void observe(KRMDovrinGameLayer* scene);

  /// Each trick as "seat:card" for the four seats in seat order, joined by ","; `kHandEnd` after the last
  /// trick of each hand.
  const std::vector<std::string>& tricks() const { return tricks_; }
  /// Each score shown, "red/blue", without repeats in a row.
  const std::vector<std::string>& scores() const { return scores_; }

 private:
  void observeTrick(KRMDovrinGameLayer& scene);
  void observeScores(KRMDovrinGameLayer& scene);

  std::vector<std::string> tricks_;
  std::vector<std::string> scores_;
  std::string lastTrick_;
};

}  // namespace dovrin::test
