#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::hintRoutes() { return {}; }

}  // namespace dovrin
