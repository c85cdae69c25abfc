// The bridge to what Java knows of the device and the app: screen density and size class, the version,
// vibration and the push notification that opened the app. Missing answers read as 0.
#pragma once

namespace dovrin {

class KRMDpiCalculatorBridge {
 public:
  /// The screen density in dpi.
  static int calculateDPI();
  /// The screen-size class: 1 small, 2 normal, 3 large, 4 extra large.
  static int screenSize();
  /// The version-check status; 1.0 and 6.0 mean up to date.
  static double checkVersion();
  static double getCurrentVersion();
  static double startVibrator();
  /// The game id of the push notification that opened the app, -1 for none.
  static int checkNotifClick();
  /// The sender's member id of that notification, -1 for none.
  static int checkNotifClickMember();

  KRMDpiCalculatorBridge() = delete;
};

}  // namespace dovrin
