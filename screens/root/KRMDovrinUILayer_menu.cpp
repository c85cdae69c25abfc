#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::menuRoutes() { return {}; }

void KRMDovrinUILayer::addMainMenuSettings() {}

void KRMDovrinUILayer::logoutHandler() {}

void KRMDovrinUILayer::fbConnectHandler() {}

void KRMDovrinUILayer::supportHandler() {}

void KRMDovrinUILayer::languageChaneHandler() {}

}  // namespace dovrin
