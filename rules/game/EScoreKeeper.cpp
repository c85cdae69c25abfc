#include "rules/game/EScoreKeeper.h"

#include "rules/game/EBetHistory.h"
#include "rules/protocol/TableMessage.h"

namespace dovrin {

namespace {
/// A history value that no hand has written: rows are written in order, so this only marks a gap.
constexpr int32_t kFreeValue = -10000;
}  // namespace

/// A made contract scores the declarers their tricks (all thirteen count 16) and the others nothing; a broken
/// one costs the declarers their bid and scores the others their tricks. A bid of 13 decides the game.
void EScoreKeeper::UpdateScores(const EDovrin& contract, int handNumber, bool isVoid) {
  if (!isVoid) {
    const int declarers = SideOf(contract.owner), others = 1 - declarers;
    const int bid = contract.value, made = tricks_[declarers];
    int& declarerScore = handScores_[declarers];
    int& otherScore = handScores_[others];
    if (bid < kGrandBid) {
      declarerScore = made >= bid ? (made == kTricksPerHand ? kSlamScore : made) : -bid;
      otherScore = made >= bid ? 0 : tricks_[others];
    } else if (made == kTricksPerHand) {
      declarerScore = totals_[declarers] >= 0 ? targetScore_ - totals_[declarers] : kSlamScore;
      otherScore = 0;
    } else {
      declarerScore = -kGrandBid;
      otherScore = targetScore_ - totals_[others];
    }
    totals_[0] += handScores_[0];
    totals_[1] += handScores_[1];
  }
  AddScoresToHistory(handNumber - 1, isVoid);
}

void EScoreKeeper::AddScoresToHistory(int index, bool isVoid) {
  if (index < 0) return;
  if (static_cast<size_t>(index) >= history_.size()) {
    history_.resize(index + 1, Row{kFreeValue, kFreeValue, kFreeValue, kFreeValue});
  }
  history_[index] = isVoid ? Row{0, totals_[0], 0, totals_[1]}
                           : Row{handScores_[0], totals_[0], handScores_[1], totals_[1]};
}

void EScoreKeeper::PrintScoreHistory(std::string& text) const {
  size_t rows = 0;
  while (rows < history_.size() && history_[rows][0] != kFreeValue) ++rows;
  if (rows == 0) {
    text += "0,0,0,0,0";
    return;
  }
  detail::appendField(text, static_cast<int>(rows));
  for (size_t row = 0; row < rows; ++row) {
    for (const int32_t value : history_[row]) {
      text += ',';
      detail::appendField(text, value);
    }
  }
}

void EScoreKeeper::Reset() {
  totals_ = {};
  handScores_ = {};
  tricks_ = {};
  history_.clear();
}

}  // namespace dovrin
