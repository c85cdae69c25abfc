#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {

void KRMDovrinGameLayer::displayGenericMessage(const std::vector<std::string>& /*fields*/) {}

void KRMDovrinGameLayer::showMessage(const std::string& /*text*/) {}

void KRMDovrinGameLayer::requestQuitGame(const std::string& /*question*/, bool /*flag*/) {}

void KRMDovrinGameLayer::showAppRatingMessage() {}

void KRMDovrinGameLayer::addChatMessage(const std::string& /*name*/, const std::string& /*text*/) {}

void KRMDovrinGameLayer::addSystemMessage(const std::string& /*text*/) {}

void KRMDovrinGameLayer::buildHistoryTab() {}

void KRMDovrinGameLayer::buildMessagePopup() {}

void KRMDovrinGameLayer::buildChatHistory() {}

void KRMDovrinGameLayer::openChatHandler() {}

}  // namespace dovrin
