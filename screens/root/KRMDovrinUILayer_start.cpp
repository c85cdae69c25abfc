#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::startRoutes() { return {}; }

void KRMDovrinUILayer::playOnline() {}

}  // namespace dovrin
