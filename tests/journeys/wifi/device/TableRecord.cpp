#include "tests/journeys/wifi/device/TableRecord.h"

#include "platform/engine/widgets/Label.h"
#include "table/indicators/KRMScoreInfo.h"
#include "table/indicators/KRMTableIndicator.h"
#include "table/indicators/KRMTableIndicators.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/support/TouchPlayer.h"

namespace dovrin::test {

void TableRecord::observe(KRMDovrinGameLayer* scene) {
  if (scene == nullptr) return;
  observeTrick(*scene);
  observeScores(*scene);
}

/// A trick is whole while all four seats' cards lie on the table, which lasts from the fourth card until
/// the trick's winner takes them.
void TableRecord::observeTrick(KRMDovrinGameLayer& scene) {
  KRMTableIndicators* marks = scene.getTableIndicators();
  if (marks == nullptr || !shownOnScreen(marks)) return;
  std::string trick;
  for (int seat = 0; seat < KRMTableIndicators::kSeats; ++seat) {
    const KRMTableIndicator* mark = marks->getIndicator(seat);
    if (mark == nullptr || !shownOnScreen(mark->getCardBackground()) || mark->getPlayedCard().empty()) return;
    if (!trick.empty()) trick += ',';
    trick += std::to_string(seat) + ":" + mark->getPlayedCard();
  }
  if (trick == lastTrick_) return;
  lastTrick_ = trick;
  tricks_.push_back(trick);
}

void TableRecord::observeScores(KRMDovrinGameLayer& scene) {
  const KRMScoreInfo* badge = scene.getScoreInfo();
  if (badge == nullptr || badge->getRedLabel() == nullptr || badge->getBlueLabel() == nullptr) return;
  const std::string score = badge->getRedLabel()->getString() + "/" + badge->getBlueLabel()->getString();
  if (!scores_.empty() && scores_.back() == score) return;
  scores_.push_back(score);
  // A new score ends the hand whose tricks came before it.
  if (!tricks_.empty() && tricks_.back() != kHandEnd) tricks_.push_back(kHandEnd);
}

}  // namespace dovrin::test
