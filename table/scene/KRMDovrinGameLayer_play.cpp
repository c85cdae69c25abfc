#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {

void KRMDovrinGameLayer::drawTurnToBet(int /*seat*/, int /*minimumBid*/, bool /*own*/) {}

void KRMDovrinGameLayer::removeBetting() {}

void KRMDovrinGameLayer::drawDovrinScoreBar(int /*owner*/, int /*bid*/, const std::string& /*suit*/) {}

void KRMDovrinGameLayer::drawPickSuit(int /*seat*/, bool /*own*/) {}

void KRMDovrinGameLayer::removePickingSuit() {}

void KRMDovrinGameLayer::drawDovrinPlayCard(int /*seat*/, const std::string& /*suit*/, bool /*own*/) {}

void KRMDovrinGameLayer::drawCardsHolder(const std::vector<std::string>& /*codes*/) {}

void KRMDovrinGameLayer::disableCardPlaying() {}

void KRMDovrinGameLayer::removeBetAndCardConfirmation() {}

void KRMDovrinGameLayer::drawScoreBarWithBottomScore(int /*first*/, int /*firstColor*/, int /*second*/,
                                                     int /*secondColor*/) {}

int KRMDovrinGameLayer::getDovrinSuitType(std::string_view /*letter*/) { return -1; }

void KRMDovrinGameLayer::buildHand() {}

void KRMDovrinGameLayer::buildBiddingBar() {}

void KRMDovrinGameLayer::buildSuitIndicator() {}

void KRMDovrinGameLayer::buildSuitSelector() {}

}  // namespace dovrin
