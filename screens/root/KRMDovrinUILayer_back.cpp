#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {

void KRMDovrinUILayer::handleBackKey() {}

void KRMDovrinUILayer::mainScreenControllerBackClicked() {}

void KRMDovrinUILayer::createGameViewControllerBackClicked() {}

void KRMDovrinUILayer::joinGameViewControllerBackClicked() {}

void KRMDovrinUILayer::addQuitDialog() {}

void KRMDovrinUILayer::removeQuitDialog() {}

}  // namespace dovrin
