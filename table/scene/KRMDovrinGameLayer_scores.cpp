#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {

void KRMDovrinGameLayer::drawScoreSheet(int /*rows*/) {}

void KRMDovrinGameLayer::drawNewFattiyeh() {}

void KRMDovrinGameLayer::showScoreSheet(const std::string& /*title*/, const std::string& /*message*/) {}

void KRMDovrinGameLayer::scoresHandler() {}

void KRMDovrinGameLayer::drawGameOver(const std::string& /*title*/, int /*target*/, int /*redTotal*/,
                                      int /*blueTotal*/, int /*redChange*/, int /*blueChange*/,
                                      int /*redChangeAgain*/, int /*blueChangeAgain*/) {}

void KRMDovrinGameLayer::resetView() {}

void KRMDovrinGameLayer::drawVoteDrawSuccess() {}

void KRMDovrinGameLayer::drawVoteRestartFatteyeh() {}

void KRMDovrinGameLayer::drawVoteRestartGame() {}

void KRMDovrinGameLayer::buildScoreSheet() {}

}  // namespace dovrin
