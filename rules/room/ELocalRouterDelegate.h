// What the WiFi room server reports to the lobby that runs it: texts for every joined device (broadcast)
// or for one of them (unicast, by its peer label).
#pragma once

#include <string>

namespace dovrin {

class ELocalRouter;

class ELocalRouterDelegate {
 public:
  virtual ~ELocalRouterDelegate() = default;
  virtual void onRouterError() = 0;
  virtual void onRouterConnected(ELocalRouter* router) = 0;
  virtual void onRouterData(ELocalRouter* router, const std::string& text) = 0;
  virtual void onUnicastRouterData(ELocalRouter* router, const std::string& peer,
                                   const std::string& text) = 0;
};

}  // namespace dovrin
