// The game's score: the two sides' totals, the tricks of the hand in play, the last hand's points and one
// history row per hand (hand score A, total A, hand score B, total B).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/game/EDovrin.h"

namespace dovrin {

/// The score of all thirteen tricks made.
constexpr int kSlamScore = 16;

class EScoreKeeper {
 public:
  using Row = std::array<int32_t, 4>;

  int getTotal(int side) const { return totals_.at(side); }
  void setTotal(int side, int total) { totals_.at(side) = total; }
  int getHandScore(int side) const { return handScores_.at(side); }
  int getTricks(int side) const { return tricks_.at(side); }
  void setTricks(int side, int tricks) { tricks_.at(side) = tricks; }
  void addTricks(int side, int tricks) { tricks_.at(side) += tricks; }
  int getTargetScore() const { return targetScore_; }
  void setTargetScore(int target) { targetScore_ = target; }

  /// Scores the hand just ended and writes its history row; a void hand (all passed) only writes the row.
  void UpdateScores(const EDovrin& contract, int handNumber, bool isVoid);
  void AddScoresToHistory(int index, bool isVoid);
  /// The row count, then every value of the rows; "0,0,0,0,0" when no hand has been scored.
  void PrintScoreHistory(std::string& text) const;
  const std::vector<Row>& getHistory() const { return history_; }
  void Reset();

 private:
  std::array<int32_t, 2> totals_{};
  std::array<int32_t, 2> handScores_{};
  std::array<int32_t, 2> tricks_{};
  std::vector<Row> history_;  // one row per hand, without limit
  int32_t targetScore_ = 0;
};

}  // namespace dovrin
