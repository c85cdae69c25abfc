// The bridge to the app's own window: closing it and opening the app's page in the market.
#pragma once

namespace dovrin {

class KRMActivityBridge {
 public:
  static void onClose();
  static bool gotoPlayStore();

  KRMActivityBridge() = delete;
};

}  // namespace dovrin
