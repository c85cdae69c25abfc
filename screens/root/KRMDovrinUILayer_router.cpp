#include <unordered_map>

#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {

/// Every group's routes in one table, made on first use; an action is routed by the first group naming it.
KRMDovrinUILayer::Handler KRMDovrinUILayer::findHandler(std::string_view action) {
  static const std::unordered_map<std::string_view, Handler> routes = [] {
    std::unordered_map<std::string_view, Handler> table;
    for (std::span<const Route> group :
         {startRoutes(), lobbyRoutes(), wifiRoutes(), hintRoutes(), menuRoutes(), onlineRoutes(),
          accountRoutes(), friendRoutes(), invitationRoutes(), storeRoutes()}) {
      for (const Route& route : group) table.emplace(route.action, route.handler);
    }
    return table;
  }();
  const auto found = routes.find(action);
  return found == routes.end() ? nullptr : found->second;
}

void KRMDovrinUILayer::notificationHandler(engine::Object* object) {
  auto* dictionary = dynamic_cast<engine::Dictionary*>(object);
  if (dictionary == nullptr) return;
  const Request request(dictionary);
  const Handler handler = findHandler(request.action());
  if (handler == nullptr) return;
  // A handler may drop the last other reference to this object, or post requests of its own.
  const engine::Ref<KRMDovrinUILayer> keep(this);
  handler(*this, request);
}

}  // namespace dovrin
