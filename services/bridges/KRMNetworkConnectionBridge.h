// The bridge to the Java connectivity checks. A missing check reads as no connection.
#pragma once

namespace dovrin {

class KRMNetworkConnectionBridge {
 public:
  /// Gates every REST request and online play.
  static bool isNetworkConnected();
  static bool isWifiConnected();
  /// Opens the support contact; the number is Java's and means nothing here.
  static double support();

  KRMNetworkConnectionBridge() = delete;
};

}  // namespace dovrin
