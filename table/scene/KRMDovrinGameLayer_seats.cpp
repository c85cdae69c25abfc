#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {

void KRMDovrinGameLayer::drawGameRoomUsers() {}

void KRMDovrinGameLayer::updateReadyStates(int /*r0*/, int /*r1*/, int /*r2*/, int /*r3*/) {}

void KRMDovrinGameLayer::updateNonHostReadyStates(int /*r0*/, int /*r1*/, int /*r2*/, int /*r3*/) {}

void KRMDovrinGameLayer::showAvatarLoadingAt(int /*seat*/) {}

void KRMDovrinGameLayer::showAvatarLoadingAt(int /*seat*/, int /*levelId*/) {}

void KRMDovrinGameLayer::putGlowOn(int /*seat*/) {}

void KRMDovrinGameLayer::playerSays(int /*seat*/, const std::string& /*text*/) {}

void KRMDovrinGameLayer::hideBubbles() {}

void KRMDovrinGameLayer::setGameDovrinLabel(const std::string& /*text*/, int /*seat*/) {}

void KRMDovrinGameLayer::showGLFastPlay(const std::string& /*text*/, int /*kind*/, int /*seat*/) {}

void KRMDovrinGameLayer::stopAllTimers() {}

void KRMDovrinGameLayer::startTimer(int /*seat*/, float /*seconds*/, KRMGameEngine* /*target*/) {}

void KRMDovrinGameLayer::buildBackground() {}

void KRMDovrinGameLayer::buildSeatsAndTable() {}

void KRMDovrinGameLayer::setBackground(int /*index*/) {}

}  // namespace dovrin
