#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {

void KRMDovrinGameLayer::drawBetAt(int /*seat*/, int /*bid*/) {}

void KRMDovrinGameLayer::pickingCard(bool /*picking*/) {}

void KRMDovrinGameLayer::showBurst(bool /*shown*/) {}

void KRMDovrinGameLayer::playAllCards() {}

void KRMDovrinGameLayer::displayBurstRoutine(const std::vector<std::string>& /*codes*/) {}

void KRMDovrinGameLayer::drawPlayerPlayedCard(int /*seat*/, const std::string& /*card*/) {}

void KRMDovrinGameLayer::drawRoundWinner(int /*seat*/) {}

void KRMDovrinGameLayer::clearIndicators() {}

void KRMDovrinGameLayer::drawScores(const std::string& /*target*/, const std::string& /*red*/,
                                    const std::string& /*blue*/) {}

void KRMDovrinGameLayer::hideReady(bool /*hidden*/) {}

void KRMDovrinGameLayer::syncSuddenDeath(int /*seconds*/) {}

void KRMDovrinGameLayer::playCounting() {}

void KRMDovrinGameLayer::pauseCounting() {}

void KRMDovrinGameLayer::buildScoreBoard() {}

void KRMDovrinGameLayer::buildIndicators() {}

void KRMDovrinGameLayer::buildReadyButton() {}

void KRMDovrinGameLayer::buildSuddenDeath() {}

void KRMDovrinGameLayer::buildClaimButton() {}

}  // namespace dovrin
