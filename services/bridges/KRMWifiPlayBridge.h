// The bridge to the Java WiFi play: discovery and advertising of hosted games, the host's peers and the
// room's poller. The root object receives the answers.
#pragma once

#include <string>

#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"

namespace dovrin {

class KRMWifiPlayBridge {
 public:
  /// Makes `delegate` the receiver; Java answers with onWifiReady or onWifiError.
  static void initiateWifiCom(DelegateRef<WifiPlayListener> delegate);
  static void stopWifiPlay();
  static void stopServer();
  /// The port that a game hosted here listens on: 9600 unless the Java side's settings name another.
  static int getGamePort();
  /// Advertises a hosted game under the name.
  static void createServer(const std::string& name);
  /// Disconnects the peer of that label.
  static void closeClient(const std::string& peer);
  /// The discovered hosts whose name contains the prefix, as a JSON object from name to where the game
  /// listens: "address:port" (an IPv6 address in brackets), or the address alone when it gave no port.
  static std::string getDeviceListJSONString(const std::string& prefix);
  static void startPoller();
  static void endPoller();
  static void updatePoller();

  KRMWifiPlayBridge() = delete;
};

}  // namespace dovrin
