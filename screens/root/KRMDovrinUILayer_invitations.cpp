#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::invitationRoutes() { return {}; }

void KRMDovrinUILayer::observeInvitationLists() {}

}  // namespace dovrin
