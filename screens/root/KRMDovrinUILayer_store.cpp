#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::storeRoutes() { return {}; }

void KRMDovrinUILayer::createStoreController() {}

}  // namespace dovrin
