// The bridge to the Java push notifications. The controller that asked last receives the answers.
#pragma once

#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"

namespace dovrin {

class KRMPushNotificationBridge {
 public:
  static void getRegId(DelegateRef<PushNotificationListener> controller);
  static void getServerMsg(DelegateRef<PushNotificationListener> controller);

  KRMPushNotificationBridge() = delete;
};

}  // namespace dovrin
